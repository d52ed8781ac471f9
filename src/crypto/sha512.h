#pragma once
// SHA-512, SHA-384 and SHA-512/t of FIPS 180-4.
#include "crypto_hash.h"

#include <functional>

namespace cppcrypto {

class sha512 : public crypto_hash
{
public:
    explicit sha512(size_t hashsize = 512);
    ~sha512() override;

    void init() override;
    void update(const unsigned char* data, size_t len) override;
    void final(unsigned char* hash) override;
    size_t hashsize() override { return hs; }
    size_t blocksize() override { return 1024; }
    crypto_hash* clone() override { return new sha512(hs); }
    void clear() override;

    // The portable compression of count consecutive blocks.
    void transform(void* blocks, uint64_t count);

private:
    std::function<void(void*, uint64_t)> transform_fn;
    uint64_t* state;
    unsigned char buffer[128];
    size_t pos = 0;
    uint64_t total = 0;
    size_t hs;
};

} // namespace cppcrypto
