#pragma once
// Counter mode over any block cipher: the keystream is E(c), E(c + 1), ... on a big-endian counter.
#include "block_cipher.h"
#include "stream_cipher.h"

namespace cppcrypto {

class ctr : public stream_cipher
{
public:
    explicit ctr(const block_cipher& cipher);
    ~ctr() override;

    size_t keysize() const override { return cipher->keysize(); }
    size_t ivsize() const override { return cipher->blocksize(); }
    stream_cipher* clone() const override { return new ctr(*cipher); }
    void clear() override;
    // An iv longer than the block is cut to the block; the key is read at the cipher's own size.
    void init(const unsigned char* key, size_t keylen, const unsigned char* iv, size_t ivlen) override;
    void encrypt(const unsigned char* in, size_t len, unsigned char* out) override;
    void decrypt(const unsigned char* in, size_t len, unsigned char* out) override;

private:
    unsigned char* keystream = nullptr;
    unsigned char* counter = nullptr;
    size_t position = 0;
    size_t block_bytes;
    block_cipher* cipher;
};

} // namespace cppcrypto
