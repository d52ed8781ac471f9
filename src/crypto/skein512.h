#pragma once
// Skein-512-N of Skein 1.3: the plain sequential hash with any whole-byte output size.
#include "crypto_hash.h"

#include <functional>

namespace cppcrypto {

class skein512 : public crypto_hash
{
public:
    explicit skein512(size_t hashsize = 512);
    ~skein512() override;

    void init() override;
    void update(const unsigned char* data, size_t len) override;
    void final(unsigned char* hash) override;
    size_t hashsize() override { return hs; }
    size_t blocksize() override { return 512; }
    crypto_hash* clone() override { return new skein512(hs); }
    void clear() override;

    void transform(void* blocks, uint64_t count, uint64_t bytes);

private:
    std::function<void(void*, uint64_t, uint64_t)> transform_fn;
    uint64_t* state;
    unsigned char buffer[64];
    size_t pos = 0;
    uint64_t tweak[2] = {0, 0};
    size_t hs;
};

} // namespace cppcrypto
