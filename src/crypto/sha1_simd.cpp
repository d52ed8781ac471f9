// SHA-1 block routines: SSSE3, reached through a dispatch pointer resolved on its first call, and
// the SHA extensions.
#include "crypto_util.h"
#include "sha_routines.h"

#include <atomic>
#include <cpuid.h>
#include <immintrin.h>
#include <utility>

namespace cppcrypto {

using namespace detail;

void sha1_transform_portable(uint32_t* state, const void* blocks, uint64_t count);

namespace {

#define T_SSSE3 __attribute__((target("ssse3")))

alignas(16) const uint32_t sha1_k4[16] = {
    0x5a827999u, 0x5a827999u, 0x5a827999u, 0x5a827999u, 0x6ed9eba1u, 0x6ed9eba1u, 0x6ed9eba1u, 0x6ed9eba1u,
    0x8f1bbcdcu, 0x8f1bbcdcu, 0x8f1bbcdcu, 0x8f1bbcdcu, 0xca62c1d6u, 0xca62c1d6u, 0xca62c1d6u, 0xca62c1d6u};

T_SSSE3 inline __m128i rol32x4(__m128i x, int n)
{
    return _mm_or_si128(_mm_slli_epi32(x, n), _mm_srli_epi32(x, 32 - n));
}

// Stores four schedule words for the rounds to read back as memory operands of their additions.
// The empty statement hides what was stored, so that the compiler does not lift the words out of
// the vector register instead (a move and an extract per round, where the memory operand is free).
T_SSSE3 inline void store_wk(uint32_t* at, __m128i v)
{
    __m128i* p = reinterpret_cast<__m128i*>(at);
    _mm_store_si128(p, v);
    asm("" : "+m"(*p));
}

// Computes words 4g..4g+3 of the schedule and stores them with the round constant added.
template <int G> T_SSSE3 inline void sha1_step(__m128i* w, uint32_t* wk)
{
    const __m128i* k = reinterpret_cast<const __m128i*>(sha1_k4);
    if constexpr (G < 8) {
        // Words 16..31: the lane that needs the word computed in the same step is fixed afterwards.
        __m128i t = _mm_xor_si128(_mm_xor_si128(w[G - 4], _mm_alignr_epi8(w[G - 3], w[G - 4], 8)),
                                  _mm_xor_si128(w[G - 2], _mm_srli_si128(w[G - 1], 4)));
        __m128i r = rol32x4(t, 1);
        w[G] = _mm_xor_si128(r, rol32x4(_mm_slli_si128(r, 12), 1));
    } else {
        // Words 32..79: W[t] = rol2(W[t-6] ^ W[t-16] ^ W[t-28] ^ W[t-32]), four independent lanes.
        __m128i t = _mm_xor_si128(_mm_xor_si128(_mm_alignr_epi8(w[G - 1], w[G - 2], 8), w[G - 4]),
                                  _mm_xor_si128(w[G - 7], w[G - 8]));
        w[G] = rol32x4(t, 2);
    }
    store_wk(wk + G * 4, _mm_add_epi32(w[G], _mm_load_si128(k + G / 5)));
}

T_SSSE3 void sha1_ssse3_impl(uint32_t* state, const void* data, uint64_t blocks)
{
    const __m128i mask = _mm_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const __m128i* k = reinterpret_cast<const __m128i*>(sha1_k4);
    alignas(16) uint32_t wk[80];
    __m128i w[20];
    // The next block's first sixteen words are loaded during the last rounds of the one before,
    // which have no schedule work of their own; the first block's are loaded here.
#define LOAD(i, from)                                                                                        \
    w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>((from) + (i)*16)), mask);       \
    store_wk(wk + (i)*4, _mm_add_epi32(w[i], _mm_load_si128(k)))
#define LOAD_NEXT(i)                                                                                         \
    if (next) {                                                                                              \
        LOAD(i, next);                                                                                       \
    }
    LOAD(0, p);
    LOAD(1, p);
    LOAD(2, p);
    LOAD(3, p);
    uint32_t s0 = state[0], s1 = state[1], s2 = state[2], s3 = state[3], s4 = state[4];
    do {
        const unsigned char* next = blocks > 1 ? p + 64 : nullptr;
        uint32_t a = s0, b = s1, c = s2, d = s3, e = s4;
#define R(a, b, c, d, e, f, i)                                                                               \
    e += rotl32(a, 5) + (f) + wk[i];                                                                         \
    b = rotl32(b, 30)
#define F1(b, c, d) ((((c) ^ (d)) & (b)) ^ (d))
#define F2(b, c, d) ((b) ^ (c) ^ (d))
#define F3(b, c, d) (((b) & (c)) + (((b) ^ (c)) & (d)))
        // The schedule steps run between the rounds, well ahead of the rounds that use them.
#define R5(F, i, STEPS)                                                                                      \
    R(a, b, c, d, e, F(b, c, d), i);                                                                         \
    R(e, a, b, c, d, F(a, b, c), i + 1);                                                                     \
    STEPS;                                                                                                   \
    R(d, e, a, b, c, F(e, a, b), i + 2);                                                                     \
    R(c, d, e, a, b, F(d, e, a), i + 3);                                                                     \
    R(b, c, d, e, a, F(c, d, e), i + 4)
#define S(g) sha1_step<g>(w, wk)
        R5(F1, 0, S(4); S(5));
        R5(F1, 5, S(6); S(7));
        R5(F1, 10, S(8); S(9));
        R5(F1, 15, S(10));
        R5(F2, 20, S(11));
        R5(F2, 25, S(12));
        R5(F2, 30, S(13));
        R5(F2, 35, S(14));
        R5(F3, 40, S(15));
        R5(F3, 45, S(16));
        R5(F3, 50, S(17));
        R5(F3, 55, S(18));
        R5(F2, 60, S(19));
        R5(F2, 65, LOAD_NEXT(0));
        R5(F2, 70, LOAD_NEXT(1));
        R5(F2, 75, LOAD_NEXT(2); LOAD_NEXT(3));
        s0 += a;
        s1 += b;
        s2 += c;
        s3 += d;
        s4 += e;
        p += 64;
    } while (--blocks);
    state[0] = s0;
    state[1] = s1;
    state[2] = s2;
    state[3] = s3;
    state[4] = s4;
}

// ---- SHA extensions: four rounds per instruction ----

#define T_SHA __attribute__((target("sha,sse4.1")))
#define T_SHA_INLINE __attribute__((target("sha,sse4.1"), always_inline))

// Rounds 4g..4g+3 with the words of group g in m[g % 4]. The two e registers take turns: one
// feeds this group's rounds while the other keeps a for the next group's e. Groups g+1, g+2 and
// g+3 of the schedule advance a step each.
template <int G> T_SHA_INLINE inline void sha1_group(__m128i& abcd, __m128i (&e)[2], __m128i (&m)[4])
{
    __m128i& w = m[G % 4];
    if constexpr (G == 0)
        e[0] = _mm_add_epi32(e[0], w);
    else
        e[G % 2] = _mm_sha1nexte_epu32(e[G % 2], w);
    e[(G + 1) % 2] = abcd;
    if constexpr (G >= 3 && G <= 18)
        m[(G + 1) % 4] = _mm_sha1msg2_epu32(m[(G + 1) % 4], w);
    abcd = _mm_sha1rnds4_epu32(abcd, e[G % 2], G / 5);
    if constexpr (G >= 1 && G <= 16)
        m[(G + 3) % 4] = _mm_sha1msg1_epu32(m[(G + 3) % 4], w);
    if constexpr (G >= 2 && G <= 17)
        m[(G + 2) % 4] = _mm_xor_si128(m[(G + 2) % 4], w);
}

template <int... G>
T_SHA_INLINE inline void sha1_groups(__m128i& abcd, __m128i (&e)[2], __m128i (&m)[4],
                                     std::integer_sequence<int, G...>)
{
    (sha1_group<G>(abcd, e, m), ...);
}

using sha1_routine = void (*)(uint32_t*, const void*, uint64_t);

void sha1_resolve(uint32_t* state, const void* data, uint64_t blocks);

std::atomic<sha1_routine> sha1_dispatch{sha1_resolve};

// Asks the processor itself on the first call, then continues the same call through the pointer.
void sha1_resolve(uint32_t* state, const void* data, uint64_t blocks)
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    sha1_routine chosen = sha1_transform_portable;
    if (__get_cpuid(1, &a, &b, &c, &d) && (c & 0x200))
        chosen = sha1_ssse3_impl;
    sha1_dispatch.store(chosen, std::memory_order_relaxed);
    chosen(state, data, blocks);
}

} // namespace

void sha1_transform_ssse3(uint32_t* state, const void* data, uint64_t blocks)
{
    sha1_dispatch.load(std::memory_order_relaxed)(state, data, blocks);
}

T_SHA void sha1_transform_shani(uint32_t* state, const void* data, uint64_t blocks)
{
    const __m128i mask = _mm_set_epi64x(0x0001020304050607ll, 0x08090a0b0c0d0e0fll);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    // a sits in the highest lane, and e in the highest lane of its own register.
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0x1B);
    __m128i e[2] = {_mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0), _mm_setzero_si128()};
    for (; blocks; blocks--, p += 64) {
        const __m128i abcd0 = abcd, e0 = e[0];
        __m128i m[4];
        for (int i = 0; i < 4; i++)
            m[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i * 16)), mask);
        sha1_groups(abcd, e, m, std::make_integer_sequence<int, 20>());
        // The last group left the a before its rounds in e[0]; its rotation is the new e.
        e[0] = _mm_sha1nexte_epu32(e[0], e0);
        abcd = _mm_add_epi32(abcd, abcd0);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(abcd, 0x1B));
    state[4] = static_cast<uint32_t>(_mm_extract_epi32(e[0], 3));
}

} // namespace cppcrypto
