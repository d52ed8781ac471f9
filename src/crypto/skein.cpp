// Skein-256 and Skein-512: UBI chaining over Threefish-256 and Threefish-512.
#include "skein256.h"
#include "skein512.h"

#include "crypto_util.h"

namespace cppcrypto {

using namespace detail;

namespace {

const uint64_t key_parity = 0x1BD11BDAA9FC1A22ull;

// Threefish-256 encryption of one block; 72 rounds, a subkey every fourth round.
void threefish256(const uint64_t* key, const uint64_t* t, const uint64_t* in, uint64_t* out)
{
    uint64_t k[5] = {key[0], key[1], key[2], key[3], 0};
    k[4] = key_parity ^ k[0] ^ k[1] ^ k[2] ^ k[3];
    const uint64_t tw[3] = {t[0], t[1], t[0] ^ t[1]};
    uint64_t x0 = in[0], x1 = in[1], x2 = in[2], x3 = in[3];
#define INJECT256(s)                                                                                         \
    x0 += k[(s) % 5];                                                                                        \
    x1 += k[((s) + 1) % 5] + tw[(s) % 3];                                                                    \
    x2 += k[((s) + 2) % 5] + tw[((s) + 1) % 3];                                                              \
    x3 += k[((s) + 3) % 5] + (s)
#define MIX256(a, b, c, d, r0, r1)                                                                           \
    a += b;                                                                                                  \
    b = rotl64(b, r0) ^ a;                                                                                   \
    c += d;                                                                                                  \
    d = rotl64(d, r1) ^ c
    for (unsigned s = 0; s < 18; s += 2) {
        INJECT256(s);
        MIX256(x0, x1, x2, x3, 14, 16);
        MIX256(x0, x3, x2, x1, 52, 57);
        MIX256(x0, x1, x2, x3, 23, 40);
        MIX256(x0, x3, x2, x1, 5, 37);
        INJECT256(s + 1);
        MIX256(x0, x1, x2, x3, 25, 33);
        MIX256(x0, x3, x2, x1, 46, 12);
        MIX256(x0, x1, x2, x3, 58, 22);
        MIX256(x0, x3, x2, x1, 32, 32);
    }
    INJECT256(18u);
    out[0] = x0;
    out[1] = x1;
    out[2] = x2;
    out[3] = x3;
}

void threefish512(const uint64_t* key, const uint64_t* t, const uint64_t* in, uint64_t* out)
{
    uint64_t k[9];
    k[8] = key_parity;
    for (int i = 0; i < 8; i++) {
        k[i] = key[i];
        k[8] ^= key[i];
    }
    const uint64_t tw[3] = {t[0], t[1], t[0] ^ t[1]};
    uint64_t x0 = in[0], x1 = in[1], x2 = in[2], x3 = in[3], x4 = in[4], x5 = in[5], x6 = in[6], x7 = in[7];
#define INJECT512(s)                                                                                         \
    x0 += k[(s) % 9];                                                                                        \
    x1 += k[((s) + 1) % 9];                                                                                  \
    x2 += k[((s) + 2) % 9];                                                                                  \
    x3 += k[((s) + 3) % 9];                                                                                  \
    x4 += k[((s) + 4) % 9];                                                                                  \
    x5 += k[((s) + 5) % 9] + tw[(s) % 3];                                                                    \
    x6 += k[((s) + 6) % 9] + tw[((s) + 1) % 3];                                                              \
    x7 += k[((s) + 7) % 9] + (s)
#define MIX2(a, b, r)                                                                                        \
    a += b;                                                                                                  \
    b = rotl64(b, r) ^ a
#define R512(p0, p1, p2, p3, p4, p5, p6, p7, r0, r1, r2, r3)                                                 \
    MIX2(x##p0, x##p1, r0);                                                                                  \
    MIX2(x##p2, x##p3, r1);                                                                                  \
    MIX2(x##p4, x##p5, r2);                                                                                  \
    MIX2(x##p6, x##p7, r3)
    for (unsigned s = 0; s < 18; s += 2) {
        INJECT512(s);
        R512(0, 1, 2, 3, 4, 5, 6, 7, 46, 36, 19, 37);
        R512(2, 1, 4, 7, 6, 5, 0, 3, 33, 27, 14, 42);
        R512(4, 1, 6, 3, 0, 5, 2, 7, 17, 49, 36, 39);
        R512(6, 1, 0, 7, 2, 5, 4, 3, 44, 9, 54, 56);
        INJECT512(s + 1);
        R512(0, 1, 2, 3, 4, 5, 6, 7, 39, 30, 34, 24);
        R512(2, 1, 4, 7, 6, 5, 0, 3, 13, 50, 10, 17);
        R512(4, 1, 6, 3, 0, 5, 2, 7, 25, 29, 39, 43);
        R512(6, 1, 0, 7, 2, 5, 4, 3, 8, 35, 56, 22);
    }
    INJECT512(18u);
    out[0] = x0;
    out[1] = x1;
    out[2] = x2;
    out[3] = x3;
    out[4] = x4;
    out[5] = x5;
    out[6] = x6;
    out[7] = x7;
}

template <int W> struct threefish;
template <> struct threefish<4>
{
    static void encrypt(const uint64_t* k, const uint64_t* t, const uint64_t* in, uint64_t* out)
    {
        threefish256(k, t, in, out);
    }
};
template <> struct threefish<8>
{
    static void encrypt(const uint64_t* k, const uint64_t* t, const uint64_t* in, uint64_t* out)
    {
        threefish512(k, t, in, out);
    }
};

const uint64_t T1_CONFIG = 0xC400000000000000ull;
const uint64_t T1_MESSAGE = 0x7000000000000000ull;
const uint64_t T1_OUTPUT = 0xFF00000000000000ull;

// The initial chaining values that Skein 1.3 publishes for the common output sizes.
struct skein_iv
{
    size_t hs;
    uint64_t words[8];
};
#include "skein_iv.h"

template <int W>
void skein_transform(uint64_t* state, uint64_t* tweak, const void* blocks, uint64_t count, uint64_t bytes)
{
    const unsigned char* p = static_cast<const unsigned char*>(blocks);
    for (; count; count--, p += W * 8) {
        uint64_t m[W];
        for (int i = 0; i < W; i++)
            m[i] = load_le64(p + i * 8);
        tweak[0] += bytes;
        uint64_t out[W];
        threefish<W>::encrypt(state, tweak, m, out);
        for (int i = 0; i < W; i++)
            state[i] = out[i] ^ m[i];
        tweak[1] &= ~(1ull << 62);
    }
}

template <int W, class Fn>
void skein_init(uint64_t* state, unsigned char* buffer, size_t& pos, uint64_t* tweak, size_t hs,
                const skein_iv* ivs, size_t ivcount, Fn&& transform)
{
    tweak[0] = 0;
    pos = 0;
    const skein_iv* found = nullptr;
    for (size_t i = 0; i < ivcount; i++)
        if (ivs[i].hs == hs)
            found = &ivs[i];
    if (found) {
        std::memcpy(state, found->words, W * 8);
    } else {
        std::memset(state, 0, W * 8);
        std::memset(buffer, 0, W * 8);
        buffer[0] = 0x53;
        buffer[1] = 0x48;
        buffer[2] = 0x41;
        buffer[3] = 0x33;
        buffer[4] = 1;
        store_le64(buffer + 8, hs);
        tweak[1] = T1_CONFIG;
        transform(buffer, 1, 32);
    }
    tweak[0] = 0;
    tweak[1] = T1_MESSAGE;
    pos = 0;
}

template <int W, class Fn>
void skein_update(unsigned char* buffer, size_t& pos, const unsigned char* data, size_t len, Fn&& transform)
{
    const size_t B = W * 8;
    // The last block is marked final, so a block is compressed only when more bytes follow it.
    if (pos && pos + len > B) {
        std::memcpy(buffer + pos, data, B - pos);
        transform(buffer, 1, B);
        data += B - pos;
        len -= B - pos;
        pos = 0;
    }
    if (len > B) {
        const size_t n = (len - 1) / B;
        transform(const_cast<unsigned char*>(data), n, B);
        data += n * B;
        len -= n * B;
    }
    // An empty message may come as a null pointer, which memcpy must not be given.
    if (len)
        std::memcpy(buffer + pos, data, len);
    pos += len;
}

template <int W, class Fn>
void skein_final(uint64_t* state, unsigned char* buffer, size_t pos, uint64_t* tweak, size_t hs,
                 unsigned char* hash, Fn&& transform)
{
    const size_t B = W * 8;
    tweak[1] |= 1ull << 63;
    std::memset(buffer + pos, 0, B - pos);
    transform(buffer, 1, pos);
    std::memset(buffer, 0, B);
    uint64_t saved[W];
    std::memcpy(saved, state, B);
    for (uint64_t i = 0; i * 8 * B < hs; i++) {
        store_le64(buffer, i);
        tweak[0] = 0;
        tweak[1] = T1_OUTPUT;
        transform(buffer, 1, 8);
        const size_t n = std::min<uint64_t>(8 * B, hs - i * 8 * B) / 8;
        for (size_t j = 0; j < n; j++)
            hash[i * B + j] = static_cast<unsigned char>(state[j / 8] >> (8 * (j % 8)));
        std::memcpy(state, saved, B);
    }
    zero_memory(saved, sizeof(saved));
}

} // namespace

#define SKEIN_CLASS(NAME, W, IVS)                                                                            \
    NAME::NAME(size_t hashsize) : hs(hashsize)                                                               \
    {                                                                                                        \
        state = static_cast<uint64_t*>(aligned_allocate(W * 8, 32));                                         \
        try {                                                                                                \
            validate_hash_size(hashsize, SIZE_MAX);                                                          \
            transform_fn = [this](void* b, uint64_t n, uint64_t bytes) { transform(b, n, bytes); };          \
        } catch (...) {                                                                                      \
            aligned_release(state);                                                                          \
            throw;                                                                                           \
        }                                                                                                    \
    }                                                                                                        \
    NAME::~NAME()                                                                                            \
    {                                                                                                        \
        clear();                                                                                             \
        aligned_release(state);                                                                              \
    }                                                                                                        \
    void NAME::transform(void* blocks, uint64_t count, uint64_t bytes)                                       \
    {                                                                                                        \
        skein_transform<W>(state, tweak, blocks, count, bytes);                                              \
    }                                                                                                        \
    void NAME::init()                                                                                        \
    {                                                                                                        \
        skein_init<W>(state, buffer, pos, tweak, hs, IVS, sizeof(IVS) / sizeof(IVS[0]), transform_fn);       \
    }                                                                                                        \
    void NAME::update(const unsigned char* data, size_t len)                                                 \
    {                                                                                                        \
        skein_update<W>(buffer, pos, data, len, transform_fn);                                               \
    }                                                                                                        \
    void NAME::final(unsigned char* hash)                                                                    \
    {                                                                                                        \
        skein_final<W>(state, buffer, pos, tweak, hs, hash, transform_fn);                                   \
    }                                                                                                        \
    void NAME::clear()                                                                                       \
    {                                                                                                        \
        zero_memory(state, W * 8);                                                                           \
        zero_memory(buffer, sizeof(buffer));                                                                 \
        zero_memory(tweak, sizeof(tweak));                                                                   \
    }

SKEIN_CLASS(skein256, 4, skein256_ivs)
SKEIN_CLASS(skein512, 8, skein512_ivs)

} // namespace cppcrypto
