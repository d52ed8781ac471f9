#pragma once
// The interface of a keyed permutation of fixed-size blocks.
#include <cstddef>

namespace cppcrypto {

class block_cipher
{
public:
    // Only decrypt selects decryption; any other value prepares for encryption. The fixed
    // underlying type makes every int a value the enumeration can hold, so such a value is not
    // undefined behaviour.
    enum cipher_direction : int { encrypt = 0, decrypt = 1 };

    block_cipher() = default;
    block_cipher(const block_cipher&) = delete;
    block_cipher& operator=(const block_cipher&) = delete;
    virtual ~block_cipher();

    virtual size_t blocksize() const = 0;
    virtual size_t keysize() const = 0;
    virtual block_cipher* clone() const = 0;
    virtual void clear() = 0;
    virtual bool init(const unsigned char* key, cipher_direction direction) = 0;
    virtual void encrypt_block(const unsigned char* in, unsigned char* out) = 0;
    virtual void decrypt_block(const unsigned char* in, unsigned char* out) = 0;
    virtual void encrypt_blocks(const unsigned char* in, unsigned char* out, size_t n);
    virtual void decrypt_blocks(const unsigned char* in, unsigned char* out, size_t n);
};

} // namespace cppcrypto
