// SHA-1 block routines: SSSE3, reached through a dispatch pointer resolved on its first call, AVX2
// with BMI2, and the SHA extensions.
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

// Each round constant eight times: four words of a lane, in both lanes of the AVX2 routine.
alignas(32) const uint32_t sha1_k8[32] = {
    0x5a827999u, 0x5a827999u, 0x5a827999u, 0x5a827999u, 0x5a827999u, 0x5a827999u, 0x5a827999u, 0x5a827999u,
    0x6ed9eba1u, 0x6ed9eba1u, 0x6ed9eba1u, 0x6ed9eba1u, 0x6ed9eba1u, 0x6ed9eba1u, 0x6ed9eba1u, 0x6ed9eba1u,
    0x8f1bbcdcu, 0x8f1bbcdcu, 0x8f1bbcdcu, 0x8f1bbcdcu, 0x8f1bbcdcu, 0x8f1bbcdcu, 0x8f1bbcdcu, 0x8f1bbcdcu,
    0xca62c1d6u, 0xca62c1d6u, 0xca62c1d6u, 0xca62c1d6u, 0xca62c1d6u, 0xca62c1d6u, 0xca62c1d6u, 0xca62c1d6u};

// A round: e takes the sum, b its rotation; f is the round function of b, c and d, w the word with
// its constant. Five rounds rename the variables back to where they started.
#define R(a, b, c, d, e, f, w)                                                                               \
    e += rotl32(a, 5) + (f) + (w);                                                                           \
    b = rotl32(b, 30)
#define F1(b, c, d) ((((c) ^ (d)) & (b)) ^ (d))
#define F2(b, c, d) ((b) ^ (c) ^ (d))
#define F3(b, c, d) (((b) & (c)) + (((b) ^ (c)) & (d)))
// Rounds i..i+4 with their words WK(i)..; the schedule steps STEPS run between them.
#define R5(F, WK, i, STEPS)                                                                                  \
    R(a, b, c, d, e, F(b, c, d), WK(i));                                                                     \
    R(e, a, b, c, d, F(a, b, c), WK(i + 1));                                                                 \
    STEPS;                                                                                                   \
    R(d, e, a, b, c, F(e, a, b), WK(i + 2));                                                                 \
    R(c, d, e, a, b, F(d, e, a), WK(i + 3));                                                                 \
    R(b, c, d, e, a, F(c, d, e), WK(i + 4))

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
    const __m128i* k = reinterpret_cast<const __m128i*>(sha1_k8);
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
    store_wk(wk + G * 4, _mm_add_epi32(w[G], _mm_load_si128(k + G / 5 * 2)));
}

T_SSSE3 void sha1_ssse3_impl(uint32_t* state, const void* data, uint64_t blocks)
{
    const __m128i mask = _mm_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const __m128i* k = reinterpret_cast<const __m128i*>(sha1_k8);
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
        // The schedule steps run between the rounds, well ahead of the rounds that use them.
#define WK1(i) wk[i]
#define S(g) sha1_step<g>(w, wk)
        R5(F1, WK1, 0, S(4); S(5));
        R5(F1, WK1, 5, S(6); S(7));
        R5(F1, WK1, 10, S(8); S(9));
        R5(F1, WK1, 15, S(10));
        R5(F2, WK1, 20, S(11));
        R5(F2, WK1, 25, S(12));
        R5(F2, WK1, 30, S(13));
        R5(F2, WK1, 35, S(14));
        R5(F3, WK1, 40, S(15));
        R5(F3, WK1, 45, S(16));
        R5(F3, WK1, 50, S(17));
        R5(F3, WK1, 55, S(18));
        R5(F2, WK1, 60, S(19));
        R5(F2, WK1, 65, LOAD_NEXT(0));
        R5(F2, WK1, 70, LOAD_NEXT(1));
        R5(F2, WK1, 75, LOAD_NEXT(2); LOAD_NEXT(3));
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

// ---- AVX2 + BMI2: two blocks' schedules in the two lanes, scalar rounds with rorx ----

#define T_AVX2 __attribute__((target("avx2,bmi2")))

T_AVX2 inline __m256i rol32x8(__m256i x, int n)
{
    return _mm256_or_si256(_mm256_slli_epi32(x, n), _mm256_srli_epi32(x, 32 - n));
}

// Step N of scheduling a pair of blocks, p1 in the low lanes and p2 in the high ones: steps 0..3
// load the message words, the others compute words 4N..4N+3 of both blocks as sha1_step does, from
// the last eight steps' words in w; each stores its words with the constant added at wk[8N].
template <int N>
T_AVX2 inline void sha1_pair_step(__m256i (&w)[8], const unsigned char* p1, const unsigned char* p2,
                                  uint32_t* wk)
{
    const __m256i* k = reinterpret_cast<const __m256i*>(sha1_k8);
    __m256i& y = w[N % 8];
    if constexpr (N < 4) {
        const __m256i mask = _mm256_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3, 12, 13, 14,
                                             15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
        y = _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p1 + N * 16)));
        y = _mm256_shuffle_epi8(
            _mm256_inserti128_si256(y, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p2 + N * 16)), 1),
            mask);
    } else if constexpr (N < 8) {
        const __m256i& w4 = w[(N - 4) % 8];
        __m256i t = _mm256_xor_si256(_mm256_xor_si256(w4, _mm256_alignr_epi8(w[(N - 3) % 8], w4, 8)),
                                     _mm256_xor_si256(w[(N - 2) % 8], _mm256_srli_si256(w[(N - 1) % 8], 4)));
        t = rol32x8(t, 1);
        y = _mm256_xor_si256(t, rol32x8(_mm256_slli_si256(t, 12), 1));
    } else {
        const __m256i t = _mm256_xor_si256(
            _mm256_xor_si256(_mm256_alignr_epi8(w[(N - 1) % 8], w[(N - 2) % 8], 8), w[(N - 4) % 8]),
            _mm256_xor_si256(w[(N - 7) % 8], y));
        y = rol32x8(t, 2);
    }
    _mm256_store_si256(reinterpret_cast<__m256i*>(wk + N * 8),
                       _mm256_add_epi32(y, _mm256_load_si256(k + N / 5)));
}

template <int... N>
T_AVX2 inline void sha1_schedule_pair(__m256i (&w)[8], const unsigned char* p1, const unsigned char* p2,
                                      uint32_t* wk, std::integer_sequence<int, N...>)
{
    (sha1_pair_step<N>(w, p1, p2, wk), ...);
}

// Words 4g..4g+3 of the block in the low lane sit at wk[8g], those of the high lane after them.
#define WKA(i) wk[((i) >> 2) * 8 + ((i)&3)]

// The 80 rounds of one lane's block (its words every eight from wk), while steps S..S+9 of the
// next pair (n1, n2) are scheduled into next, spread over the groups of five rounds: over a pair's
// two blocks the vector work runs beside all 160 rounds. With S negative, nothing is scheduled.
template <int S>
T_AVX2 inline void sha1_lane_rounds(uint32_t* state, const uint32_t* wk, __m256i (&w)[8],
                                    const unsigned char* n1, const unsigned char* n2, uint32_t* next)
{
#define P(n)                                                                                                 \
    if constexpr (S >= 0)                                                                                    \
    sha1_pair_step<S + (n)>(w, n1, n2, next)
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    R5(F1, WKA, 0, P(0));
    R5(F1, WKA, 5, P(1));
    R5(F1, WKA, 10, );
    R5(F1, WKA, 15, P(2));
    R5(F2, WKA, 20, P(3));
    R5(F2, WKA, 25, );
    R5(F2, WKA, 30, P(4));
    R5(F2, WKA, 35, );
    R5(F3, WKA, 40, P(5));
    R5(F3, WKA, 45, P(6));
    R5(F3, WKA, 50, );
    R5(F3, WKA, 55, P(7));
    R5(F2, WKA, 60, P(8));
    R5(F2, WKA, 65, );
    R5(F2, WKA, 70, P(9));
    R5(F2, WKA, 75, );
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

} // namespace

T_AVX2 void sha1_transform_avx2(uint32_t* state, const void* data, uint64_t blocks)
{
    if (!blocks)
        return;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    alignas(32) uint32_t words[2][160];
    __m256i w[8];
    // A lone block is scheduled in both lanes and only the low lane's rounds run.
    sha1_schedule_pair(w, p, blocks >= 2 ? p + 64 : p, words[0], std::make_integer_sequence<int, 20>());
    int cur = 0;
    for (; blocks >= 2; blocks -= 2, p += 128, cur ^= 1) {
        if (blocks >= 3) {
            // The next pair, or the last lone block in both lanes.
            const unsigned char* n1 = p + 128;
            const unsigned char* n2 = blocks >= 4 ? p + 192 : n1;
            sha1_lane_rounds<0>(state, words[cur], w, n1, n2, words[cur ^ 1]);
            sha1_lane_rounds<10>(state, words[cur] + 4, w, n1, n2, words[cur ^ 1]);
        } else {
            sha1_lane_rounds<-1>(state, words[cur], w, nullptr, nullptr, nullptr);
            sha1_lane_rounds<-1>(state, words[cur] + 4, w, nullptr, nullptr, nullptr);
        }
    }
    if (blocks)
        sha1_lane_rounds<-1>(state, words[cur], w, nullptr, nullptr, nullptr);
}

namespace {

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
