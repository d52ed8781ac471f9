#include "hmac.h"

#include "crypto_util.h"

#include <memory>
#include <stdexcept>

namespace cppcrypto {

using namespace detail;

hmac::hmac(const crypto_hash& h, const unsigned char* key, size_t keylen)
{
    // The interface takes a const template, but cloning does not change it.
    std::unique_ptr<crypto_hash> owned(const_cast<crypto_hash&>(h).clone());
    // The hashed key is written into a block-sized pad, so a longer digest cannot be used.
    if (owned->hashsize() > owned->blocksize())
        throw std::runtime_error("hmac: the hash digest is longer than its block");
    hash = owned.get();
    set_key(key, keylen);
    owned.release();
}

hmac::hmac(const crypto_hash& h, const std::string& key)
    : hmac(h, reinterpret_cast<const unsigned char*>(key.data()), key.size())
{
}

hmac::~hmac()
{
    clear();
    const size_t b = blocksize() / 8;
    zero_memory(ipad, b);
    zero_memory(opad, b);
    delete[] ipad;
    delete[] opad;
    delete hash;
}

void hmac::set_key(const unsigned char* key, size_t keylen)
{
    const size_t b = blocksize() / 8;
    std::unique_ptr<unsigned char[]> in(new unsigned char[b]());
    std::unique_ptr<unsigned char[]> out(new unsigned char[b]());
    if (keylen > b) {
        hash->hash_string(key, keylen, in.get());
        std::memcpy(out.get(), in.get(), hashsize() / 8);
    } else if (keylen) {
        std::memcpy(in.get(), key, keylen);
        std::memcpy(out.get(), key, keylen);
    }
    for (size_t i = 0; i < b; i++) {
        out[i] ^= 0x5c;
        in[i] ^= 0x36;
    }
    ipad = in.release();
    opad = out.release();
}

void hmac::init()
{
    hash->init();
    hash->update(ipad, blocksize() / 8);
}

void hmac::update(const unsigned char* data, size_t len)
{
    hash->update(data, len);
}

void hmac::final(unsigned char* mac)
{
    const size_t h = hashsize() / 8;
    const size_t b = blocksize() / 8;
    std::unique_ptr<unsigned char[]> inner(new unsigned char[h]);
    hash->final(inner.get());
    hash->init();
    hash->update(opad, b);
    hash->update(inner.get(), h);
    zero_memory(inner.get(), h);
    inner.reset();
    hash->final(mac);
}

crypto_hash* hmac::clone()
{
    hmac* copy = new hmac(*hash, nullptr, 0);
    const size_t b = blocksize() / 8;
    std::memcpy(copy->ipad, ipad, b);
    std::memcpy(copy->opad, opad, b);
    return copy;
}

} // namespace cppcrypto
