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
#define RND(a, b, c, d, e, f, g, h, wki)                                                                     \
    do {                                                                                                     \
        uint64_t t1 = h + (wki) + (((f ^ g) & e) ^ g) + S1(e);                                               \
        const uint64_t ab = a ^ b;                                                                           \
        d += t1;                                                                                             \
        h = t1 + ((ab & bc) ^ b) + S0(a);                                                                    \
        bc = ab;                                                                                             \
    } while (0)
// The AVX2 routine's round, written out in the 24 instructions that need no copy but of f (for
// Ch) and of a (for a ^ b, kept as the next round's b ^ c in bc). Compiled from C it took 26 to 28,
// with copies and additions regrouped into a longer chain, which costs most when the core's other
// thread competes for its ALUs.
__attribute__((always_inline)) inline void round_rorx(uint64_t a, uint64_t b, uint64_t& d, uint64_t e,
                                                      uint64_t f, uint64_t g, uint64_t& h, uint64_t& bc,
                                                      const uint64_t& wk)
{
    uint64_t t0, t1, ab;
    __asm__("add %[wk], %[h]\n\t"
            "mov %[f], %[t0]\n\t"
            "xor %[g], %[t0]\n\t"
            "and %[e], %[t0]\n\t"
            "xor %[g], %[t0]\n\t"
            "add %[t0], %[h]\n\t"
            "rorx $14, %[e], %[t0]\n\t"
            "rorx $18, %[e], %[t1]\n\t"
            "xor %[t1], %[t0]\n\t"
            "rorx $41, %[e], %[t1]\n\t"
            "xor %[t1], %[t0]\n\t"
            "add %[t0], %[h]\n\t"
            "add %[h], %[d]\n\t"
            "mov %[a], %[ab]\n\t"
            "xor %[b], %[ab]\n\t"
            "and %[ab], %[bc]\n\t"
            "xor %[b], %[bc]\n\t"
            "add %[bc], %[h]\n\t"
            "rorx $28, %[a], %[t0]\n\t"
            "rorx $34, %[a], %[t1]\n\t"
            "xor %[t1], %[t0]\n\t"
            "rorx $39, %[a], %[t1]\n\t"
            "xor %[t1], %[t0]\n\t"
            "add %[t0], %[h]"
            : [h] "+&r"(h), [d] "+&r"(d), [bc] "+&r"(bc), [t0] "=&r"(t0), [t1] "=&r"(t1), [ab] "=&r"(ab)
            : [wk] "m"(wk), [a] "r"(a), [b] "r"(b), [e] "r"(e), [f] "r"(f), [g] "r"(g)
            : "cc");
    bc = ab;
}
#define RND_RORX(a, b, c, d, e, f, g, h, wki) round_rorx(a, b, d, e, f, g, h, bc, wki)
#define RND_WK(a, b, c, d, e, f, g, h, i, WK, R) R(a, b, c, d, e, f, g, h, WK(i))
#define ROUNDS8(i, WK, R) SHA2_ROUNDS8(RND_WK, i, WK, R)
#define WK1(i) wk[i]
// Rounds i..i+15, with two schedule words computed after every second round by
// R2(round, names of the first round, of the second, schedule pair, its five source pairs), from
// pair j on; the eight pairs rotate through fixed names so that they stay in registers.
#define ROUNDS16_SCHEDULED(R2, i, j)                                                                         \
    R2(i, a, b, c, d, e, f, g, h, h, a, b, c, d, e, f, g, j, x0, x1, x4, x5, x7);                            \
    R2((i) + 2, g, h, a, b, c, d, e, f, f, g, h, a, b, c, d, e, (j) + 1, x1, x2, x5, x6, x0);                \
    R2((i) + 4, e, f, g, h, a, b, c, d, d, e, f, g, h, a, b, c, (j) + 2, x2, x3, x6, x7, x1);                \
    R2((i) + 6, c, d, e, f, g, h, a, b, b, c, d, e, f, g, h, a, (j) + 3, x3, x4, x7, x0, x2);                \
    R2((i) + 8, a, b, c, d, e, f, g, h, h, a, b, c, d, e, f, g, (j) + 4, x4, x5, x0, x1, x3);                \
    R2((i) + 10, g, h, a, b, c, d, e, f, f, g, h, a, b, c, d, e, (j) + 5, x5, x6, x1, x2, x4);               \
    R2((i) + 12, e, f, g, h, a, b, c, d, d, e, f, g, h, a, b, c, (j) + 6, x6, x7, x2, x3, x5);               \
    R2((i) + 14, c, d, e, f, g, h, a, b, b, c, d, e, f, g, h, a, (j) + 7, x7, x0, x3, x4, x6)
// Rounds 0..63 with the schedule of words 16..79.
#define ROUNDS64_SCHEDULED(R2)                                                                               \
    for (int i = 0; i < 64; i += 16) {                                                                       \
        const int j = i / 2 + 8;                                                                             \
        ROUNDS16_SCHEDULED(R2, i, j);                                                                        \
    }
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
#define STEP2(j, a, b, e, f, h)                                                                              \
    a = next2(a, b, e, f, h);                                                                                \
    _mm_store_si128(reinterpret_cast<__m128i*>(wk + (j)*2), _mm_add_epi64(a, _mm_load_si128(k + (j))))
#define RND2S(i, a1, b1, c1, d1, e1, f1, g1, h1, a2, b2, c2, d2, e2, f2, g2, h2, j, xa, xb, xe, xf, xh)      \
    RND(a1, b1, c1, d1, e1, f1, g1, h1, wk[i]);                                                              \
    STEP2(j, xa, xb, xe, xf, xh);                                                                            \
    RND(a2, b2, c2, d2, e2, f2, g2, h2, wk[i + 1])
    ROUNDS64_SCHEDULED(RND2S);
    ROUNDS8(64, WK1, RND);
    ROUNDS8(72, WK1, RND);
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

// ---- AVX2 + BMI2: two blocks' schedules in the two lanes, scalar rounds with rorx ----

namespace {

#define T_AVX2 __attribute__((target("avx2,bmi2")))

// Two rounds and, threaded through them, the schedule of two more words of both blocks: W[t..t+1]
// into x0 from the sixteen words before them, held as pairs x0 (oldest) to x7, as next2 does for
// one block; the words with the constants k go to out. Written as one statement so that every
// vector instruction sits between two or three of the rounds': compiled from C, the compiler
// gathered them into runs between rounds, and the rounds' chains waited behind them for issue
// slots. The rounds are round_rorx's; the second one's b ^ c is the first one's a ^ b, so the
// registers of bc and ab swap roles.
T_AVX2 __attribute__((always_inline)) inline void
rounds2_step(uint64_t a, uint64_t b, uint64_t& c, uint64_t& d, uint64_t e, uint64_t f, uint64_t& g,
             uint64_t& h, uint64_t& bc, const uint64_t& wk0, const uint64_t& wk1, __m256i& x0, __m256i x1,
             __m256i x4, __m256i x5, __m256i x7, const __m256i& k, __m256i& out)
{
    uint64_t t0, t1, ab;
    __m256i v0, v1, v2;
    __asm__("add %[wk0], %[h]\n\t"
            "mov %[f], %[t0]\n\t"
            "vpalignr $8, %[x0], %[x1], %[v0]\n\t"
            "xor %[g], %[t0]\n\t"
            "and %[e], %[t0]\n\t"
            "vpalignr $8, %[x4], %[x5], %[v1]\n\t"
            "xor %[g], %[t0]\n\t"
            "add %[t0], %[h]\n\t"
            "vpaddq %[v1], %[x0], %[x0]\n\t"
            "rorx $14, %[e], %[t0]\n\t"
            "rorx $18, %[e], %[t1]\n\t"
            "vpsrlq $1, %[v0], %[v1]\n\t"
            "xor %[t1], %[t0]\n\t"
            "rorx $41, %[e], %[t1]\n\t"
            "vpsllq $63, %[v0], %[v2]\n\t"
            "xor %[t1], %[t0]\n\t"
            "add %[t0], %[h]\n\t"
            "vpxor %[v1], %[v2], %[v2]\n\t"
            "add %[h], %[d]\n\t"
            "mov %[a], %[ab]\n\t"
            "vpsrlq $8, %[v0], %[v1]\n\t"
            "xor %[b], %[ab]\n\t"
            "vpxor %[v1], %[v2], %[v2]\n\t"
            "and %[ab], %[bc]\n\t"
            "vpsllq $56, %[v0], %[v1]\n\t"
            "vpxor %[v1], %[v2], %[v2]\n\t"
            "xor %[b], %[bc]\n\t"
            "add %[bc], %[h]\n\t"
            "vpsrlq $7, %[v0], %[v1]\n\t"
            "rorx $28, %[a], %[t0]\n\t"
            "rorx $34, %[a], %[t1]\n\t"
            "vpxor %[v1], %[v2], %[v2]\n\t"
            "xor %[t1], %[t0]\n\t"
            "rorx $39, %[a], %[t1]\n\t"
            "vpaddq %[v2], %[x0], %[x0]\n\t"
            "xor %[t1], %[t0]\n\t"
            "add %[t0], %[h]\n\t"
            // Second round: a..h are h, a, b, c, d, e, f, g; bc is in ab and a ^ b goes to bc.
            "add %[wk1], %[g]\n\t"
            "vpsrlq $6, %[x7], %[v0]\n\t"
            "mov %[e], %[t0]\n\t"
            "xor %[f], %[t0]\n\t"
            "vpsrlq $19, %[x7], %[v1]\n\t"
            "and %[d], %[t0]\n\t"
            "xor %[f], %[t0]\n\t"
            "vpxor %[v1], %[v0], %[v0]\n\t"
            "add %[t0], %[g]\n\t"
            "rorx $14, %[d], %[t0]\n\t"
            "vpsllq $45, %[x7], %[v1]\n\t"
            "rorx $18, %[d], %[t1]\n\t"
            "xor %[t1], %[t0]\n\t"
            "vpxor %[v1], %[v0], %[v0]\n\t"
            "rorx $41, %[d], %[t1]\n\t"
            "xor %[t1], %[t0]\n\t"
            "vpsrlq $61, %[x7], %[v1]\n\t"
            "add %[t0], %[g]\n\t"
            "add %[g], %[c]\n\t"
            "vpxor %[v1], %[v0], %[v0]\n\t"
            "mov %[h], %[bc]\n\t"
            "xor %[a], %[bc]\n\t"
            "vpsllq $3, %[x7], %[v1]\n\t"
            "and %[bc], %[ab]\n\t"
            "xor %[a], %[ab]\n\t"
            "vpxor %[v1], %[v0], %[v0]\n\t"
            "add %[ab], %[g]\n\t"
            "rorx $28, %[h], %[t0]\n\t"
            "vpaddq %[v0], %[x0], %[x0]\n\t"
            "rorx $34, %[h], %[t1]\n\t"
            "xor %[t1], %[t0]\n\t"
            "vpaddq %[k], %[x0], %[v0]\n\t"
            "rorx $39, %[h], %[t1]\n\t"
            "xor %[t1], %[t0]\n\t"
            "vmovdqa %[v0], %[out]\n\t"
            "add %[t0], %[g]"
            : [h] "+&r"(h), [d] "+&r"(d), [g] "+&r"(g), [c] "+&r"(c), [bc] "+&r"(bc), [t0] "=&r"(t0),
              [t1] "=&r"(t1), [ab] "=&r"(ab), [x0] "+&x"(x0), [v0] "=&x"(v0), [v1] "=&x"(v1), [v2] "=&x"(v2),
              [out] "=m"(out)
            : [wk0] "m"(wk0), [wk1] "m"(wk1), [a] "r"(a), [b] "r"(b), [e] "r"(e), [f] "r"(f), [x1] "x"(x1),
              [x4] "x"(x4), [x5] "x"(x5), [x7] "x"(x7), [k] "m"(k)
            : "cc");
}

// Words 2j and 2j+1 of the first block sit at w[4j], those of the second block after them.
#define WK2A(i) w[((i) >> 1) * 4 + ((i)&1)]
#define WK2B(i) w[((i) >> 1) * 4 + 2 + ((i)&1)]

// Schedules the block at p1 in the low lane and the one at p2 in the high lane while running the
// rounds of the first; the second block's rounds then read the high lanes with no vector work.
// Sixteen rounds to a loop pass, their words at fixed offsets from a pointer that steps: unrolled
// further, the routine outgrows the processor's decoded-instruction cache and its speed comes to
// depend on where the linker puts it (half speed at some addresses). wk holds the doubled constants
// from wk[160]. Not instrumented by the sanitizers: their checks hold each memory operand's address
// in a register of its own, and the rounds' statement, which takes twelve, has none to spare (GCC
// refuses it as impossible constraints).
T_AVX2 __attribute__((no_sanitize("address", "undefined"))) inline void
two_blocks(const unsigned char* p1, const unsigned char* p2, uint64_t* state, uint64_t* wk)
{
    const __m256i mask = _mm256_set_epi8(8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                         12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7);
    __m256i x0, x1, x2, x3, x4, x5, x6, x7;
#define LOAD2X2(j, x)                                                                                        \
    x = _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p1 + (j)*16)));              \
    x = _mm256_shuffle_epi8(                                                                                 \
        _mm256_inserti128_si256(x, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p2 + (j)*16)), 1),       \
        mask);                                                                                               \
    _mm256_store_si256(                                                                                      \
        reinterpret_cast<__m256i*>(wk + (j)*4),                                                              \
        _mm256_add_epi64(x, _mm256_load_si256(reinterpret_cast<const __m256i*>(wk + 160 + (j)*4))))
    LOAD2X2(0, x0);
    LOAD2X2(1, x1);
    LOAD2X2(2, x2);
    LOAD2X2(3, x3);
    LOAD2X2(4, x4);
    LOAD2X2(5, x5);
    LOAD2X2(6, x6);
    LOAD2X2(7, x7);
    {
        LOAD_STATE();
        // Each pass's rounds read w[0..31] and its steps store the words sixteen rounds on, from
        // w[32], with the constants from w[192].
        uint64_t* w = wk;
#define RND2X2(i, a1, b1, c1, d1, e1, f1, g1, h1, a2, b2, c2, d2, e2, f2, g2, h2, j, xa, xb, xe, xf, xh)     \
    rounds2_step(a1, b1, c1, d1, e1, f1, g1, h1, bc, WK2A(i), WK2A((i) + 1), xa, xb, xe, xf, xh,             \
                 *reinterpret_cast<const __m256i*>(w + 192 + (j)*4),                                         \
                 *reinterpret_cast<__m256i*>(w + 32 + (j)*4))
        for (int pass = 0; pass < 4; pass++, w += 32) {
            ROUNDS16_SCHEDULED(RND2X2, 0, 0);
        }
        ROUNDS8(0, WK2A, RND_RORX);
        ROUNDS8(8, WK2A, RND_RORX);
        SHA2_ADD_STATE();
    }
    if (p2 != p1) {
        LOAD_STATE();
        const uint64_t* w = wk;
        for (int pass = 0; pass < 5; pass++, w += 32) {
            ROUNDS8(0, WK2B, RND_RORX);
            ROUNDS8(8, WK2B, RND_RORX);
        }
        SHA2_ADD_STATE();
    }
}

} // namespace

T_AVX2 void sha512_transform_avx2(const void* data, uint64_t* state, uint64_t blocks)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    // The schedule words, then the constants with every pair in both lanes at a fixed distance
    // from them, so that one pointer reaches both and the rounds keep every other register.
    alignas(32) uint64_t wk[320];
    const __m128i* k = reinterpret_cast<const __m128i*>(sha512_k);
    for (int j = 0; j < 40; j++)
        _mm256_store_si256(reinterpret_cast<__m256i*>(wk + 160 + j * 4),
                           _mm256_broadcastsi128_si256(_mm_load_si128(k + j)));
    for (; blocks >= 2; blocks -= 2, p += 256)
        two_blocks(p, p + 128, state, wk);
    if (blocks)
        two_blocks(p, p, state, wk);
}

} // namespace cppcrypto
