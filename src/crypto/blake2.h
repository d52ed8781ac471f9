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

// `blocks` consecutive blocks of which none is the last: `total` is the byte count before the
// first, and each block adds its size to it.
void blake2b_blocks_portable(uint64_t* h, uint64_t total, const unsigned char* data, size_t blocks);
void blake2s_blocks_portable(uint32_t* h, uint64_t total, const unsigned char* data, size_t blocks);

namespace detail {
extern const uint64_t blake2b_iv[8];
extern const uint32_t blake2s_iv[8];
// The message word order of each round; constexpr so the rounds take it as template arguments.
inline constexpr unsigned char blake2_sigma[12][16] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
    {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4},
    {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
    {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13},
    {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
    {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11},
    {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
    {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5},
    {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3}};
} // namespace detail

} // namespace cppcrypto
