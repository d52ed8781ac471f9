// BLAKE2 compressions for SSE4.1: the rows of v in 128-bit registers, rotations by shuffles.
#include "blake2.h"
#include "crypto_util.h"

#include <immintrin.h>

namespace cppcrypto {

using namespace detail;

namespace {

#define T_SSE41 __attribute__((target("sse4.1")))

// ---- BLAKE2b: each row is two registers of two words ----

struct rows64
{
    __m128i a0, a1, b0, b1, c0, c1, d0, d1;
};

T_SSE41 inline __m128i rot63(__m128i x)
{
    return _mm_xor_si128(_mm_srli_epi64(x, 63), _mm_add_epi64(x, x));
}

T_SSE41 inline void g64(rows64& v, __m128i x0, __m128i x1, __m128i y0, __m128i y1)
{
    const __m128i r16 = _mm_setr_epi8(2, 3, 4, 5, 6, 7, 0, 1, 10, 11, 12, 13, 14, 15, 8, 9);
    const __m128i r24 = _mm_setr_epi8(3, 4, 5, 6, 7, 0, 1, 2, 11, 12, 13, 14, 15, 8, 9, 10);
    v.a0 = _mm_add_epi64(_mm_add_epi64(v.a0, x0), v.b0);
    v.a1 = _mm_add_epi64(_mm_add_epi64(v.a1, x1), v.b1);
    v.d0 = _mm_shuffle_epi32(_mm_xor_si128(v.d0, v.a0), _MM_SHUFFLE(2, 3, 0, 1));
    v.d1 = _mm_shuffle_epi32(_mm_xor_si128(v.d1, v.a1), _MM_SHUFFLE(2, 3, 0, 1));
    v.c0 = _mm_add_epi64(v.c0, v.d0);
    v.c1 = _mm_add_epi64(v.c1, v.d1);
    v.b0 = _mm_shuffle_epi8(_mm_xor_si128(v.b0, v.c0), r24);
    v.b1 = _mm_shuffle_epi8(_mm_xor_si128(v.b1, v.c1), r24);
    v.a0 = _mm_add_epi64(_mm_add_epi64(v.a0, y0), v.b0);
    v.a1 = _mm_add_epi64(_mm_add_epi64(v.a1, y1), v.b1);
    v.d0 = _mm_shuffle_epi8(_mm_xor_si128(v.d0, v.a0), r16);
    v.d1 = _mm_shuffle_epi8(_mm_xor_si128(v.d1, v.a1), r16);
    v.c0 = _mm_add_epi64(v.c0, v.d0);
    v.c1 = _mm_add_epi64(v.c1, v.d1);
    v.b0 = rot63(_mm_xor_si128(v.b0, v.c0));
    v.b1 = rot63(_mm_xor_si128(v.b1, v.c1));
}

// Message words 2k and 2k+1 sit in m[k]; any pair (lo, hi) is then one unpack, align or blend.
template <int LO, int HI> T_SSE41 inline __m128i pair64(const __m128i* m)
{
    constexpr int kl = LO / 2, kh = HI / 2;
    if constexpr (LO % 2 == 0 && HI == LO + 1)
        return m[kl];
    else if constexpr (LO % 2 == 0 && HI % 2 == 0)
        return _mm_unpacklo_epi64(m[kl], m[kh]);
    else if constexpr (LO % 2 == 1 && HI % 2 == 1)
        return _mm_unpackhi_epi64(m[kl], m[kh]);
    else if constexpr (LO % 2 == 1)
        return _mm_alignr_epi8(m[kh], m[kl], 8);
    else
        return _mm_blend_epi16(m[kl], m[kh], 0xF0);
}

T_SSE41 inline void diagonalize(rows64& v)
{
    __m128i t0 = _mm_alignr_epi8(v.b1, v.b0, 8), t1 = _mm_alignr_epi8(v.b0, v.b1, 8);
    v.b0 = t0;
    v.b1 = t1;
    t0 = v.c0;
    v.c0 = v.c1;
    v.c1 = t0;
    t0 = _mm_alignr_epi8(v.d1, v.d0, 8);
    t1 = _mm_alignr_epi8(v.d0, v.d1, 8);
    v.d0 = t1;
    v.d1 = t0;
}

T_SSE41 inline void undiagonalize(rows64& v)
{
    __m128i t0 = _mm_alignr_epi8(v.b0, v.b1, 8), t1 = _mm_alignr_epi8(v.b1, v.b0, 8);
    v.b0 = t0;
    v.b1 = t1;
    t0 = v.c0;
    v.c0 = v.c1;
    v.c1 = t0;
    t0 = _mm_alignr_epi8(v.d0, v.d1, 8);
    t1 = _mm_alignr_epi8(v.d1, v.d0, 8);
    v.d0 = t1;
    v.d1 = t0;
}

template <int R> T_SSE41 inline void round64(rows64& v, const __m128i* m)
{
    constexpr const unsigned char* s = blake2_sigma[R];
    g64(v, pair64<s[0], s[2]>(m), pair64<s[4], s[6]>(m), pair64<s[1], s[3]>(m), pair64<s[5], s[7]>(m));
    diagonalize(v);
    g64(v, pair64<s[8], s[10]>(m), pair64<s[12], s[14]>(m), pair64<s[9], s[11]>(m), pair64<s[13], s[15]>(m));
    undiagonalize(v);
}

// ---- BLAKE2s: each row is one register of four words ----

struct rows32
{
    __m128i a, b, c, d;
};

T_SSE41 inline void g32(rows32& v, __m128i x, __m128i y)
{
    const __m128i r16 = _mm_setr_epi8(2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13);
    const __m128i r8 = _mm_setr_epi8(1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12);
    v.a = _mm_add_epi32(_mm_add_epi32(v.a, x), v.b);
    v.d = _mm_shuffle_epi8(_mm_xor_si128(v.d, v.a), r16);
    v.c = _mm_add_epi32(v.c, v.d);
    v.b = _mm_xor_si128(v.b, v.c);
    v.b = _mm_or_si128(_mm_srli_epi32(v.b, 12), _mm_slli_epi32(v.b, 20));
    v.a = _mm_add_epi32(_mm_add_epi32(v.a, y), v.b);
    v.d = _mm_shuffle_epi8(_mm_xor_si128(v.d, v.a), r8);
    v.c = _mm_add_epi32(v.c, v.d);
    v.b = _mm_xor_si128(v.b, v.c);
    v.b = _mm_or_si128(_mm_srli_epi32(v.b, 7), _mm_slli_epi32(v.b, 25));
}

T_SSE41 inline __m128i quad32(const unsigned char* m, int i0, int i1, int i2, int i3)
{
    __m128i r = _mm_cvtsi32_si128(static_cast<int>(load_le32(m + i0 * 4)));
    r = _mm_insert_epi32(r, static_cast<int>(load_le32(m + i1 * 4)), 1);
    r = _mm_insert_epi32(r, static_cast<int>(load_le32(m + i2 * 4)), 2);
    return _mm_insert_epi32(r, static_cast<int>(load_le32(m + i3 * 4)), 3);
}

template <int R> T_SSE41 inline void round32(rows32& v, const unsigned char* m)
{
    constexpr const unsigned char* s = blake2_sigma[R];
    g32(v, quad32(m, s[0], s[2], s[4], s[6]), quad32(m, s[1], s[3], s[5], s[7]));
    v.b = _mm_shuffle_epi32(v.b, _MM_SHUFFLE(0, 3, 2, 1));
    v.c = _mm_shuffle_epi32(v.c, _MM_SHUFFLE(1, 0, 3, 2));
    v.d = _mm_shuffle_epi32(v.d, _MM_SHUFFLE(2, 1, 0, 3));
    g32(v, quad32(m, s[8], s[10], s[12], s[14]), quad32(m, s[9], s[11], s[13], s[15]));
    v.b = _mm_shuffle_epi32(v.b, _MM_SHUFFLE(2, 1, 0, 3));
    v.c = _mm_shuffle_epi32(v.c, _MM_SHUFFLE(1, 0, 3, 2));
    v.d = _mm_shuffle_epi32(v.d, _MM_SHUFFLE(0, 3, 2, 1));
}

} // namespace

T_SSE41 void blake2b_compress_sse41(uint64_t* h, const uint64_t* tf, const unsigned char* block)
{
    const __m128i* hp = reinterpret_cast<const __m128i*>(h);
    const __m128i* iv = reinterpret_cast<const __m128i*>(blake2b_iv);
    const __m128i h0 = _mm_load_si128(hp), h1 = _mm_load_si128(hp + 1), h2 = _mm_load_si128(hp + 2),
                  h3 = _mm_load_si128(hp + 3);
    rows64 v;
    v.a0 = h0;
    v.a1 = h1;
    v.b0 = h2;
    v.b1 = h3;
    v.c0 = _mm_loadu_si128(iv);
    v.c1 = _mm_loadu_si128(iv + 1);
    v.d0 = _mm_xor_si128(_mm_loadu_si128(iv + 2), _mm_loadu_si128(reinterpret_cast<const __m128i*>(tf)));
    v.d1 = _mm_xor_si128(_mm_loadu_si128(iv + 3), _mm_loadu_si128(reinterpret_cast<const __m128i*>(tf + 2)));
    __m128i m[8];
    for (int i = 0; i < 8; i++)
        m[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + i * 16));
    round64<0>(v, m);
    round64<1>(v, m);
    round64<2>(v, m);
    round64<3>(v, m);
    round64<4>(v, m);
    round64<5>(v, m);
    round64<6>(v, m);
    round64<7>(v, m);
    round64<8>(v, m);
    round64<9>(v, m);
    round64<10>(v, m);
    round64<11>(v, m);
    __m128i* ho = reinterpret_cast<__m128i*>(h);
    _mm_store_si128(ho, _mm_xor_si128(h0, _mm_xor_si128(v.a0, v.c0)));
    _mm_store_si128(ho + 1, _mm_xor_si128(h1, _mm_xor_si128(v.a1, v.c1)));
    _mm_store_si128(ho + 2, _mm_xor_si128(h2, _mm_xor_si128(v.b0, v.d0)));
    _mm_store_si128(ho + 3, _mm_xor_si128(h3, _mm_xor_si128(v.b1, v.d1)));
}

T_SSE41 void blake2s_compress_sse41(uint32_t* h, const uint32_t* tf, const unsigned char* block)
{
    const __m128i* hp = reinterpret_cast<const __m128i*>(h);
    const __m128i* iv = reinterpret_cast<const __m128i*>(blake2s_iv);
    const __m128i h0 = _mm_load_si128(hp), h1 = _mm_load_si128(hp + 1);
    rows32 v;
    v.a = h0;
    v.b = h1;
    v.c = _mm_loadu_si128(iv);
    v.d = _mm_xor_si128(_mm_loadu_si128(iv + 1), _mm_loadu_si128(reinterpret_cast<const __m128i*>(tf)));
    round32<0>(v, block);
    round32<1>(v, block);
    round32<2>(v, block);
    round32<3>(v, block);
    round32<4>(v, block);
    round32<5>(v, block);
    round32<6>(v, block);
    round32<7>(v, block);
    round32<8>(v, block);
    round32<9>(v, block);
    __m128i* ho = reinterpret_cast<__m128i*>(h);
    _mm_store_si128(ho, _mm_xor_si128(h0, _mm_xor_si128(v.a, v.c)));
    _mm_store_si128(ho + 1, _mm_xor_si128(h1, _mm_xor_si128(v.b, v.d)));
}

} // namespace cppcrypto
