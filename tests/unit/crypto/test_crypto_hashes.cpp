// SHA-1, SHA-2, MD5 and BLAKE2: published vectors and OpenSSL's digests under every feature record.
#include "blake2.h"
#include "md5.h"
#include "reference.h"
#include "sha1.h"
#include "sha256.h"
#include "sha512.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace crypto_test;
using cppcrypto::crypto_hash;

namespace {

// One hash under test: a label for failure messages, the name to ask OpenSSL for, and a factory.
// make returns a new object that the caller owns, and the tests put it straight into a unique_ptr.
struct algorithm
{
    const char* name;
    const char* openssl;
    std::function<crypto_hash*()> make;
};

// The order matters, because the vector table in PublishedVectors refers to entries by index: 0 is
// sha1, 7 is md5, 9 is blake2s. Add new entries at the end. The list is static, so it is built
// once and the reference stays valid.
const std::vector<algorithm>& algorithms()
{
    static const std::vector<algorithm> list = {
        {"sha1", "SHA1", [] { return new cppcrypto::sha1; }},
        {"sha224", "SHA224", [] { return new cppcrypto::sha224; }},
        {"sha256", "SHA256", [] { return new cppcrypto::sha256; }},
        {"sha384", "SHA384", [] { return new cppcrypto::sha512(384); }},
        {"sha512", "SHA512", [] { return new cppcrypto::sha512(512); }},
        {"sha512_224", "SHA512-224", [] { return new cppcrypto::sha512(224); }},
        {"sha512_256", "SHA512-256", [] { return new cppcrypto::sha512(256); }},
        {"md5", "MD5", [] { return new cppcrypto::md5; }},
        {"blake2b", "BLAKE2B-512", [] { return new cppcrypto::blake2b(512); }},
        {"blake2s", "BLAKE2S-256", [] { return new cppcrypto::blake2s(256); }},
    };
    return list;
}

// RFC 7693 written out plainly, for the digest sizes that OpenSSL 3.0 cannot produce.
bytes blake2_reference(bool big, size_t outlen, const bytes& msg)
{
    static const unsigned char s[10][16] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                            {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
                                            {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4},
                                            {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
                                            {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13},
                                            {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
                                            {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11},
                                            {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
                                            {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5},
                                            {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0}};
    static const uint64_t iv64[8] = {0x6a09e667f3bcc908ull, 0xbb67ae8584caa73bull, 0x3c6ef372fe94f82bull,
                                     0xa54ff53a5f1d36f1ull, 0x510e527fade682d1ull, 0x9b05688c2b3e6c1full,
                                     0x1f83d9abfb41bd6bull, 0x5be0cd19137e2179ull};
    // w is the word width in bits and bb the block size in bytes. Everything that differs between
    // BLAKE2b and BLAKE2s is chosen here and in the next two lines, so that one body serves both.
    const int w = big ? 64 : 32, bb = big ? 128 : 64, rounds = big ? 12 : 10;
    const int rot[4] = {big ? 32 : 16, big ? 24 : 12, big ? 16 : 8, big ? 63 : 7};
    // BLAKE2s words are held in 64-bit variables, so each sum and rotation is cut to 32 bits with
    // this mask. Without it, carries above bit 31 would come back down through the right shifts.
    const uint64_t mask = big ? ~0ull : 0xffffffffull;
    // x must already fit in w bits. For 32-bit words, 1 rotated by 7 gives 1 << 25.
    auto rotr = [&](uint64_t x, int n) { return ((x >> n) | (x << (w - n))) & mask; };
    uint64_t h[8];
    // The BLAKE2s initial values are the upper halves of the 64-bit ones, so no second table is
    // needed.
    for (int i = 0; i < 8; i++)
        h[i] = big ? iv64[i] : iv64[i] >> 32;
    // outlen is in bytes and fits the low byte: 64 gives 0x01010040, and 1 gives 0x01010001.
    // Digest sizes therefore start from different states.
    h[0] ^= 0x01010000 ^ outlen;
    uint64_t t = 0;
    // Reads h and t by reference. The caller must add the block's message bytes to t before the
    // call, and h carries the result on to the next one.
    auto compress = [&](const unsigned char* blk, bool last) {
        uint64_t m[16], v[16];
        for (int i = 0; i < 16; i++) {
            m[i] = 0;
            // Builds each word from its highest byte down, which reads it as little-endian on any
            // host.
            for (int j = w / 8 - 1; j >= 0; j--)
                m[i] = (m[i] << 8) | blk[i * (w / 8) + j];
        }
        for (int i = 0; i < 8; i++) {
            v[i] = h[i];
            v[i + 8] = big ? iv64[i] : iv64[i] >> 32;
        }
        v[12] ^= t & mask;
        // t has 64 bits, which fills BLAKE2b's low counter word, so its high word stays 0. BLAKE2s
        // splits t over both words.
        v[13] ^= big ? 0 : t >> 32;
        // Inverts the word within its width, which sets the last block apart from one with the
        // same bytes in the middle of a message.
        if (last)
            v[14] ^= mask;
        auto g = [&](int a, int b, int c, int d, uint64_t x, uint64_t y) {
            v[a] = (v[a] + v[b] + x) & mask;
            v[d] = rotr(v[d] ^ v[a], rot[0]);
            v[c] = (v[c] + v[d]) & mask;
            v[b] = rotr(v[b] ^ v[c], rot[1]);
            v[a] = (v[a] + v[b] + y) & mask;
            v[d] = rotr(v[d] ^ v[a], rot[2]);
            v[c] = (v[c] + v[d]) & mask;
            v[b] = rotr(v[b] ^ v[c], rot[3]);
        };
        for (int r = 0; r < rounds; r++) {
            // Twelve rounds use ten rows, so BLAKE2b's rounds 10 and 11 take rows 0 and 1 again.
            const unsigned char* z = s[r % 10];
            g(0, 4, 8, 12, m[z[0]], m[z[1]]);
            g(1, 5, 9, 13, m[z[2]], m[z[3]]);
            g(2, 6, 10, 14, m[z[4]], m[z[5]]);
            g(3, 7, 11, 15, m[z[6]], m[z[7]]);
            g(0, 5, 10, 15, m[z[8]], m[z[9]]);
            g(1, 6, 11, 12, m[z[10]], m[z[11]]);
            g(2, 7, 8, 13, m[z[12]], m[z[13]]);
            g(3, 4, 9, 14, m[z[14]], m[z[15]]);
        }
        // Both parts of v are already masked, so h also stays within the word width.
        for (int i = 0; i < 8; i++)
            h[i] ^= v[i] ^ v[i + 8];
    };
    size_t off = 0;
    // Strictly greater, because the last block must be the one compressed with the flag even when
    // it is full. For BLAKE2b, 128 bytes skip the loop and go out as the final block, while 129
    // bytes take one pass and leave 1 byte.
    while (msg.size() - off > static_cast<size_t>(bb)) {
        t += bb;
        compress(msg.data() + off, false);
        off += bb;
    }
    // Zeros pad the tail. An empty message also gets here and is compressed as one zero block with
    // t = 0.
    bytes last(bb, 0);
    std::copy(msg.begin() + off, msg.end(), last.begin());
    // Counts message bytes only; the padding is left out.
    t += msg.size() - off;
    compress(last.data(), true);
    bytes out(outlen);
    // Takes the state words least significant byte first. Byte 5 is bits 40 to 47 of h[0] for
    // BLAKE2b, and bits 8 to 15 of h[1] for BLAKE2s.
    for (size_t i = 0; i < outlen; i++)
        out[i] = static_cast<unsigned char>(h[i / (w / 8)] >> (8 * (i % (w / 8))));
    return out;
}

// Holds no state. The tests below run once for each feature record and force it themselves at
// their start.
class HashVariants : public ::testing::TestWithParam<feature_set>
{
};

TEST_P(HashVariants, PublishedVectors)
{
    // Must come before the hash objects are made, so that they are built and used under the forced
    // record. Being declared first, it is also destroyed last.
    forced_features forced(GetParam());
    // 56 bytes: with the padding byte and the 8-byte length, SHA-1 and SHA-256 need 65 bytes and
    // so a second block. The 112-byte text does the same for SHA-512's 128-byte block and 16-byte
    // length.
    const std::string two56 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    const std::string two112 =
        "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnop"
        "qrlmnopqrsmnopqrstnopqrstu";
    struct vec
    {
        // Index into algorithms().
        int algo;
        std::string msg;
        const char* hex;
    };
    const vec table[] = {
        {0, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {0, two56, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {1, "abc", "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
        {1, two56, "75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525"},
        {2, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {2, two56, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {3, "abc",
         "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
        {3, two112,
         "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039"},
        {4, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd"
         "454d4423643ce80e2a9ac94fa54ca49f"},
        {4, two112,
         "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433a"
         "c7d329eeb6dd26545e96e55b874be909"},
        {5, "abc", "4634270f707b6a54daae7530460842e20e37ed265ceee9a43e8924aa"},
        {5, two112, "23fec5bb94d60b23308192640b0c453335d664734fe40e7268674af9"},
        {6, "abc", "53048e2681941ef99b2e29b76b4c7dabe4c2d0c634fc6d46e0e2f13107e7af23"},
        {6, two112, "3928e184fb8690f840da3988121d31be65cb9d3ef83ee6146feac861e19b563a"},
        {7, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {7, "a", "0cc175b9c0f1b6a831c399e269772661"},
        {7, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {7, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {7, "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {7, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {7, "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {8, "abc",
         "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de4533cc95"
         "18d38aa8dbf1925ab92386edd4009923"},
        {9, "abc", "508c5e8c327c14e2e1a72ba34eeb452f37458b209ed63a294d999b4c86675982"},
    };
    for (const auto& v : table) {
        std::unique_ptr<crypto_hash> h(algorithms()[v.algo].make());
        // hashsize is in bits, the buffer in bytes.
        bytes out(h->hashsize() / 8);
        h->hash_string(v.msg, out.data());
        EXPECT_EQ(to_hex(out), v.hex) << algorithms()[v.algo].name << " of \"" << v.msg << "\"";
    }
}

TEST_P(HashVariants, EveryLengthMatchesOpenSSLWholeAndSplit)
{
    forced_features forced(GetParam());
    const bytes data = random_bytes(2100, 7);
    for (const auto& a : algorithms()) {
        std::unique_ptr<crypto_hash> h(a.make());
        // Each length up to 300 is tried, which covers more than two 128-byte blocks with every
        // tail. From there steps of 7 run on to 2099.
        for (size_t len = 0; len <= data.size(); len += (len < 300 ? 1 : 7)) {
            const bytes msg(data.begin(), data.begin() + static_cast<long>(len));
            // OpenSSL computes the expected value independently, once per length, and both the
            // whole and the split digest are held against it. ASSERT ends the test at the first
            // mismatch, as later lengths would probably repeat it.
            const bytes expected = openssl_digest(a.openssl, msg);
            ASSERT_EQ(digest(*h, msg), expected) << a.name << " length " << len;
            // Seeding with the length gives varying cuts that can be reproduced from the failure
            // message.
            ASSERT_EQ(digest_split(*h, msg, static_cast<uint32_t>(len)), expected)
                << a.name << " split, length " << len;
        }
    }
}

// Runs of whole blocks around the routines' pass sizes (one, two, four blocks at a time), also
// after a partial block that the first update leaves buffered.
TEST_P(HashVariants, BlockRunsAroundBoundariesMatchOpenSSL)
{
    forced_features forced(GetParam());
    // Just enough for 40 blocks of 128 bytes and one byte more, the longest case below.
    const bytes data = random_bytes(40 * 128 + 1, 13);
    for (const auto& a : algorithms()) {
        std::unique_ptr<crypto_hash> h(a.make());
        // In bytes: 64 or 128, depending on the algorithm.
        const size_t block = h->blocksize() / 8;
        for (const size_t n : {1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 31, 32, 33, 40}) {
            // One byte short of a whole run, the exact run, and one byte over.
            for (const size_t len : {n * block - 1, n * block, n * block + 1}) {
                if (len > data.size())
                    continue;
                const bytes msg(data.begin(), data.begin() + static_cast<long>(len));
                const bytes expected = openssl_digest(a.openssl, msg);
                EXPECT_EQ(digest(*h, msg), expected) << a.name << " length " << len;
                // Leaves 3 bytes, or all but one byte of a block, in the buffer. With 64-byte
                // blocks, a 128-byte message and 3 bytes first, the second update gets 125 bytes:
                // 61 complete the buffered block and 64 form a whole one.
                for (const size_t first : {size_t(3), block - 1}) {
                    bytes out(h->hashsize() / 8);
                    h->init();
                    h->update(msg.data(), std::min(first, len));
                    // When the message is one byte short of a block and first is block - 1, this
                    // passes zero bytes, which must change nothing.
                    h->update(msg.data() + std::min(first, len), len - std::min(first, len));
                    h->final(out.data());
                    EXPECT_EQ(out, expected) << a.name << " length " << len << " after " << first;
                }
            }
        }
    }
}

TEST_P(HashVariants, FixedSplitsGiveTheWholeDigest)
{
    forced_features forced(GetParam());
    const bytes msg = random_bytes(1000, 3);
    // Each list is repeated until the message is used up. {1} feeds single bytes, {63, 1} and {64,
    // 64} end pieces exactly on 64-byte boundaries, and {1, 63, 64, 65, 200} mixes buffered bytes
    // with whole blocks.
    const std::vector<std::vector<size_t>> splits = {
        {1}, {63, 1}, {64, 64}, {1, 127}, {1, 63, 64, 65, 200}, {111, 1, 16}};
    for (const auto& a : algorithms()) {
        std::unique_ptr<crypto_hash> h(a.make());
        // The expected value comes from the same object, so this test checks just that the cuts do
        // not matter. Correctness itself rests on the comparisons with OpenSSL.
        const bytes whole = digest(*h, msg);
        for (const auto& pieces : splits) {
            bytes out(h->hashsize() / 8);
            h->init();
            size_t done = 0, k = 0;
            while (done < msg.size()) {
                // Cycles through the sizes and trims the last piece to what is left of the
                // message.
                const size_t n = std::min(pieces[k++ % pieces.size()], msg.size() - done);
                h->update(msg.data() + done, n);
                done += n;
            }
            h->final(out.data());
            EXPECT_EQ(out, whole) << a.name << " split starting " << pieces[0];
        }
    }
}

TEST_P(HashVariants, Blake2EveryDigestSize)
{
    forced_features forced(GetParam());
    const bytes data = random_bytes(300, 11);
    // Empty input, both sides of the 64-byte and 128-byte block sizes, and a message of several
    // blocks.
    const size_t lengths[] = {0, 1, 63, 64, 65, 127, 128, 129, 300};
    // All 64 byte sizes of BLAKE2b. BLAKE2s stops at 256 bits, so it joins in for the first 32 of
    // them.
    for (size_t bits = 8; bits <= 512; bits += 8) {
        cppcrypto::blake2b b(bits);
        for (size_t len : lengths) {
            const bytes msg(data.begin(), data.begin() + static_cast<long>(len));
            ASSERT_EQ(digest_split(b, msg, 1), blake2_reference(true, bits / 8, msg)) << "blake2b " << bits;
            if (bits <= 256) {
                cppcrypto::blake2s s(bits);
                ASSERT_EQ(digest_split(s, msg, 2), blake2_reference(false, bits / 8, msg))
                    << "blake2s " << bits;
            }
        }
    }
}

TEST_P(HashVariants, Sha512TruncatedSizesUseGeneratedInitialValues)
{
    forced_features forced(GetParam());
    // Generated values for 224 and 256 equal the loaded constants; 8 gives one byte.
    const bytes msg = random_bytes(200, 5);
    cppcrypto::sha512 t8(8);
    bytes one = digest(t8, msg);
    ASSERT_EQ(one.size(), 1u);
    // A second digest from the same object shows that init brings back the initial values for this
    // size and not the state left by the first message.
    EXPECT_EQ(digest(t8, msg), one);
    cppcrypto::sha512 t504(504);
    EXPECT_EQ(digest(t504, msg).size(), 63u);
    const bytes full = openssl_digest("SHA512", msg);
    // The 504-bit variant starts from its own initial values, so it must not equal the first 63
    // bytes of plain SHA-512.
    EXPECT_NE(digest(t504, msg), bytes(full.begin(), full.begin() + 63));
}

INSTANTIATE_TEST_SUITE_P(Features, HashVariants, ::testing::ValuesIn(runnable_feature_sets()),
                         [](const ::testing::TestParamInfo<feature_set>& i) {
                             // Becomes part of the test name, where GoogleTest accepts just
                             // letters, digits and underscores, and no duplicates.
                             return std::string(i.param.name);
                         });

// Gives the tests access to validate_hash_size through the using-declaration. They call it as a
// static function, without creating a size_probe, so the overrides are bare stubs.
struct size_probe : crypto_hash
{
    using crypto_hash::validate_hash_size;
    void init() override {}
    void update(const unsigned char*, size_t) override {}
    void final(unsigned char*) override {}
    size_t hashsize() override { return 0; }
    size_t blocksize() override { return 0; }
    crypto_hash* clone() override { return nullptr; }
    void clear() override {}
};

// Runs f and returns the text of its runtime_error, or an empty string when nothing was thrown.
// Other exception types pass through and fail the test, so an accepted size cannot be confused
// with an unexpected error.
std::string failure_text(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(HashSizes, ChecksAndConstructorsRefuseWithFixedTexts)
{
    const std::string zero = "hash size can't be zero",
                      nonbyte = "cppcrypto does not support non-byte hash sizes",
                      invalid = "invalid hash size";
    struct row
    {
        std::function<void()> f;
        std::string text;
    };
    // The rows also fix which check wins. 513 is above the limit but reports the non-byte text, so
    // whole bytes are tested before the maximum; 520 passes that test and is refused as invalid.
    const row rows[] = {
        {[] { size_probe::validate_hash_size(0, 512); }, zero},
        {[] { size_probe::validate_hash_size(12, 512); }, nonbyte},
        {[] { size_probe::validate_hash_size(513, 512); }, nonbyte},
        {[] { size_probe::validate_hash_size(520, 512); }, invalid},
        {[] { size_probe::validate_hash_size(8, 512); }, ""},
        {[] { size_probe::validate_hash_size(512, 512); }, ""},
        {[] {
             // The braces select the overload that takes a list of allowed sizes instead of a
             // maximum.
             size_probe::validate_hash_size(256, {256, 512});
         },
         ""},
        {[] {
             size_probe::validate_hash_size(512, {256, 512});
         },
         ""},
        {[] {
             // Zero is not in the list either, but it must still report its own text.
             size_probe::validate_hash_size(0, {256, 512});
         },
         zero},
        {[] {
             // 384 is a whole number of bytes between the two allowed sizes, so being absent from
             // the list is the only reason to refuse it.
             size_probe::validate_hash_size(384, {256, 512});
         },
         invalid},
        {[] { cppcrypto::sha512 h(0); }, zero},
        {[] { cppcrypto::sha512 h(12); }, nonbyte},
        {[] { cppcrypto::sha512 h(520); }, invalid},
        {[] { cppcrypto::blake2b h(0); }, zero},
        {[] { cppcrypto::blake2b h(100); }, nonbyte},
        {[] { cppcrypto::blake2b h(520); }, invalid},
        {[] { cppcrypto::blake2s h(264); }, invalid},
        {[] { cppcrypto::blake2b h(8); }, ""},
    };
    int n = 0;
    for (const auto& r : rows)
        EXPECT_EQ(failure_text(r.f), r.text) << "row " << n++;
}

TEST(HashLifecycle, CloneStartsFreshAndObjectsAreReusable)
{
    const bytes a = random_bytes(150, 1), b = random_bytes(77, 2);
    for (const auto& alg : algorithms()) {
        std::unique_ptr<crypto_hash> h(alg.make());
        h->init();
        h->update(a.data(), 100); // leaves bytes buffered
        // Cloned in the middle of a message. The clone keeps the digest size, and its first digest
        // must be that of b alone, without the 100 bytes already given to h.
        std::unique_ptr<crypto_hash> c(h->clone());
        EXPECT_EQ(c->hashsize(), h->hashsize()) << alg.name;
        EXPECT_EQ(digest(*c, b), openssl_digest(alg.openssl, b)) << alg.name << " clone";
        // After final, a new message on the same object gives its digest alone.
        EXPECT_EQ(digest(*h, a), openssl_digest(alg.openssl, a)) << alg.name;
        EXPECT_EQ(digest(*h, b), openssl_digest(alg.openssl, b)) << alg.name;
        // clear in the middle of a message, then init again.
        h->init();
        h->update(a.data(), a.size());
        // clear interrupts an unfinished message. The object must remain usable, with the init
        // inside digest setting it up again.
        h->clear();
        EXPECT_EQ(digest(*h, b), openssl_digest(alg.openssl, b)) << alg.name << " after clear";
        // hash_string overloads agree.
        bytes out1(h->hashsize() / 8), out2(h->hashsize() / 8);
        // The bytes are random and may include zeros, so the length is passed explicitly and the
        // string below is built from a range.
        h->hash_string(reinterpret_cast<const char*>(b.data()), b.size(), out1.data());
        h->hash_string(std::string(b.begin(), b.end()), out2.data());
        EXPECT_EQ(out1, out2) << alg.name;
        // Agreement between the overloads would not notice an error common to both, so one result
        // is also compared with OpenSSL.
        EXPECT_EQ(out1, openssl_digest(alg.openssl, b)) << alg.name;
    }
}

TEST(HashLifecycle, DigestWritesExactlyItsSize)
{
    cppcrypto::sha224 h;
    unsigned char out[40];
    // SHA-224 writes 28 bytes, while its state has 32. Copying out the whole state would overwrite
    // bytes 28 to 31 of this pattern.
    std::memset(out, 0xAA, sizeof(out));
    h.hash_string("abc", out);
    for (size_t i = 28; i < sizeof(out); i++)
        EXPECT_EQ(out[i], 0xAA) << i;
    EXPECT_EQ(h.hashsize(), 224u);
    EXPECT_EQ(h.blocksize(), 512u);
    cppcrypto::sha512 t(256);
    // The clone must keep the chosen 256 bits. Its block remains 1024 bits, as for the other
    // SHA-512 variants.
    std::unique_ptr<crypto_hash> c(t.clone());
    EXPECT_EQ(c->hashsize(), 256u);
    EXPECT_EQ(c->blocksize(), 1024u);
}

TEST(HashLifecycle, Blake2DigestLengthIsPartOfTheParameters)
{
    const bytes msg = random_bytes(50, 9);
    cppcrypto::blake2b b256(256), b512(512);
    const bytes d256 = digest(b256, msg), d512 = digest(b512, msg);
    // The length goes into the first state word before any input, 0x20 against 0x40 in its low
    // byte, so the shorter digest is not the start of the longer one.
    EXPECT_NE(d256, bytes(d512.begin(), d512.begin() + 32));
    cppcrypto::blake2b b8(8);
    EXPECT_EQ(digest(b8, msg).size(), 1u);
}

} // namespace
