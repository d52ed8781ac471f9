#pragma once
// SHA-1 of FIPS 180-4.
#include "crypto_hash.h"

#include <functional>

namespace cppcrypto {

class sha1 : public crypto_hash
{
public:
    sha1();
    ~sha1() override;

    void init() override;
    void update(const unsigned char* data, size_t len) override;
    void final(unsigned char* hash) override;
    size_t hashsize() override { return 160; }
    size_t blocksize() override { return 512; }
    crypto_hash* clone() override { return new sha1; }
    void clear() override;

    // The portable compression of count consecutive blocks.
    void transform(void* blocks, uint64_t count);

private:
    std::function<void(void*, uint64_t)> transform_fn;
    uint32_t* state;
    unsigned char buffer[64];
    size_t pos = 0;
    uint64_t total = 0;
};

} // namespace cppcrypto
