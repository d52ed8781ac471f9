// SHA-512 block routines for SSSE3 and AVX2 with BMI2; built with function-level targets.
#include "crypto_util.h"
#include "sha_routines.h"

#include <immintrin.h>

namespace cppcrypto {

using namespace detail;

namespace {

#define CH(x, y, z) ((((y) ^ (z)) & (x)) ^ (z))
#define MAJ(x, y, z) (((x) & (y)) | (((x) | (y)) & (z)))
#define S0(x) (rotr64(x, 28) ^ rotr64(x, 34) ^ rotr64(x, 39))
#define S1(x) (rotr64(x, 14) ^ rotr64(x, 18) ^ rotr64(x, 41))
#define RND(a, b, c, d, e, f, g, h, i)                                                                       \
    do {                                                                                                     \
        uint64_t t1 = h + S1(e) + CH(e, f, g) + wk[i];                                                       \
        d += t1;                                                                                             \
        h = t1 + S0(a) + MAJ(a, b, c);                                                                       \
    } while (0)
#define ROUNDS80()                                                                                           \
    uint64_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4], f = state[5],             \
             g = state[6], h = state[7];                                                                     \
    for (int i = 0; i < 80; i += 8) {                                                                        \
        RND(a, b, c, d, e, f, g, h, i);                                                                      \
        RND(h, a, b, c, d, e, f, g, i + 1);                                                                  \
        RND(g, h, a, b, c, d, e, f, i + 2);                                                                  \
        RND(f, g, h, a, b, c, d, e, i + 3);                                                                  \
        RND(e, f, g, h, a, b, c, d, i + 4);                                                                  \
        RND(d, e, f, g, h, a, b, c, i + 5);                                                                  \
        RND(c, d, e, f, g, h, a, b, i + 6);                                                                  \
        RND(b, c, d, e, f, g, h, a, i + 7);                                                                  \
    }                                                                                                        \
    state[0] += a;                                                                                           \
    state[1] += b;                                                                                           \
    state[2] += c;                                                                                           \
    state[3] += d;                                                                                           \
    state[4] += e;                                                                                           \
    state[5] += f;                                                                                           \
    state[6] += g;                                                                                           \
    state[7] += h

#define T_SSSE3 __attribute__((target("ssse3")))

T_SSSE3 inline __m128i ror64x2(__m128i x, int n)
{
    return _mm_or_si128(_mm_srli_epi64(x, n), _mm_slli_epi64(x, 64 - n));
}

// W[t..t+1] from the sixteen words before them, held as pairs x0 (oldest) to x7.
T_SSSE3 inline __m128i next2(__m128i x0, __m128i x1, __m128i x4, __m128i x5, __m128i x7)
{
    const __m128i w15 = _mm_alignr_epi8(x1, x0, 8);
    const __m128i w7 = _mm_alignr_epi8(x5, x4, 8);
    const __m128i s0 = _mm_xor_si128(_mm_xor_si128(ror64x2(w15, 1), ror64x2(w15, 8)), _mm_srli_epi64(w15, 7));
    const __m128i s1 = _mm_xor_si128(_mm_xor_si128(ror64x2(x7, 19), ror64x2(x7, 61)), _mm_srli_epi64(x7, 6));
    return _mm_add_epi64(_mm_add_epi64(x0, w7), _mm_add_epi64(s0, s1));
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
        for (int i = 0; i < 8; i++) {
            x[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i * 16)), mask);
            _mm_store_si128(reinterpret_cast<__m128i*>(wk + i * 2),
                            _mm_add_epi64(x[i], _mm_load_si128(k + i)));
        }
        // The eight pairs rotate through fixed names so that they stay in registers.
        __m128i x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3], x4 = x[4], x5 = x[5], x6 = x[6], x7 = x[7];
#define STEP2(j, a, b, e, f, h)                                                                              \
    a = next2(a, b, e, f, h);                                                                                \
    _mm_store_si128(reinterpret_cast<__m128i*>(wk + (j)*2), _mm_add_epi64(a, _mm_load_si128(k + (j))))
        for (int j = 8; j < 40; j += 8) {
            STEP2(j, x0, x1, x4, x5, x7);
            STEP2(j + 1, x1, x2, x5, x6, x0);
            STEP2(j + 2, x2, x3, x6, x7, x1);
            STEP2(j + 3, x3, x4, x7, x0, x2);
            STEP2(j + 4, x4, x5, x0, x1, x3);
            STEP2(j + 5, x5, x6, x1, x2, x4);
            STEP2(j + 6, x6, x7, x2, x3, x5);
            STEP2(j + 7, x7, x0, x3, x4, x6);
        }
        ROUNDS80();
    }
}

namespace {

#define T_AVX2 __attribute__((target("avx2,bmi2")))

T_AVX2 inline __m256i ror64x4(__m256i x, int n)
{
    return _mm256_or_si256(_mm256_srli_epi64(x, n), _mm256_slli_epi64(x, 64 - n));
}

// (a1, a2, a3, b0): the four words one position later than a.
T_AVX2 inline __m256i shift1(__m256i a, __m256i b)
{
    return _mm256_alignr_epi8(_mm256_permute2x128_si256(a, b, 0x21), a, 8);
}

T_AVX2 inline __m256i sigma1x4(__m256i x)
{
    return _mm256_xor_si256(_mm256_xor_si256(ror64x4(x, 19), ror64x4(x, 61)), _mm256_srli_epi64(x, 6));
}

T_AVX2 inline __m256i next4(__m256i x0, __m256i x1, __m256i x2, __m256i x3)
{
    const __m256i w15 = shift1(x0, x1);
    const __m256i w7 = shift1(x2, x3);
    const __m256i s0 =
        _mm256_xor_si256(_mm256_xor_si256(ror64x4(w15, 1), ror64x4(w15, 8)), _mm256_srli_epi64(w15, 7));
    __m256i t = _mm256_add_epi64(_mm256_add_epi64(x0, w7), s0);
    __m256i s = sigma1x4(_mm256_permute4x64_epi64(x3, 0xEE));
    t = _mm256_add_epi64(t, _mm256_blend_epi32(_mm256_setzero_si256(), s, 0x0F));
    s = sigma1x4(_mm256_permute4x64_epi64(t, 0x44));
    return _mm256_add_epi64(t, _mm256_blend_epi32(_mm256_setzero_si256(), s, 0xF0));
}

} // namespace

T_AVX2 void sha512_transform_avx2(const void* data, uint64_t* state, uint64_t blocks)
{
    const __m256i mask = _mm256_set_epi8(8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                         12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const __m256i* k = reinterpret_cast<const __m256i*>(sha512_k);
    alignas(32) uint64_t wk[80];
    for (; blocks; blocks--, p += 128) {
        __m256i x0 = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), mask);
        __m256i x1 = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)), mask);
        __m256i x2 = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 64)), mask);
        __m256i x3 = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 96)), mask);
        _mm256_store_si256(reinterpret_cast<__m256i*>(wk), _mm256_add_epi64(x0, _mm256_load_si256(k)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(wk + 4),
                           _mm256_add_epi64(x1, _mm256_load_si256(k + 1)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(wk + 8),
                           _mm256_add_epi64(x2, _mm256_load_si256(k + 2)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(wk + 12),
                           _mm256_add_epi64(x3, _mm256_load_si256(k + 3)));
        for (int j = 4; j < 20; j++) {
            __m256i x4 = next4(x0, x1, x2, x3);
            _mm256_store_si256(reinterpret_cast<__m256i*>(wk + j * 4),
                               _mm256_add_epi64(x4, _mm256_load_si256(k + j)));
            x0 = x1;
            x1 = x2;
            x2 = x3;
            x3 = x4;
        }
        ROUNDS80();
    }
}

} // namespace cppcrypto
