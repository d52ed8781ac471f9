#pragma once
// The interface of a keyed cipher that combines data with a keystream byte by byte.
#include <cstddef>

namespace cppcrypto {

class stream_cipher
{
public:
    stream_cipher() = default;
    stream_cipher(const stream_cipher&) = delete;
    stream_cipher& operator=(const stream_cipher&) = delete;
    virtual ~stream_cipher();

    virtual size_t keysize() const = 0;
    virtual size_t ivsize() const = 0;
    virtual stream_cipher* clone() const = 0;
    virtual void clear() = 0;
    virtual void init(const unsigned char* key, size_t keylen, const unsigned char* iv, size_t ivlen) = 0;
    virtual void encrypt(const unsigned char* in, size_t len, unsigned char* out) = 0;
    virtual void decrypt(const unsigned char* in, size_t len, unsigned char* out) = 0;
};

} // namespace cppcrypto
