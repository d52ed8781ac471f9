// BLAKE2 past 4 GiB of input: the block runs against a plain compression written from RFC 7693
// here, with the byte counter preset just below 2^32 (BLAKE2s' high counter word), so no test
// has to hash gigabytes to reach it.
#include "blake2.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

using namespace cppcrypto;

namespace {

// Rotates right within the width of W. The count must lie strictly between 0 and that width, since
// a count of 0 would shift left by the full width, which is undefined. The constants passed in
// this file, 7 to 63, meet that for their word size. With 32-bit words, 1 rotated by 7 gives
// 0x02000000.
template <class W> W rotr(W x, int n)
{
    return static_cast<W>((x >> n) | (x << (sizeof(W) * 8 - n)));
}

// RFC 7693 section 3.2, for either word size: rotations (32, 24, 16, 63) or (16, 12, 8, 7).
template <class W>
void plainCompress(W* h, const W* tf, const unsigned char* block, const W* iv, int rounds,
                   const int (&rot)[4])
{
    W m[16], v[16];
    // The size of m follows W, so this reads 64 bytes for 32-bit words and 128 for 64-bit words,
    // and the caller must provide that many.
    std::memcpy(m, block, sizeof m); // little-endian host
    for (int i = 0; i < 8; ++i) {
        v[i] = h[i];
        v[i + 8] = iv[i];
    }
    // tf holds the byte counter in its low and high words, then the two finalization flags. The
    // counter must already include the bytes of this block.
    v[12] ^= tf[0];
    v[13] ^= tf[1];
    v[14] ^= tf[2];
    v[15] ^= tf[3];
    // Each line needs the result of the one before it, so the order is fixed. W is unsigned, and
    // the additions wrap at the word size as the algorithm requires.
    auto g = [&](int a, int b, int c, int d, W x, W y) {
        v[a] = v[a] + v[b] + x;
        v[d] = rotr<W>(v[d] ^ v[a], rot[0]);
        v[c] = v[c] + v[d];
        v[b] = rotr<W>(v[b] ^ v[c], rot[1]);
        v[a] = v[a] + v[b] + y;
        v[d] = rotr<W>(v[d] ^ v[a], rot[2]);
        v[c] = v[c] + v[d];
        v[b] = rotr<W>(v[b] ^ v[c], rot[3]);
    };
    static const unsigned char sigma[10][16] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                                {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
                                                {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4},
                                                {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
                                                {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13},
                                                {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
                                                {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11},
                                                {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
                                                {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5},
                                                {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0}};
    for (int r = 0; r < rounds; ++r) {
        // BLAKE2b runs 12 rounds over ten rows, so rounds 10 and 11 take rows 0 and 1 again.
        const unsigned char* s = sigma[r % 10];
        g(0, 4, 8, 12, m[s[0]], m[s[1]]);
        g(1, 5, 9, 13, m[s[2]], m[s[3]]);
        g(2, 6, 10, 14, m[s[4]], m[s[5]]);
        g(3, 7, 11, 15, m[s[6]], m[s[7]]);
        // The first four calls mix the columns of the 4x4 state and these four its diagonals.
        // Calls within a group touch separate words, but the columns must be finished first.
        g(0, 5, 10, 15, m[s[8]], m[s[9]]);
        g(1, 6, 11, 12, m[s[10]], m[s[11]]);
        g(2, 7, 8, 13, m[s[12]], m[s[13]]);
        g(3, 4, 9, 14, m[s[14]], m[s[15]]);
    }
    // Folding both halves back into h makes it the chaining value, so consecutive calls on the
    // same h process a longer message.
    for (int i = 0; i < 8; ++i)
        h[i] ^= v[i] ^ v[i + 8];
}

const uint64_t ivB[8] = {0x6a09e667f3bcc908ULL, 0xbb67ae8584caa73bULL, 0x3c6ef372fe94f82bULL,
                         0xa54ff53a5f1d36f1ULL, 0x510e527fade682d1ULL, 0x9b05688c2b3e6c1fULL,
                         0x1f83d9abfb41bd6bULL, 0x5be0cd19137e2179ULL};
// These words are the upper halves of those in ivB.
const uint32_t ivS[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

} // namespace

// The routines that compress runs of whole input blocks: each block counts its own bytes, so a
// run that starts just below 4 GiB carries into BLAKE2s' high counter word halfway through.
TEST(Blake2Blocks, RunsCountEachBlockLikeSingleCompressions)
{
    // The fixed seed repeats the same bytes on every run. 384 bytes make three BLAKE2b blocks or
    // six BLAKE2s blocks.
    std::mt19937 random(7);
    std::array<unsigned char, 3 * 128> data{};
    for (auto& b : data)
        b = static_cast<unsigned char>(random());
    for (const uint64_t start : {uint64_t(0), uint64_t(0xffffff80)}) {
        uint64_t plainB[8];
        uint32_t plainS[8];
        for (int i = 0; i < 8; ++i) {
            // The first state word takes the parameters: digest length in the low byte (0x40 is 64
            // bytes, 0x20 is 32), no key, fanout 1 and depth 1.
            plainB[i] = ivB[i] ^ (i == 0 ? 0x01010040ULL : 0);
            plainS[i] = ivS[i] ^ (i == 0 ? 0x01010020U : 0U);
        }
        for (int k = 0; k < 3; ++k) {
            const uint64_t t = start + 128 * (k + 1);
            const uint64_t tfB[4] = {t, 0, 0, 0};
            plainCompress<uint64_t>(plainB, tfB, data.data() + 128 * k, ivB, 12, {32, 24, 16, 63});
        }
        for (int k = 0; k < 6; ++k) {
            const uint64_t t = start + 64 * (k + 1);
            // From start 0xffffff80 the first block gives t = 0xffffffc0. The second gives
            // 0x100000000, so the low word becomes 0 and the high word 1.
            const uint32_t tfS[4] = {static_cast<uint32_t>(t), static_cast<uint32_t>(t >> 32), 0, 0};
            plainCompress<uint32_t>(plainS, tfS, data.data() + 64 * k, ivS, 10, {16, 12, 8, 7});
        }
        alignas(16) uint64_t hb[8];
        alignas(16) uint32_t hs[8];
        for (int i = 0; i < 8; ++i) {
            hb[i] = ivB[i] ^ (i == 0 ? 0x01010040ULL : 0);
            hs[i] = ivS[i] ^ (i == 0 ? 0x01010020U : 0U);
        }
        // The routines take the count of bytes before the run and add each block themselves, while
        // the plain loops above pass the count after each block.
        blake2b_blocks_portable(hb, start, data.data(), 3);
        blake2s_blocks_portable(hs, start, data.data(), 6);
        EXPECT_EQ(0, std::memcmp(hb, plainB, sizeof hb)) << "blake2b from " << start;
        EXPECT_EQ(0, std::memcmp(hs, plainS, sizeof hs)) << "blake2s from " << start;
    }
}

// The plain compression itself: RFC 7693's BLAKE2s-256 of "abc", one last block of 3 bytes.
TEST(Blake2PlainCompression, GivesThePublishedDigest)
{
    unsigned char block[64] = {'a', 'b', 'c'};
    uint32_t h[8];
    for (int i = 0; i < 8; ++i)
        h[i] = ivS[i] ^ (i == 0 ? 0x01010020U : 0U);
    // The counter is 3, the message length without the zero padding, and the all-ones word marks
    // the last block.
    const uint32_t tf[4] = {3, 0, ~0U, 0};
    plainCompress<uint32_t>(h, tf, block, ivS, 10, {16, 12, 8, 7});
    const unsigned char expected[32] = {0x50, 0x8C, 0x5E, 0x8C, 0x32, 0x7C, 0x14, 0xE2, 0xE1, 0xA7, 0x2B,
                                        0xA3, 0x4E, 0xEB, 0x45, 0x2F, 0x37, 0x45, 0x8B, 0x20, 0x9E, 0xD6,
                                        0x3A, 0x29, 0x4D, 0x99, 0x9B, 0x4C, 0x86, 0x67, 0x59, 0x82};
    EXPECT_EQ(0, std::memcmp(h, expected, 32));
}
