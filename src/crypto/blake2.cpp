#include "blake2.h"

#include "crypto_util.h"

namespace cppcrypto {

using namespace detail;

namespace detail {

const uint64_t blake2b_iv[8] = {0x6a09e667f3bcc908ull, 0xbb67ae8584caa73bull, 0x3c6ef372fe94f82bull,
                                0xa54ff53a5f1d36f1ull, 0x510e527fade682d1ull, 0x9b05688c2b3e6c1full,
                                0x1f83d9abfb41bd6bull, 0x5be0cd19137e2179ull};
const uint32_t blake2s_iv[8] = {0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au,
                                0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u};
const unsigned char blake2_sigma[12][16] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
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

// ---- BLAKE2b ----

blake2b::blake2b(size_t hashsize) : hs(hashsize)
{
    state = static_cast<uint64_t*>(aligned_allocate(64, 64));
    try {
        buffer = static_cast<unsigned char*>(aligned_allocate(128, 64));
    } catch (...) {
        aligned_release(state);
        throw;
    }
    try {
        validate_hash_size(hashsize, 512);
        if (processor_features::has_sse41()) {
            transform_fn = [this](bool last) {
                const uint64_t tf[4] = {total, 0, last ? ~0ull : 0, 0};
                blake2b_compress_sse41(state, tf, buffer);
            };
        } else {
            transform_fn = [this](bool last) { transform(last); };
        }
    } catch (...) {
        aligned_release(buffer);
        aligned_release(state);
        throw;
    }
}

blake2b::~blake2b()
{
    clear();
    aligned_release(buffer);
    aligned_release(state);
}

void blake2b::init()
{
    std::memcpy(state, blake2b_iv, 64);
    state[0] ^= 0x01010000ull ^ (hs / 8);
    pos = 0;
    total = 0;
}

void blake2b::update(const unsigned char* data, size_t len)
{
    while (pos + len > 128) {
        const size_t n = 128 - pos;
        std::memcpy(buffer + pos, data, n);
        total += n;
        transform_fn(false);
        data += n;
        len -= n;
        pos = 0;
    }
    if (len) // an empty update may come with a null pointer
        std::memcpy(buffer + pos, data, len);
    pos += len;
    total += len;
}

void blake2b::final(unsigned char* hash)
{
    std::memset(buffer + pos, 0, 128 - pos);
    transform_fn(true);
    for (size_t i = 0; i < hs / 8; i++)
        hash[i] = static_cast<unsigned char>(state[i / 8] >> (8 * (i % 8)));
}

void blake2b::clear()
{
    zero_memory(state, 64);
    zero_memory(buffer, 128);
}

#define G64(a, b, c, d, x, y)                                                                                \
    a = a + b + (x);                                                                                         \
    d = rotr64(d ^ a, 32);                                                                                   \
    c = c + d;                                                                                               \
    b = rotr64(b ^ c, 24);                                                                                   \
    a = a + b + (y);                                                                                         \
    d = rotr64(d ^ a, 16);                                                                                   \
    c = c + d;                                                                                               \
    b = rotr64(b ^ c, 63)

void blake2b::transform(bool last)
{
    uint64_t m[16], v[16];
    for (int i = 0; i < 16; i++)
        m[i] = load_le64(buffer + i * 8);
    for (int i = 0; i < 8; i++) {
        v[i] = state[i];
        v[i + 8] = blake2b_iv[i];
    }
    v[12] ^= total;
    v[14] ^= last ? ~0ull : 0;
    for (int r = 0; r < 12; r++) {
        const unsigned char* s = blake2_sigma[r];
        G64(v[0], v[4], v[8], v[12], m[s[0]], m[s[1]]);
        G64(v[1], v[5], v[9], v[13], m[s[2]], m[s[3]]);
        G64(v[2], v[6], v[10], v[14], m[s[4]], m[s[5]]);
        G64(v[3], v[7], v[11], v[15], m[s[6]], m[s[7]]);
        G64(v[0], v[5], v[10], v[15], m[s[8]], m[s[9]]);
        G64(v[1], v[6], v[11], v[12], m[s[10]], m[s[11]]);
        G64(v[2], v[7], v[8], v[13], m[s[12]], m[s[13]]);
        G64(v[3], v[4], v[9], v[14], m[s[14]], m[s[15]]);
    }
    for (int i = 0; i < 8; i++)
        state[i] ^= v[i] ^ v[i + 8];
}

// ---- BLAKE2s ----

blake2s::blake2s(size_t hashsize) : hs(hashsize)
{
    state = static_cast<uint32_t*>(aligned_allocate(32, 64));
    try {
        buffer = static_cast<unsigned char*>(aligned_allocate(64, 64));
    } catch (...) {
        aligned_release(state);
        throw;
    }
    try {
        validate_hash_size(hashsize, 256);
        if (processor_features::has_sse41()) {
            transform_fn = [this](bool last) {
                const uint32_t tf[4] = {static_cast<uint32_t>(total), static_cast<uint32_t>(total >> 32),
                                        last ? ~0u : 0u, 0};
                blake2s_compress_sse41(state, tf, buffer);
            };
        } else {
            transform_fn = [this](bool last) { transform(last); };
        }
    } catch (...) {
        aligned_release(buffer);
        aligned_release(state);
        throw;
    }
}

blake2s::~blake2s()
{
    clear();
    aligned_release(buffer);
    aligned_release(state);
}

void blake2s::init()
{
    std::memcpy(state, blake2s_iv, 32);
    state[0] ^= 0x01010000u ^ static_cast<uint32_t>(hs / 8);
    pos = 0;
    total = 0;
}

void blake2s::update(const unsigned char* data, size_t len)
{
    while (pos + len > 64) {
        const size_t n = 64 - pos;
        std::memcpy(buffer + pos, data, n);
        total += n;
        transform_fn(false);
        data += n;
        len -= n;
        pos = 0;
    }
    if (len) // an empty update may come with a null pointer
        std::memcpy(buffer + pos, data, len);
    pos += len;
    total += len;
}

void blake2s::final(unsigned char* hash)
{
    std::memset(buffer + pos, 0, 64 - pos);
    transform_fn(true);
    for (size_t i = 0; i < hs / 8; i++)
        hash[i] = static_cast<unsigned char>(state[i / 4] >> (8 * (i % 4)));
}

void blake2s::clear()
{
    zero_memory(state, 32);
    zero_memory(buffer, 64);
}

#define G32(a, b, c, d, x, y)                                                                                \
    a = a + b + (x);                                                                                         \
    d = rotr32(d ^ a, 16);                                                                                   \
    c = c + d;                                                                                               \
    b = rotr32(b ^ c, 12);                                                                                   \
    a = a + b + (y);                                                                                         \
    d = rotr32(d ^ a, 8);                                                                                    \
    c = c + d;                                                                                               \
    b = rotr32(b ^ c, 7)

void blake2s::transform(bool last)
{
    uint32_t m[16], v[16];
    for (int i = 0; i < 16; i++)
        m[i] = load_le32(buffer + i * 4);
    for (int i = 0; i < 8; i++) {
        v[i] = state[i];
        v[i + 8] = blake2s_iv[i];
    }
    v[12] ^= static_cast<uint32_t>(total);
    v[13] ^= static_cast<uint32_t>(total >> 32);
    v[14] ^= last ? ~0u : 0u;
    for (int r = 0; r < 10; r++) {
        const unsigned char* s = blake2_sigma[r];
        G32(v[0], v[4], v[8], v[12], m[s[0]], m[s[1]]);
        G32(v[1], v[5], v[9], v[13], m[s[2]], m[s[3]]);
        G32(v[2], v[6], v[10], v[14], m[s[4]], m[s[5]]);
        G32(v[3], v[7], v[11], v[15], m[s[6]], m[s[7]]);
        G32(v[0], v[5], v[10], v[15], m[s[8]], m[s[9]]);
        G32(v[1], v[6], v[11], v[12], m[s[10]], m[s[11]]);
        G32(v[2], v[7], v[8], v[13], m[s[12]], m[s[13]]);
        G32(v[3], v[4], v[9], v[14], m[s[14]], m[s[15]]);
    }
    for (int i = 0; i < 8; i++)
        state[i] ^= v[i] ^ v[i + 8];
}

} // namespace cppcrypto
