#pragma once
// MD5 of RFC 1321.
#include "crypto_hash.h"

namespace cppcrypto {

class md5 : public crypto_hash
{
public:
    md5();
    ~md5() override;

    void init() override;
    void update(const unsigned char* data, size_t len) override;
    void final(unsigned char* hash) override;
    size_t hashsize() override { return 128; }
    size_t blocksize() override { return 512; }
    crypto_hash* clone() override { return new md5; }
    void clear() override;

    void transform(const void* blocks, size_t count);

private:
    uint32_t* state;
    unsigned char buffer[64];
    size_t pos = 0;
    uint64_t total = 0;
};

} // namespace cppcrypto
