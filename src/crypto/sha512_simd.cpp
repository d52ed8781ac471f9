// SHA-512 block routines for SSSE3 and AVX2 with BMI2; built with function-level targets.
// The message schedule for rounds t+16.. is computed while rounds t.. run, so that the vector
// work overlaps the scalar round chain instead of preceding it.
#include "crypto_util.h"
#include "sha2_rounds.h"
#include "sha_routines.h"

#include <immintrin.h>

namespace cppcrypto {

using namespace detail;

namespace {

#define S0(x) (rotr64(x, 28) ^ rotr64(x, 34) ^ rotr64(x, 39))
#define S1(x) (rotr64(x, 14) ^ rotr64(x, 18) ^ rotr64(x, 41))
// Maj(a, b, c) = ((a ^ b) & (b ^ c)) ^ b, and this round's a ^ b is the next round's b ^ c.
#define RND(a, b, c, d, e, f, g, h, i)                                                                       \
    do {                                                                                                     \
        uint64_t t1 = h + wk[i] + (((f ^ g) & e) ^ g) + S1(e);                                               \
        const uint64_t ab = a ^ b;                                                                           \
        d += t1;                                                                                             \
        h = t1 + ((ab & bc) ^ b) + S0(a);                                                                    \
        bc = ab;                                                                                             \
    } while (0)
#define RND8(i) SHA2_ROUNDS8(RND, i)
#define LOAD_STATE()                                                                                         \
    SHA2_LOAD_STATE(uint64_t);                                                                               \
    uint64_t bc = b ^ c

#define T_SSSE3 __attribute__((target("ssse3")))

T_SSSE3 inline __m128i ror64x2(__m128i x, int n)
{
    return _mm_or_si128(_mm_srli_epi64(x, n), _mm_slli_epi64(x, 64 - n));
}

// W[t..t+1] from the sixteen words before them, held as pairs x0 (oldest) to x7.
T_SSSE3 inline __m128i next2(__m128i x0, __m128i x1, __m128i x4, __m128i x5, __m128i x7)
{
    const __m128i r8 = _mm_setr_epi8(1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13, 14, 15, 8);
    const __m128i w15 = _mm_alignr_epi8(x1, x0, 8);
    const __m128i w7 = _mm_alignr_epi8(x5, x4, 8);
    const __m128i s0 =
        _mm_xor_si128(_mm_xor_si128(ror64x2(w15, 1), _mm_shuffle_epi8(w15, r8)), _mm_srli_epi64(w15, 7));
    const __m128i s1 = _mm_xor_si128(_mm_xor_si128(ror64x2(x7, 19), ror64x2(x7, 61)), _mm_srli_epi64(x7, 6));
    return _mm_add_epi64(_mm_add_epi64(x0, w7), _mm_add_epi64(s0, s1));
}

// One block's 80 rounds, from the first sixteen schedule words as pairs x0..x7 (already stored in
// wk with the constants added). Two more words are scheduled between every two rounds. Inlined
// into each routine, so it is compiled for that routine's instruction set (three-operand forms and
// rotate-without-flags in the AVX2 one).
T_SSSE3 __attribute__((always_inline)) inline void block_rounds(uint64_t* state, uint64_t* wk, __m128i x0,
                                                                __m128i x1, __m128i x2, __m128i x3,
                                                                __m128i x4, __m128i x5, __m128i x6,
                                                                __m128i x7)
{
    const __m128i* k = reinterpret_cast<const __m128i*>(sha512_k);
    LOAD_STATE();
    // The eight pairs rotate through fixed names so that they stay in registers.
#define STEP2(j, a, b, e, f, h)                                                                              \
    a = next2(a, b, e, f, h);                                                                                \
    _mm_store_si128(reinterpret_cast<__m128i*>(wk + (j)*2), _mm_add_epi64(a, _mm_load_si128(k + (j))))
#define RND2S(i, a1, b1, c1, d1, e1, f1, g1, h1, a2, b2, c2, d2, e2, f2, g2, h2, j, xa, xb, xe, xf, xh)      \
    RND(a1, b1, c1, d1, e1, f1, g1, h1, i);                                                                  \
    STEP2(j, xa, xb, xe, xf, xh);                                                                            \
    RND(a2, b2, c2, d2, e2, f2, g2, h2, i + 1)
    for (int i = 0; i < 64; i += 16) {
        const int j = i / 2 + 8;
        RND2S(i, a, b, c, d, e, f, g, h, h, a, b, c, d, e, f, g, j, x0, x1, x4, x5, x7);
        RND2S(i + 2, g, h, a, b, c, d, e, f, f, g, h, a, b, c, d, e, j + 1, x1, x2, x5, x6, x0);
        RND2S(i + 4, e, f, g, h, a, b, c, d, d, e, f, g, h, a, b, c, j + 2, x2, x3, x6, x7, x1);
        RND2S(i + 6, c, d, e, f, g, h, a, b, b, c, d, e, f, g, h, a, j + 3, x3, x4, x7, x0, x2);
        RND2S(i + 8, a, b, c, d, e, f, g, h, h, a, b, c, d, e, f, g, j + 4, x4, x5, x0, x1, x3);
        RND2S(i + 10, g, h, a, b, c, d, e, f, f, g, h, a, b, c, d, e, j + 5, x5, x6, x1, x2, x4);
        RND2S(i + 12, e, f, g, h, a, b, c, d, d, e, f, g, h, a, b, c, j + 6, x6, x7, x2, x3, x5);
        RND2S(i + 14, c, d, e, f, g, h, a, b, b, c, d, e, f, g, h, a, j + 7, x7, x0, x3, x4, x6);
    }
    RND8(64);
    RND8(72);
    SHA2_ADD_STATE();
}

} // namespace

T_SSSE3 void sha512_transform_ssse3(const void* data, uint64_t* state, uint64_t blocks)
{
    const __m128i mask = _mm_set_epi8(8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const __m128i* k = reinterpret_cast<const __m128i*>(sha512_k);
    alignas(16) uint64_t wk[80];
    for (; blocks; blocks--, p += 128) {
        __m128i x[8];
        for (int j = 0; j < 8; j++) {
            x[j] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + j * 16)), mask);
            _mm_store_si128(reinterpret_cast<__m128i*>(wk + j * 2),
                            _mm_add_epi64(x[j], _mm_load_si128(k + j)));
        }
        block_rounds(state, wk, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
    }
}

// The block is read, byte-swapped and given its constants four words at a time; the schedule then
// runs in pairs: on this width the cross-lane moves that four-word steps need cost more than
// they save.
__attribute__((target("avx2,bmi2"))) void sha512_transform_avx2(const void* data, uint64_t* state,
                                                                uint64_t blocks)
{
    const __m256i mask = _mm256_set_epi8(8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                         12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const __m256i* k = reinterpret_cast<const __m256i*>(sha512_k);
    alignas(32) uint64_t wk[80];
    for (; blocks; blocks--, p += 128) {
        __m128i x[8];
        for (int j = 0; j < 4; j++) {
            const __m256i v =
                _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + j * 32)), mask);
            _mm256_store_si256(reinterpret_cast<__m256i*>(wk + j * 4),
                               _mm256_add_epi64(v, _mm256_load_si256(k + j)));
            x[2 * j] = _mm256_castsi256_si128(v);
            x[2 * j + 1] = _mm256_extracti128_si256(v, 1);
        }
        block_rounds(state, wk, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]);
    }
}

} // namespace cppcrypto
