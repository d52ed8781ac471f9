// Streebog compressions holding word pairs in 128-bit registers: SSE4.1 and SSE2 forms.
#include "streebog.h"

#include <immintrin.h>

namespace cppcrypto {

namespace {

#define G_BODY(LPS)                                                                                          \
    const __m128i* hp = reinterpret_cast<const __m128i*>(h);                                                 \
    const __m128i h0 = _mm_loadu_si128(hp), h1 = _mm_loadu_si128(hp + 1), h2 = _mm_loadu_si128(hp + 2),      \
                  h3 = _mm_loadu_si128(hp + 3);                                                              \
    const __m128i* mp = reinterpret_cast<const __m128i*>(m);                                                 \
    const __m128i m0 = _mm_loadu_si128(mp), m1 = _mm_loadu_si128(mp + 1), m2 = _mm_loadu_si128(mp + 2),      \
                  m3 = _mm_loadu_si128(mp + 3);                                                              \
    __m128i k0 = _mm_xor_si128(h0, _mm_cvtsi64_si128(static_cast<long long>(n))), k1 = h1, k2 = h2, k3 = h3; \
    LPS(k0, k1, k2, k3, t);                                                                                  \
    __m128i v0 = _mm_xor_si128(m0, k0), v1 = _mm_xor_si128(m1, k1), v2 = _mm_xor_si128(m2, k2),              \
            v3 = _mm_xor_si128(m3, k3);                                                                      \
    LPS(v0, v1, v2, v3, t);                                                                                  \
    for (int r = 0; r < 12; r++) {                                                                           \
        const __m128i* cp = reinterpret_cast<const __m128i*>(c[r]);                                          \
        k0 = _mm_xor_si128(k0, _mm_loadu_si128(cp));                                                         \
        k1 = _mm_xor_si128(k1, _mm_loadu_si128(cp + 1));                                                     \
        k2 = _mm_xor_si128(k2, _mm_loadu_si128(cp + 2));                                                     \
        k3 = _mm_xor_si128(k3, _mm_loadu_si128(cp + 3));                                                     \
        LPS(k0, k1, k2, k3, t);                                                                              \
        v0 = _mm_xor_si128(v0, k0);                                                                          \
        v1 = _mm_xor_si128(v1, k1);                                                                          \
        v2 = _mm_xor_si128(v2, k2);                                                                          \
        v3 = _mm_xor_si128(v3, k3);                                                                          \
        if (r < 11) {                                                                                        \
            LPS(v0, v1, v2, v3, t);                                                                          \
        }                                                                                                    \
    }                                                                                                        \
    __m128i* ho = reinterpret_cast<__m128i*>(h);                                                             \
    _mm_storeu_si128(ho, _mm_xor_si128(h0, _mm_xor_si128(v0, m0)));                                          \
    _mm_storeu_si128(ho + 1, _mm_xor_si128(h1, _mm_xor_si128(v1, m1)));                                      \
    _mm_storeu_si128(ho + 2, _mm_xor_si128(h2, _mm_xor_si128(v2, m2)));                                      \
    _mm_storeu_si128(ho + 3, _mm_xor_si128(h3, _mm_xor_si128(v3, m3)))

#define T_SSE41 __attribute__((target("sse4.1")))
#define T_SSE2 __attribute__((target("sse2")))

// Piece c of word j holds bytes 2c and 2c + 1 of that word, which select its entries for output
// words 2c and 2c + 1; each output word is gathered in a general register with 64-bit XORs from
// the table, and only the finished pair is moved into a vector register, by JOIN. The pieces of
// words 0 to 2 are extracted from the registers; those of words 3 to 7 are read back from a copy
// on the stack (an extract costs two vector operations, a load one, but the table's loads already
// keep the load ports busy: this split balances the two).
#define LPS_BODY(JOIN)                                                                                       \
    alignas(16) uint16_t w[32];                                                                              \
    _mm_store_si128(reinterpret_cast<__m128i*>(w + 8), x1);                                                  \
    _mm_store_si128(reinterpret_cast<__m128i*>(w + 16), x2);                                                 \
    _mm_store_si128(reinterpret_cast<__m128i*>(w + 24), x3);                                                 \
    /* Keeps the compiler from turning the reads of the copy back into extracts. */                          \
    asm("" : "+m"(w));                                                                                       \
    __m128i r[4];                                                                                            \
    _Pragma("GCC unroll 4") for (int c = 0; c < 4; c++)                                                      \
    {                                                                                                        \
        uint64_t lo = 0, hi = 0;                                                                             \
        _Pragma("GCC unroll 8") for (int j = 0; j < 8; j++)                                                  \
        {                                                                                                    \
            const unsigned idx = piece(j, c, x0, x1, w);                                                     \
            lo ^= t[j][idx & 0xff];                                                                          \
            hi ^= t[j][idx >> 8];                                                                            \
        }                                                                                                    \
        r[c] = JOIN(lo, hi);                                                                                 \
    }                                                                                                        \
    x0 = r[0];                                                                                               \
    x1 = r[1];                                                                                               \
    x2 = r[2];                                                                                               \
    x3 = r[3]

// Piece c of word j: from the registers for words 0 to 2, else from the stored copy.
T_SSE2 __attribute__((always_inline)) inline unsigned piece(int j, int c, __m128i x0, __m128i x1,
                                                            const uint16_t* w)
{
    if (j < 3) {
        const __m128i x = j < 2 ? x0 : x1;
        switch ((j & 1) * 4 + c) {
        case 0:
            return static_cast<unsigned>(_mm_extract_epi16(x, 0));
        case 1:
            return static_cast<unsigned>(_mm_extract_epi16(x, 1));
        case 2:
            return static_cast<unsigned>(_mm_extract_epi16(x, 2));
        case 3:
            return static_cast<unsigned>(_mm_extract_epi16(x, 3));
        case 4:
            return static_cast<unsigned>(_mm_extract_epi16(x, 4));
        case 5:
            return static_cast<unsigned>(_mm_extract_epi16(x, 5));
        case 6:
            return static_cast<unsigned>(_mm_extract_epi16(x, 6));
        default:
            return static_cast<unsigned>(_mm_extract_epi16(x, 7));
        }
    }
    return w[j * 4 + c];
}

T_SSE41 inline __m128i join_sse41(uint64_t lo, uint64_t hi)
{
    return _mm_insert_epi64(_mm_cvtsi64_si128(static_cast<long long>(lo)), static_cast<long long>(hi), 1);
}

T_SSE2 inline __m128i join_sse2(uint64_t lo, uint64_t hi)
{
    alignas(16) uint64_t pair[2] = {lo, hi};
    return _mm_load_si128(reinterpret_cast<const __m128i*>(pair));
}

T_SSE41 inline void lps_sse41(__m128i& x0, __m128i& x1, __m128i& x2, __m128i& x3, const uint64_t (*t)[256])
{
    LPS_BODY(join_sse41);
}

T_SSE2 inline void lps_sse2(__m128i& x0, __m128i& x1, __m128i& x2, __m128i& x3, const uint64_t (*t)[256])
{
    LPS_BODY(join_sse2);
}

} // namespace

T_SSE41 void streebog_transform_sse41(uint64_t* h, uint64_t n, const uint64_t* m, const uint64_t (*t)[256],
                                      const uint64_t (*c)[8])
{
    G_BODY(lps_sse41);
}

T_SSE2 void streebog_transform_sse2(uint64_t* h, uint64_t n, const uint64_t* m, const uint64_t (*t)[256],
                                    const uint64_t (*c)[8])
{
    G_BODY(lps_sse2);
}

} // namespace cppcrypto
