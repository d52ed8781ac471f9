// BLAKE2 compressions for SSE4.1: the rows of v in 128-bit registers, rotations by shuffles.
#include "blake2.h"
#include "crypto_util.h"

#include <immintrin.h>

#include <utility>

namespace cppcrypto {

using namespace detail;

namespace {

#define T_SSE41 __attribute__((target("sse4.1")))
// The compressions are inlined whole into their block loops, the rows kept in registers.
#define T_SSE41_INLINE __attribute__((target("sse4.1"), always_inline))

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

// The diagonal step turns rows a and c a word each way and swaps the halves of d, leaving b in
// place: b is the last row a step writes and the first the next one reads, so its chain of
// dependent operations gets no shuffle; the turns of a and c run while b is still being computed.
T_SSE41 inline void diagonalize(rows64& v)
{
    const __m128i a0 = _mm_alignr_epi8(v.a0, v.a1, 8), a1 = _mm_alignr_epi8(v.a1, v.a0, 8);
    const __m128i c0 = _mm_alignr_epi8(v.c1, v.c0, 8), c1 = _mm_alignr_epi8(v.c0, v.c1, 8);
    v.a0 = a0;
    v.a1 = a1;
    v.c0 = c0;
    v.c1 = c1;
    std::swap(v.d0, v.d1);
}

T_SSE41 inline void undiagonalize(rows64& v)
{
    const __m128i a0 = _mm_alignr_epi8(v.a1, v.a0, 8), a1 = _mm_alignr_epi8(v.a0, v.a1, 8);
    const __m128i c0 = _mm_alignr_epi8(v.c0, v.c1, 8), c1 = _mm_alignr_epi8(v.c1, v.c0, 8);
    v.a0 = a0;
    v.a1 = a1;
    v.c0 = c0;
    v.c1 = c1;
    std::swap(v.d0, v.d1);
}

// After diagonalize the lanes hold, in order, the diagonals of v4, v5, v6 and v7 (the mixes 7, 4, 5
// and 6 of the round).
template <size_t R> T_SSE41 inline void round64(rows64& v, const __m128i* m)
{
    constexpr const unsigned char* s = blake2_sigma[R];
    g64(v, pair64<s[0], s[2]>(m), pair64<s[4], s[6]>(m), pair64<s[1], s[3]>(m), pair64<s[5], s[7]>(m));
    diagonalize(v);
    g64(v, pair64<s[14], s[8]>(m), pair64<s[10], s[12]>(m), pair64<s[15], s[9]>(m), pair64<s[11], s[13]>(m));
    undiagonalize(v);
}

template <size_t... R>
T_SSE41_INLINE inline void rounds64(rows64& v, const __m128i* m, std::index_sequence<R...>)
{
    (round64<R>(v, m), ...);
}

// One compression of the chaining words h; tf0 holds t[0], t[1] and tf1 f[0], f[1].
T_SSE41_INLINE inline void compress64(__m128i (&h)[4], __m128i tf0, __m128i tf1, const unsigned char* block)
{
    const __m128i* iv = reinterpret_cast<const __m128i*>(blake2b_iv);
    rows64 v;
    v.a0 = h[0];
    v.a1 = h[1];
    v.b0 = h[2];
    v.b1 = h[3];
    v.c0 = _mm_loadu_si128(iv);
    v.c1 = _mm_loadu_si128(iv + 1);
    v.d0 = _mm_xor_si128(_mm_loadu_si128(iv + 2), tf0);
    v.d1 = _mm_xor_si128(_mm_loadu_si128(iv + 3), tf1);
    __m128i m[8];
    for (int i = 0; i < 8; i++)
        m[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + i * 16));
    rounds64(v, m, std::make_index_sequence<12>());
    h[0] = _mm_xor_si128(h[0], _mm_xor_si128(v.a0, v.c0));
    h[1] = _mm_xor_si128(h[1], _mm_xor_si128(v.a1, v.c1));
    h[2] = _mm_xor_si128(h[2], _mm_xor_si128(v.b0, v.d0));
    h[3] = _mm_xor_si128(h[3], _mm_xor_si128(v.b1, v.d1));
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

// Diagonalised as BLAKE2b is: a and c turned, d's halves swapped, b in place.
template <size_t R> T_SSE41 inline void round32(rows32& v, const unsigned char* m)
{
    constexpr const unsigned char* s = blake2_sigma[R];
    g32(v, quad32(m, s[0], s[2], s[4], s[6]), quad32(m, s[1], s[3], s[5], s[7]));
    v.a = _mm_shuffle_epi32(v.a, _MM_SHUFFLE(2, 1, 0, 3));
    v.c = _mm_shuffle_epi32(v.c, _MM_SHUFFLE(0, 3, 2, 1));
    v.d = _mm_shuffle_epi32(v.d, _MM_SHUFFLE(1, 0, 3, 2));
    g32(v, quad32(m, s[14], s[8], s[10], s[12]), quad32(m, s[15], s[9], s[11], s[13]));
    v.a = _mm_shuffle_epi32(v.a, _MM_SHUFFLE(0, 3, 2, 1));
    v.c = _mm_shuffle_epi32(v.c, _MM_SHUFFLE(2, 1, 0, 3));
    v.d = _mm_shuffle_epi32(v.d, _MM_SHUFFLE(1, 0, 3, 2));
}

template <size_t... R>
T_SSE41_INLINE inline void rounds32(rows32& v, const unsigned char* m, std::index_sequence<R...>)
{
    (round32<R>(v, m), ...);
}

// One compression of the chaining words h; tf holds t[0], t[1], f[0], f[1].
T_SSE41_INLINE inline void compress32(__m128i (&h)[2], __m128i tf, const unsigned char* block)
{
    const __m128i* iv = reinterpret_cast<const __m128i*>(blake2s_iv);
    rows32 v;
    v.a = h[0];
    v.b = h[1];
    v.c = _mm_loadu_si128(iv);
    v.d = _mm_xor_si128(_mm_loadu_si128(iv + 1), tf);
    rounds32(v, block, std::make_index_sequence<10>());
    h[0] = _mm_xor_si128(h[0], _mm_xor_si128(v.a, v.c));
    h[1] = _mm_xor_si128(h[1], _mm_xor_si128(v.b, v.d));
}

} // namespace

T_SSE41 void blake2b_compress_sse41(uint64_t* h, const uint64_t* tf, const unsigned char* block)
{
    __m128i* hp = reinterpret_cast<__m128i*>(h);
    __m128i hv[4] = {_mm_load_si128(hp), _mm_load_si128(hp + 1), _mm_load_si128(hp + 2),
                     _mm_load_si128(hp + 3)};
    compress64(hv, _mm_loadu_si128(reinterpret_cast<const __m128i*>(tf)),
               _mm_loadu_si128(reinterpret_cast<const __m128i*>(tf + 2)), block);
    for (int i = 0; i < 4; i++)
        _mm_store_si128(hp + i, hv[i]);
}

T_SSE41 void blake2b_blocks_sse41(uint64_t* h, uint64_t total, const unsigned char* data, size_t blocks)
{
    __m128i* hp = reinterpret_cast<__m128i*>(h);
    __m128i hv[4] = {_mm_load_si128(hp), _mm_load_si128(hp + 1), _mm_load_si128(hp + 2),
                     _mm_load_si128(hp + 3)};
    for (size_t i = 0; i < blocks; i++, data += 128) {
        total += 128;
        compress64(hv, _mm_cvtsi64_si128(static_cast<long long>(total)), _mm_setzero_si128(), data);
    }
    for (int i = 0; i < 4; i++)
        _mm_store_si128(hp + i, hv[i]);
}

T_SSE41 void blake2s_compress_sse41(uint32_t* h, const uint32_t* tf, const unsigned char* block)
{
    __m128i* hp = reinterpret_cast<__m128i*>(h);
    __m128i hv[2] = {_mm_load_si128(hp), _mm_load_si128(hp + 1)};
    compress32(hv, _mm_loadu_si128(reinterpret_cast<const __m128i*>(tf)), block);
    _mm_store_si128(hp, hv[0]);
    _mm_store_si128(hp + 1, hv[1]);
}

T_SSE41 void blake2s_blocks_sse41(uint32_t* h, uint64_t total, const unsigned char* data, size_t blocks)
{
    __m128i* hp = reinterpret_cast<__m128i*>(h);
    __m128i hv[2] = {_mm_load_si128(hp), _mm_load_si128(hp + 1)};
    for (size_t i = 0; i < blocks; i++, data += 64) {
        total += 64;
        compress32(hv, _mm_cvtsi64_si128(static_cast<long long>(total)), data);
    }
    _mm_store_si128(hp, hv[0]);
    _mm_store_si128(hp + 1, hv[1]);
}

} // namespace cppcrypto
