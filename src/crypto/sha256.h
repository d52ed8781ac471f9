#pragma once
// SHA-256 and SHA-224 of FIPS 180-4.
#include "crypto_hash.h"

#include <functional>

namespace cppcrypto {

class sha256 : public crypto_hash
{
public:
    sha256();
    ~sha256() override;

    void init() override;
    void update(const unsigned char* data, size_t len) override;
    void final(unsigned char* hash) override;
    size_t hashsize() override { return 256; }
    size_t blocksize() override { return 512; }
    crypto_hash* clone() override { return new sha256; }
    void clear() override;

    // The portable compression of count consecutive blocks.
    void transform(void* blocks, uint64_t count);

protected:
    std::function<void(void*, uint64_t)> transform_fn;
    uint32_t* state;
    unsigned char buffer[64];
    size_t pos = 0;
    uint64_t total = 0;
};

class sha224 : public sha256
{
public:
    sha224() = default;
    ~sha224() override;

    void init() override;
    size_t hashsize() override { return 224; }
    crypto_hash* clone() override { return new sha224; }
};

} // namespace cppcrypto
