// Streebog compressions holding word pairs in 128-bit registers: SSE4.1 and SSE2 forms.
#include "streebog.h"

#include <immintrin.h>

namespace cppcrypto {

namespace {

// Table indices come out of the registers 16 bits at a time: both bytes of one extract
// index the same table and land in the same output register.
#define LANE(j, c, reg, base)                                                                                \
    {                                                                                                        \
        const unsigned idx = static_cast<unsigned>(_mm_extract_epi16(reg, (base) + (c)));                    \
        r##c = _mm_xor_si128(r##c, PAIR(&t[j][idx & 0xff], &t[j][idx >> 8]));                                \
    }
#define ROW(j, reg, base)                                                                                    \
    LANE(j, 0, reg, base) LANE(j, 1, reg, base) LANE(j, 2, reg, base) LANE(j, 3, reg, base)
#define LPS_BODY                                                                                             \
    __m128i r0 = _mm_setzero_si128(), r1 = r0, r2 = r0, r3 = r0;                                             \
    ROW(0, x0, 0)                                                                                            \
    ROW(1, x0, 4)                                                                                            \
    ROW(2, x1, 0) ROW(3, x1, 4) ROW(4, x2, 0) ROW(5, x2, 4) ROW(6, x3, 0) ROW(7, x3, 4) x0 = r0;             \
    x1 = r1;                                                                                                 \
    x2 = r2;                                                                                                 \
    x3 = r3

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

// The value goes to the stack once; its 16-bit pieces then index the tables straight from there.
// Piece c of word j feeds output pair c, so the two entries of one piece are joined in one
// register by an insert before the XOR.
T_SSE41 inline void lps_sse41(__m128i& x0, __m128i& x1, __m128i& x2, __m128i& x3, const uint64_t (*t)[256])
{
    alignas(16) uint16_t w[32];
    _mm_store_si128(reinterpret_cast<__m128i*>(w), x0);
    _mm_store_si128(reinterpret_cast<__m128i*>(w + 8), x1);
    _mm_store_si128(reinterpret_cast<__m128i*>(w + 16), x2);
    _mm_store_si128(reinterpret_cast<__m128i*>(w + 24), x3);
    __m128i r[4];
#pragma GCC unroll 4
    for (int c = 0; c < 4; c++) {
        __m128i acc = _mm_setzero_si128();
#pragma GCC unroll 8
        for (int j = 0; j < 8; j++) {
            const unsigned idx = w[j * 4 + c];
            const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&t[j][idx & 0xff]));
            acc = _mm_xor_si128(acc, _mm_insert_epi64(lo, static_cast<long long>(t[j][idx >> 8]), 1));
        }
        r[c] = acc;
    }
    x0 = r[0];
    x1 = r[1];
    x2 = r[2];
    x3 = r[3];
}

T_SSE2 inline void lps_sse2(__m128i& x0, __m128i& x1, __m128i& x2, __m128i& x3, const uint64_t (*t)[256])
{
#define PAIR(lo, hi)                                                                                         \
    _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lo))),   \
                                  reinterpret_cast<const double*>(hi)))
    LPS_BODY;
#undef PAIR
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
