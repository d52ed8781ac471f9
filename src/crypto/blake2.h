#pragma once
// BLAKE2b and BLAKE2s of RFC 7693, unkeyed and sequential, with the digest size chosen at construction.
#include "crypto_hash.h"

#include <functional>

namespace cppcrypto {

class blake2b : public crypto_hash
{
public:
    explicit blake2b(size_t hashsize = 512);
    ~blake2b() override;

    void init() override;
    void update(const unsigned char* data, size_t len) override;
    void final(unsigned char* hash) override;
    size_t hashsize() override { return hs; }
    size_t blocksize() override { return 1024; }
    crypto_hash* clone() override { return new blake2b(hs); }
    void clear() override;

private:
    void transform(bool last);

    std::function<void(bool)> transform_fn;
    uint64_t* state;
    unsigned char* buffer;
    size_t pos = 0;
    uint64_t total = 0;
    size_t hs;
};

class blake2s : public crypto_hash
{
public:
    explicit blake2s(size_t hashsize = 256);
    ~blake2s() override;

    void init() override;
    void update(const unsigned char* data, size_t len) override;
    void final(unsigned char* hash) override;
    size_t hashsize() override { return hs; }
    size_t blocksize() override { return 512; }
    crypto_hash* clone() override { return new blake2s(hs); }
    void clear() override;

private:
    void transform(bool last);

    std::function<void(bool)> transform_fn;
    uint32_t* state;
    unsigned char* buffer;
    size_t pos = 0;
    uint64_t total = 0;
    size_t hs;
};

// The SSE4.1 compressions; tf holds t[0], t[1], f[0], f[1].
void blake2b_compress_sse41(uint64_t* h, const uint64_t* tf, const unsigned char* block);
void blake2s_compress_sse41(uint32_t* h, const uint32_t* tf, const unsigned char* block);

namespace detail {
extern const uint64_t blake2b_iv[8];
extern const uint32_t blake2s_iv[8];
extern const unsigned char blake2_sigma[12][16];
} // namespace detail

} // namespace cppcrypto
