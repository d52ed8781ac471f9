#pragma once
// HMAC of RFC 2104 over any hash of the library.
#include "crypto_hash.h"

#include <string>

namespace cppcrypto {

class hmac : public crypto_hash
{
public:
    // Throws std::runtime_error when the hash's digest is longer than its block.
    hmac(const crypto_hash& hash, const unsigned char* key, size_t keylen);
    hmac(const crypto_hash& hash, const std::string& key);
    ~hmac() override;

    void init() override;
    void update(const unsigned char* data, size_t len) override;
    void final(unsigned char* mac) override;
    size_t hashsize() override { return hash->hashsize(); }
    size_t blocksize() override { return hash->blocksize(); }
    crypto_hash* clone() override;
    void clear() override { hash->clear(); }

private:
    void set_key(const unsigned char* key, size_t keylen);

    unsigned char* ipad = nullptr;
    unsigned char* opad = nullptr;
    crypto_hash* hash;
};

} // namespace cppcrypto
