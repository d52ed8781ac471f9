// SHA-256 block routines for SSE2, SSSE3, AVX2 with BMI2 and the SHA extensions; built with function-level
// targets.
#include "crypto_util.h"
#include "sha2_rounds.h"
#include "sha_routines.h"

#include <immintrin.h>

#include <utility>

namespace cppcrypto {

using namespace detail;

namespace {

// The round constants with every group of four repeated twice, one group per 128-bit lane.
struct doubled_constants
{
    alignas(32) uint32_t k[128];
    constexpr doubled_constants() : k()
    {
        for (int g = 0; g < 16; g++)
            for (int j = 0; j < 4; j++)
                k[g * 8 + j] = k[g * 8 + 4 + j] = raw[g * 4 + j];
    }
    static constexpr uint32_t raw[64] = {
        0x428a2f98u, 0x71374491u, 0xb5c0fbcfu, 0xe9b5dba5u, 0x3956c25bu, 0x59f111f1u, 0x923f82a4u,
        0xab1c5ed5u, 0xd807aa98u, 0x12835b01u, 0x243185beu, 0x550c7dc3u, 0x72be5d74u, 0x80deb1feu,
        0x9bdc06a7u, 0xc19bf174u, 0xe49b69c1u, 0xefbe4786u, 0x0fc19dc6u, 0x240ca1ccu, 0x2de92c6fu,
        0x4a7484aau, 0x5cb0a9dcu, 0x76f988dau, 0x983e5152u, 0xa831c66du, 0xb00327c8u, 0xbf597fc7u,
        0xc6e00bf3u, 0xd5a79147u, 0x06ca6351u, 0x14292967u, 0x27b70a85u, 0x2e1b2138u, 0x4d2c6dfcu,
        0x53380d13u, 0x650a7354u, 0x766a0abbu, 0x81c2c92eu, 0x92722c85u, 0xa2bfe8a1u, 0xa81a664bu,
        0xc24b8b70u, 0xc76c51a3u, 0xd192e819u, 0xd6990624u, 0xf40e3585u, 0x106aa070u, 0x19a4c116u,
        0x1e376c08u, 0x2748774cu, 0x34b0bcb5u, 0x391c0cb3u, 0x4ed8aa4au, 0x5b9cca4fu, 0x682e6ff3u,
        0x748f82eeu, 0x78a5636fu, 0x84c87814u, 0x8cc70208u, 0x90befffau, 0xa4506cebu, 0xbef9a3f7u,
        0xc67178f2u};
};
constexpr doubled_constants sha256_k2;

#define S0(x) (rotr32(x, 2) ^ rotr32(x, 13) ^ rotr32(x, 22))
#define S1(x) (rotr32(x, 6) ^ rotr32(x, 11) ^ rotr32(x, 25))
// Each chain (e to the next e, a to the next a) waits only on its Sigma and two additions:
// d + h + wk + Ch is summed while Sigma1(e) is formed, and Maj(a, b, c) is added as its disjoint
// halves a & (b ^ c) and b & c, the latter ready early; this round's a ^ b is the next b ^ c.
#define RND(a, b, c, d, e, f, g, h, wk)                                                                      \
    do {                                                                                                     \
        const uint32_t hk = h + (wk) + (((f ^ g) & e) ^ g);                                                  \
        const uint32_t s1 = S1(e);                                                                           \
        const uint32_t ab = a ^ b;                                                                           \
        h = hk + (b & c) + s1;                                                                               \
        d = (d + hk) + s1;                                                                                   \
        h = (h + (a & bc)) + S0(a);                                                                          \
        bc = ab;                                                                                             \
    } while (0)
#define RND_WK(a, b, c, d, e, f, g, h, i, WK) RND(a, b, c, d, e, f, g, h, WK(i))
#define ROUNDS8(i, WK) SHA2_ROUNDS8(RND_WK, i, WK)

#define ROUNDS64(WK)                                                                                         \
    ROUNDS8(0, WK);                                                                                          \
    ROUNDS8(8, WK);                                                                                          \
    ROUNDS8(16, WK);                                                                                         \
    ROUNDS8(24, WK);                                                                                         \
    ROUNDS8(32, WK);                                                                                         \
    ROUNDS8(40, WK);                                                                                         \
    ROUNDS8(48, WK);                                                                                         \
    ROUNDS8(56, WK)

#define LOAD_STATE()                                                                                         \
    SHA2_LOAD_STATE(uint32_t);                                                                               \
    uint32_t bc = b ^ c

// ---- SSSE3: message schedule four words at a time, scalar rounds ----

#define T_SSSE3 __attribute__((target("ssse3")))

T_SSSE3 inline __m128i ror32x4(__m128i x, int n)
{
    return _mm_or_si128(_mm_srli_epi32(x, n), _mm_slli_epi32(x, 32 - n));
}

T_SSSE3 inline __m128i next4(__m128i x0, __m128i x1, __m128i x2, __m128i x3)
{
    const __m128i w15 = _mm_alignr_epi8(x1, x0, 4);
    const __m128i w7 = _mm_alignr_epi8(x3, x2, 4);
    __m128i t =
        _mm_add_epi32(_mm_add_epi32(x0, w7), _mm_xor_si128(_mm_xor_si128(ror32x4(w15, 7), ror32x4(w15, 18)),
                                                           _mm_srli_epi32(w15, 3)));
    __m128i s = _mm_shuffle_epi32(x3, 0xFE);
    s = _mm_xor_si128(_mm_xor_si128(ror32x4(s, 17), ror32x4(s, 19)), _mm_srli_epi32(s, 10));
    t = _mm_add_epi32(t, _mm_move_epi64(s));
    s = _mm_shuffle_epi32(t, 0x40);
    s = _mm_xor_si128(_mm_xor_si128(ror32x4(s, 17), ror32x4(s, 19)), _mm_srli_epi32(s, 10));
    return _mm_add_epi32(t, _mm_slli_si128(_mm_srli_si128(s, 8), 8));
}

} // namespace

T_SSSE3 void sha256_transform_ssse3(const void* data, uint32_t* state, uint64_t blocks)
{
    const __m128i mask = _mm_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const __m128i* k = reinterpret_cast<const __m128i*>(sha256_k);
    alignas(16) uint32_t wk[64];
    for (; blocks; blocks--, p += 64) {
        __m128i x0, x1, x2, x3;
#define LOAD4(j, x)                                                                                          \
    x = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + (j)*16)), mask);               \
    _mm_store_si128(reinterpret_cast<__m128i*>(wk + (j)*4), _mm_add_epi32(x, _mm_load_si128(k + (j))))
        LOAD4(0, x0);
        LOAD4(1, x1);
        LOAD4(2, x2);
        LOAD4(3, x3);
        LOAD_STATE();
        // The schedule for rounds t+16.. is computed while rounds t.. run.
#define STEP4(j, y0, y1, y2, y3)                                                                             \
    y0 = next4(y0, y1, y2, y3);                                                                              \
    _mm_store_si128(reinterpret_cast<__m128i*>(wk + (j)*4), _mm_add_epi32(y0, _mm_load_si128(k + (j))))
#define RND4S(i, a, b, c, d, e, f, g, h, j, y0, y1, y2, y3)                                                  \
    RND(a, b, c, d, e, f, g, h, wk[i]);                                                                      \
    RND(h, a, b, c, d, e, f, g, wk[i + 1]);                                                                  \
    STEP4(j, y0, y1, y2, y3);                                                                                \
    RND(g, h, a, b, c, d, e, f, wk[i + 2]);                                                                  \
    RND(f, g, h, a, b, c, d, e, wk[i + 3])
        for (int i = 0; i < 48; i += 16) {
            const int j = i / 4 + 4;
            RND4S(i, a, b, c, d, e, f, g, h, j, x0, x1, x2, x3);
            RND4S(i + 4, e, f, g, h, a, b, c, d, j + 1, x1, x2, x3, x0);
            RND4S(i + 8, a, b, c, d, e, f, g, h, j + 2, x2, x3, x0, x1);
            RND4S(i + 12, e, f, g, h, a, b, c, d, j + 3, x3, x0, x1, x2);
        }
#define WK1(i) wk[i]
        ROUNDS8(48, WK1);
        ROUNDS8(56, WK1);
        SHA2_ADD_STATE();
    }
}

// ---- SSE2: scalar rounds, vector load/add/store of the chaining words ----

__attribute__((target("sse2"))) void sha256_transform_sse2(uint32_t* state, const void* data, uint64_t length)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    do {
        __m128i s0 = _mm_load_si128(reinterpret_cast<const __m128i*>(state));
        __m128i s1 = _mm_load_si128(reinterpret_cast<const __m128i*>(state + 4));
        uint32_t w[64];
        for (int i = 0; i < 16; i += 2) {
            uint64_t v = load_le64(p + i * 4);
            v = __builtin_bswap64(v);
            w[i] = static_cast<uint32_t>(v >> 32);
            w[i + 1] = static_cast<uint32_t>(v);
        }
        for (int i = 16; i < 64; i++) {
            uint32_t x = w[i - 15], y = w[i - 2];
            w[i] = w[i - 16] + w[i - 7] + (rotr32(x, 7) ^ rotr32(x, 18) ^ (x >> 3)) +
                   (rotr32(y, 17) ^ rotr32(y, 19) ^ (y >> 10));
        }
        uint32_t a = static_cast<uint32_t>(_mm_cvtsi128_si32(s0));
        uint32_t b = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(s0, 1)));
        uint32_t c = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(s0, 2)));
        uint32_t d = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(s0, 3)));
        uint32_t e = static_cast<uint32_t>(_mm_cvtsi128_si32(s1));
        uint32_t f = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(s1, 1)));
        uint32_t g = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(s1, 2)));
        uint32_t h = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(s1, 3)));
        uint32_t bc = b ^ c;
#define WK2(i) (sha256_k[i] + w[i])
        ROUNDS64(WK2);
        s0 = _mm_add_epi32(s0, _mm_set_epi32(static_cast<int>(d), static_cast<int>(c), static_cast<int>(b),
                                             static_cast<int>(a)));
        s1 = _mm_add_epi32(s1, _mm_set_epi32(static_cast<int>(h), static_cast<int>(g), static_cast<int>(f),
                                             static_cast<int>(e)));
        _mm_store_si128(reinterpret_cast<__m128i*>(state), s0);
        _mm_store_si128(reinterpret_cast<__m128i*>(state + 4), s1);
        p += 64;
        length -= 64;
    } while (length);
}

// ---- AVX2 + BMI2: two blocks' schedules in the two lanes, scalar rounds with rorx ----

namespace {

#define T_AVX2 __attribute__((target("avx2,bmi2")))

T_AVX2 inline __m256i ror32x8(__m256i x, int n)
{
    return _mm256_or_si256(_mm256_srli_epi32(x, n), _mm256_slli_epi32(x, 32 - n));
}

// sigma1 of the words in 32-bit lanes 0 and 2 of each 128-bit lane, each given twice (w:w) in its
// 64-bit lane, where a 64-bit shift right is a 32-bit rotation: three shifts for two words.
T_AVX2 inline __m256i sigma1_doubled(__m256i ww)
{
    return _mm256_xor_si256(_mm256_xor_si256(_mm256_srli_epi32(ww, 10), _mm256_srli_epi64(ww, 17)),
                            _mm256_srli_epi64(ww, 19));
}

T_AVX2 inline __m256i next8(__m256i x0, __m256i x1, __m256i x2, __m256i x3)
{
    // Move lanes 0 and 2 to 0 and 1 (to 2 and 3 for the high mask) and zero the others.
    const __m256i low = _mm256_setr_epi8(0, 1, 2, 3, 8, 9, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 2, 3,
                                         8, 9, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i high = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 2, 3, 8, 9, 10, 11, -1, -1,
                                          -1, -1, -1, -1, -1, -1, 0, 1, 2, 3, 8, 9, 10, 11);
    const __m256i w15 = _mm256_alignr_epi8(x1, x0, 4);
    const __m256i w7 = _mm256_alignr_epi8(x3, x2, 4);
    __m256i t = _mm256_add_epi32(
        _mm256_add_epi32(x0, w7),
        _mm256_xor_si256(_mm256_xor_si256(ror32x8(w15, 7), ror32x8(w15, 18)), _mm256_srli_epi32(w15, 3)));
    // Words 16 and 17 from 14 and 15, then 18 and 19 from 16 and 17.
    t = _mm256_add_epi32(t, _mm256_shuffle_epi8(sigma1_doubled(_mm256_shuffle_epi32(x3, 0xFA)), low));
    return _mm256_add_epi32(t, _mm256_shuffle_epi8(sigma1_doubled(_mm256_shuffle_epi32(t, 0x50)), high));
}

// Words 4g..4g+3 of the block in the low lane sit at wk[8g], those of the high lane after them.
#define WKA(i) wk[((i) >> 2) * 8 + ((i)&3)]

// Step N of scheduling a pair of blocks, p1 in the low lanes and p2 in the high ones: steps 0..3
// load the message words, steps 4..15 compute the rest; each stores its words with the constants.
template <int N>
T_AVX2 inline void schedule_step(__m256i (&x)[4], const unsigned char* p1, const unsigned char* p2,
                                 uint32_t* wk)
{
    const __m256i* k = reinterpret_cast<const __m256i*>(sha256_k2.k);
    __m256i& y = x[N % 4];
    if constexpr (N < 4) {
        const __m256i mask = _mm256_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3, 12, 13, 14,
                                             15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
        y = _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p1 + N * 16)));
        y = _mm256_shuffle_epi8(
            _mm256_inserti128_si256(y, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p2 + N * 16)), 1),
            mask);
    } else {
        y = next8(y, x[(N + 1) % 4], x[(N + 2) % 4], x[(N + 3) % 4]);
    }
    _mm256_store_si256(reinterpret_cast<__m256i*>(wk + N * 8), _mm256_add_epi32(y, _mm256_load_si256(k + N)));
}

template <int... N>
T_AVX2 inline void schedule_pair(__m256i (&x)[4], const unsigned char* p1, const unsigned char* p2,
                                 uint32_t* wk, std::integer_sequence<int, N...>)
{
    (schedule_step<N>(x, p1, p2, wk), ...);
}

// The 64 rounds of one lane's block (its words every eight from wk), while steps S..S+7 of the
// next pair (n1, n2) are scheduled into next, one every eight rounds: over a pair's two blocks the
// vector work spreads over all 128 rounds, beside the scalar chain.
template <int S>
T_AVX2 inline void lane_rounds(uint32_t* state, const uint32_t* wk, __m256i (&x)[4], const unsigned char* n1,
                               const unsigned char* n2, uint32_t* next)
{
#define ROUNDS8S(i, n)                                                                                       \
    ROUNDS8(i, WKA);                                                                                         \
    schedule_step<S + (n)>(x, n1, n2, next)
    LOAD_STATE();
    ROUNDS8S(0, 0);
    ROUNDS8S(8, 1);
    ROUNDS8S(16, 2);
    ROUNDS8S(24, 3);
    ROUNDS8S(32, 4);
    ROUNDS8S(40, 5);
    ROUNDS8S(48, 6);
    ROUNDS8S(56, 7);
    SHA2_ADD_STATE();
}

} // namespace

T_AVX2 void sha256_transform_avx2(const void* data, uint32_t* state, uint64_t blocks)
{
    if (!blocks)
        return;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    alignas(32) uint32_t words[2][128];
    __m256i x[4];
    // A lone block is scheduled in both lanes and only the low lane's rounds run.
    schedule_pair(x, p, blocks >= 2 ? p + 64 : p, words[0], std::make_integer_sequence<int, 16>());
    int cur = 0;
    for (; blocks >= 2; blocks -= 2, p += 128, cur ^= 1) {
        // After the last pair, the lone block or, with none, the same pair once more.
        const unsigned char* n1 = blocks >= 3 ? p + 128 : p;
        const unsigned char* n2 = blocks >= 4 ? p + 192 : n1;
        lane_rounds<0>(state, words[cur], x, n1, n2, words[cur ^ 1]);
        lane_rounds<8>(state, words[cur] + 4, x, n1, n2, words[cur ^ 1]);
    }
    if (blocks) {
        const uint32_t* wk = words[cur];
        LOAD_STATE();
        ROUNDS64(WKA);
        SHA2_ADD_STATE();
    }
}

// ---- SHA extensions: two rounds per instruction, the schedule in four registers ----

namespace {

#define T_SHA __attribute__((target("sha,sse4.1")))
#define T_SHA_INLINE __attribute__((target("sha,sse4.1"), always_inline))

// Rounds 4g..4g+3 with the words of group g in m[g % 4]; groups g+1 and g+3 are finished and
// begun here, so that each schedule instruction has a round pair to hide behind.
template <int G> T_SHA_INLINE inline void sha256_group(__m128i& abef, __m128i& cdgh, __m128i (&m)[4])
{
    const __m128i* k = reinterpret_cast<const __m128i*>(sha256_k);
    __m128i& w = m[G % 4];
    __m128i wk = _mm_add_epi32(w, _mm_load_si128(k + G));
    cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);
    if constexpr (G >= 3 && G <= 14) {
        __m128i& next = m[(G + 1) % 4];
        next = _mm_sha256msg2_epu32(_mm_add_epi32(next, _mm_alignr_epi8(w, m[(G + 3) % 4], 4)), w);
    }
    abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(wk, 0x0E));
    if constexpr (G >= 1 && G <= 12) {
        __m128i& prev = m[(G + 3) % 4];
        prev = _mm_sha256msg1_epu32(prev, w);
    }
}

template <int... G>
T_SHA_INLINE inline void sha256_groups(__m128i& abef, __m128i& cdgh, __m128i (&m)[4],
                                       std::integer_sequence<int, G...>)
{
    (sha256_group<G>(abef, cdgh, m), ...);
}

} // namespace

T_SHA void sha256_transform_shani(const void* data, uint32_t* state, uint64_t blocks)
{
    const __m128i mask = _mm_set_epi64x(0x0c0d0e0f08090a0bll, 0x0405060700010203ll);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    // The instructions keep the words as (a, b, e, f) and (c, d, g, h), highest lane first.
    const __m128i dcba = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0xB1);
    const __m128i efgh =
        _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4)), 0x1B);
    __m128i abef = _mm_alignr_epi8(dcba, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, dcba, 0xF0);
    for (; blocks; blocks--, p += 64) {
        const __m128i abef0 = abef, cdgh0 = cdgh;
        __m128i m[4];
        for (int i = 0; i < 4; i++)
            m[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i * 16)), mask);
        sha256_groups(abef, cdgh, m, std::make_integer_sequence<int, 16>());
        abef = _mm_add_epi32(abef, abef0);
        cdgh = _mm_add_epi32(cdgh, cdgh0);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}

} // namespace cppcrypto
