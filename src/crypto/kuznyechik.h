#pragma once
// Kuznyechik, the 128-bit block cipher of GOST R 34.12-2015 (RFC 7801), with a 256-bit key.
#include "block_cipher.h"

#include <cstdint>

namespace cppcrypto {

class kuznyechik : public block_cipher
{
public:
    kuznyechik() = default;
    ~kuznyechik() override;

    size_t blocksize() const override { return 128; }
    size_t keysize() const override { return 256; }
    block_cipher* clone() const override { return new kuznyechik; }
    void clear() override;
    bool init(const unsigned char* key, cipher_direction direction) override;
    void encrypt_block(const unsigned char* in, unsigned char* out) override;
    void decrypt_block(const unsigned char* in, unsigned char* out) override;

    // The ten round keys, K1 first; exposed read-only so that tests can check the schedule.
    const unsigned char* key_schedule() const { return reinterpret_cast<const unsigned char*>(round_keys); }

private:
    alignas(16) uint64_t round_keys[10][2] = {};
};

} // namespace cppcrypto
