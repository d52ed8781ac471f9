// Streebog, Kuznyechik and CTR: the GOST examples, the GOST engine for OpenSSL, and CTR's edge cases.
#include "ctr.h"
#include "kuznyechik.h"
#include "reference.h"
#include "streebog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

using namespace crypto_test;

namespace {

// 64 hex digits, giving the 32-byte key that the CTR example and the block cipher example share.
const char* rfc_key = "8899aabbccddeeff0011223344556677fedcba98765432100123456789abcdef";

// Carries no state of its own. Each TEST_P below runs once per record and reads it through
// GetParam.
class GostVariants : public ::testing::TestWithParam<feature_set>
{
};

TEST_P(GostVariants, StreebogExamplesOfTheStandard)
{
    // Declared first, so the record is in force before a hash object is built and is restored
    // after the last one is gone.
    forced_features forced(GetParam());
    // 63 bytes, one short of the 64-byte block. The second message has 72 bytes, so it fills one
    // block and leaves 8 bytes for the next.
    const std::string m1 = "012345678901234567890123456789012345678901234567890123456789012";
    const bytes m2 =
        from_hex("d1e520e2e5f2f0e82c20d1f2f0e8e1eee6e820e2edf3f6e82c20e2e5fef2fa20f120eceef0ff20f1f2f0e5"
                 "ebe0ece820ede020f5f0e0e1f0fbff20efebfaeafb20c8e3eef0e5e2fb");
    // Digests as the standard prints them, most significant byte first.
    struct row
    {
        bytes msg;
        size_t bits;
        const char* printed;
    };
    const row rows[] = {
        {bytes(m1.begin(), m1.end()), 512,
         "486f64c1917879417fef082b3381a4e211c324f074654c38823a7b76f830ad00fa1fbae42b1285c0352f227524bc9ab1"
         "6254288dd6863dccd5b9f54a1ad0541b"},
        {bytes(m1.begin(), m1.end()), 256,
         "00557be5e584fd52a449b16b0251d05d27f94ab76cbaa6da890b59d8ef1e159d"},
        {m2, 512,
         "28fbc9bada033b1460642bdcddb90c3fb3e56c497ccd0f62b8a2ad4935e85f037613966de4ee00531ae60f3b5a47f8da"
         "e06915d5f2f194996fcabf2622e6881e"},
        {m2, 256, "508f7e553c06501d749a66fc28c6cac0b005746d97537fa85d9e40904efed29d"},
    };
    // digest returns the least significant byte first, so the bytes are reversed before comparing.
    // A printed value starting with 48 means that the last byte written is 0x48.
    for (const auto& r : rows) {
        cppcrypto::streebog h(r.bits);
        EXPECT_EQ(to_hex(reversed(digest(h, r.msg))), r.printed)
            << r.bits << " of " << r.msg.size() << " bytes";
    }
}

TEST_P(GostVariants, StreebogMatchesTheEngine)
{
    // The skip comes before anything is forced, and it reports the test as skipped instead of
    // passed when there is nothing to compare with.
    if (!gost_engine_available())
        GTEST_SKIP() << "the GOST engine for OpenSSL is not installed";
    forced_features forced(GetParam());
    const bytes data = random_bytes(2100, 21);
    for (size_t bits : {256, 512}) {
        // One object serves all lengths of a size, so the loop also checks that init leaves
        // nothing over from the previous message.
        cppcrypto::streebog h(bits);
        // Each length up to 200 is tried, which passes the block boundaries at 64, 128 and 192
        // with every possible tail. Then steps of 13 run from 200 to 2098.
        for (size_t len = 0; len <= data.size(); len += (len < 200 ? 1 : 13)) {
            const bytes msg(data.begin(), data.begin() + static_cast<long>(len));
            const bytes expected = engine_streebog(bits, msg);
            ASSERT_EQ(digest(h, msg), expected) << bits << " length " << len;
            // The length doubles as the seed, so the cuts vary between lengths but repeat from run
            // to run.
            ASSERT_EQ(digest_split(h, msg, static_cast<uint32_t>(len)), expected) << bits << " split " << len;
        }
        // All-ones blocks make the running sum carry through every word.
        for (size_t len : {64, 128, 191, 256}) {
            const bytes ones(len, 0xff);
            EXPECT_EQ(digest(h, ones), engine_streebog(bits, ones)) << bits << " ones " << len;
        }
    }
}

TEST_P(GostVariants, KuznyechikCtrMatchesTheStandardAndTheEngine)
{
    forced_features forced(GetParam());
    cppcrypto::kuznyechik k;
    cppcrypto::ctr c(k);
    // The iv is half a block. The counter block starts with these 8 bytes followed by eight zero
    // bytes.
    const bytes key = from_hex(rfc_key), iv = from_hex("1234567890abcef0");
    const bytes plain = from_hex("1122334455667700ffeeddccbbaa998800112233445566778899aabbcceeff0a"
                                 "112233445566778899aabbcceeff0a002233445566778899aabbcceeff0a0011");
    const char* cipher = "f195d8bec10ed1dbd57b5fa240bda1b885eee733f6a13e5df33ce4b33c45dee4"
                         "a5eae88be6356ed3d5e877f13564a3a5cb91fab1f20cbab6d1c6d15820bdba73";
    bytes out(plain.size());
    // k has not been keyed before this point; init on the CTR object takes the cipher key together
    // with the iv. Both lengths are in bytes.
    c.init(key.data(), key.size(), iv.data(), iv.size());
    c.encrypt(plain.data(), plain.size(), out.data());
    EXPECT_EQ(to_hex(out), cipher);
    if (gost_engine_available()) {
        const bytes data = random_bytes(1000, 5);
        // 15, 16 and 17 lie around one block, and 100 ends with 4 bytes of a seventh block, so
        // partial keystream blocks are compared too.
        for (size_t len : {1, 15, 16, 17, 100, 1000}) {
            const bytes msg(data.begin(), data.begin() + static_cast<long>(len));
            bytes mine(len);
            // A new init restarts the keystream. Without it, each length would continue where the
            // previous message stopped and could not match the engine's separate result.
            c.init(key.data(), key.size(), iv.data(), iv.size());
            c.encrypt(msg.data(), len, mine.data());
            EXPECT_EQ(mine, engine_kuznyechik_ctr(key, iv, msg)) << len;
        }
    }
}

// The keystream position must carry over between calls, whatever the piece sizes. One call over 40
// bytes, two blocks and a half, provides the expected output.
TEST_P(GostVariants, CtrPiecesGiveOneStream)
{
    forced_features forced(GetParam());
    cppcrypto::kuznyechik k;
    cppcrypto::ctr c(k);
    const bytes key = random_bytes(32, 1), iv = random_bytes(16, 2), msg = random_bytes(40, 3);
    bytes whole(40);
    c.init(key.data(), 32, iv.data(), 16);
    c.encrypt(msg.data(), 40, whole.data());
    // Every list adds up to 40. In {39, 0, 1} the first piece leaves 9 keystream bytes of the
    // third block; the empty piece must not drop them, since the last byte needs the next one.
    const std::vector<std::vector<size_t>> splits = {{1, 5, 16, 18}, {16, 16, 8}, {0, 40}, {39, 0, 1}};
    for (const auto& pieces : splits) {
        bytes out(40);
        // Starts the stream again for this split, so that byte 0 of the output lines up with byte
        // 0 of whole.
        c.init(key.data(), 32, iv.data(), 16);
        size_t done = 0;
        for (size_t n : pieces) {
            c.encrypt(msg.data() + done, n, out.data() + done);
            done += n;
        }
        EXPECT_EQ(out, whole) << "split starting " << pieces[0];
    }
    // In place, and decrypt as the same operation.
    bytes buf = msg;
    c.init(key.data(), 32, iv.data(), 16);
    c.encrypt(buf.data(), buf.size(), buf.data());
    EXPECT_EQ(buf, whole);
    // Encryption has moved the counter on, so the stream must be restarted before the same
    // keystream can cancel itself out.
    c.init(key.data(), 32, iv.data(), 16);
    c.decrypt(buf.data(), buf.size(), buf.data());
    EXPECT_EQ(buf, msg);
}

INSTANTIATE_TEST_SUITE_P(Features, GostVariants, ::testing::ValuesIn(runnable_feature_sets()),
                         [](const ::testing::TestParamInfo<feature_set>& i) {
                             // GoogleTest builds the test name from this, so the record names must
                             // be unique and contain just letters, digits and underscores.
                             return std::string(i.param.name);
                         });

TEST(Streebog, SizesAndLifecycle)
{
    // Returns the text of the constructor's runtime_error, or an empty string when the size is
    // accepted. An exception of another type is not caught here and fails the test.
    auto text = [](size_t bits) -> std::string {
        try {
            cppcrypto::streebog h(bits);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(text(0), "hash size can't be zero");
    // 160 and 384 are whole numbers of bytes below 512, and are still refused.
    EXPECT_EQ(text(160), "invalid hash size");
    EXPECT_EQ(text(384), "invalid hash size");
    EXPECT_EQ(text(256), "");
    cppcrypto::streebog h(256);
    EXPECT_EQ(h.blocksize(), 512u);
    const bytes a = random_bytes(100, 1), b = random_bytes(64, 2);
    h.init();
    h.update(a.data(), a.size());
    // Cloned with 100 bytes of a message taken in. digest starts with init, so neither the clone
    // nor the original may let those bytes into the digest of b.
    std::unique_ptr<cppcrypto::crypto_hash> c(h.clone());
    EXPECT_EQ(c->hashsize(), 256u);
    EXPECT_EQ(digest(*c, b), digest(h, b));
    // The 256-bit digest is not a part of the 512-bit one.
    cppcrypto::streebog w(512);
    const bytes d512 = digest(w, b), d256 = digest(h, b);
    // Both halves are compared, so cutting the 512-bit result at either end would be noticed.
    EXPECT_NE(d256, bytes(d512.begin() + 32, d512.end()));
    EXPECT_NE(d256, bytes(d512.begin(), d512.begin() + 32));
}

TEST(Kuznyechik, ExampleOfTheStandard)
{
    cppcrypto::kuznyechik k;
    EXPECT_EQ(k.blocksize(), 128u);
    EXPECT_EQ(k.keysize(), 256u);
    const bytes key = from_hex(rfc_key);
    ASSERT_TRUE(k.init(key.data(), cppcrypto::block_cipher::encrypt));
    // Ten round keys of 16 bytes each. The first two are the two halves of the key itself, and the
    // other eight are derived from it.
    EXPECT_EQ(to_hex(k.key_schedule(), 160),
              "8899aabbccddeeff0011223344556677fedcba98765432100123456789abcdef"
              "db31485315694343228d6aef8cc78c443d4553d8e9cfec6815ebadc40a9ffd04"
              "57646468c44a5e28d3e59246f429f1acbd079435165c6432b532e82834da581b"
              "51e640757e8745de705727265a0098b15a7925017b9fdd3ed72a91a22286f984"
              "bb44e25378c73123a5f32f73cdb6e51772e9dd7416bcf45b755dbaa88e4a4043");
    const bytes plain = from_hex("1122334455667700ffeeddccbbaa9988");
    bytes out(16);
    k.encrypt_block(plain.data(), out.data());
    EXPECT_EQ(to_hex(out), "7f679d90bebc24305a468d42b9d4edcd");
    // In place gives the same.
    bytes buf = plain;
    // Input and output are the same 16 bytes, so the cipher must not overwrite input that it still
    // needs.
    k.encrypt_block(buf.data(), buf.data());
    EXPECT_EQ(buf, out);
    cppcrypto::kuznyechik d;
    d.init(key.data(), cppcrypto::block_cipher::decrypt);
    // The first round key is the same in a decryption schedule. The later ones are not compared
    // here.
    EXPECT_EQ(to_hex(d.key_schedule(), 16), "8899aabbccddeeff0011223344556677");
    bytes back(16);
    d.decrypt_block(out.data(), back.data());
    EXPECT_EQ(back, plain);
    d.decrypt_block(buf.data(), buf.data());
    EXPECT_EQ(buf, plain);
}

TEST(Kuznyechik, BlocksDirectionsCloneAndClear)
{
    const bytes key = random_bytes(32, 4), data = random_bytes(48, 5);
    cppcrypto::kuznyechik e, d, other;
    e.init(key.data(), cppcrypto::block_cipher::encrypt);
    d.init(key.data(), cppcrypto::block_cipher::decrypt);
    // Any value but decrypt prepares for encryption.
    other.init(key.data(), static_cast<cppcrypto::block_cipher::cipher_direction>(2));
    bytes three(48), single(48), back(48), o(48);
    e.encrypt_blocks(data.data(), three.data(), 3);
    // The same three blocks one at a time, to show that a run gives what single calls give.
    for (int i = 0; i < 3; i++)
        e.encrypt_block(data.data() + 16 * i, single.data() + 16 * i);
    EXPECT_EQ(three, single);
    other.encrypt_blocks(data.data(), o.data(), 3);
    EXPECT_EQ(o, three);
    d.decrypt_blocks(three.data(), back.data(), 3);
    EXPECT_EQ(back, data);
    bytes untouched(16, 0x5a);
    // With a count of zero the null input must not be read, and the filled output shows that
    // nothing is written.
    e.encrypt_blocks(nullptr, untouched.data(), 0);
    EXPECT_EQ(untouched, bytes(16, 0x5a));
    // The clone comes back without the key: its 160 schedule bytes are all zero although e is
    // still keyed. It needs its own init before use. The cast is there because clone returns the
    // base type.
    std::unique_ptr<cppcrypto::block_cipher> c(e.clone());
    EXPECT_EQ(to_hex(static_cast<cppcrypto::kuznyechik*>(c.get())->key_schedule(), 160),
              std::string(320, '0'));
    e.clear();
    EXPECT_EQ(to_hex(e.key_schedule(), 160), std::string(320, '0'));
}

TEST(Ctr, CounterCarriesAndIvLengths)
{
    const bytes key = random_bytes(32, 6);
    cppcrypto::kuznyechik k;
    k.init(key.data(), cppcrypto::block_cipher::encrypt);
    // Encrypts one counter block directly, which is by definition the keystream CTR must produce
    // for that counter value.
    auto block = [&](const bytes& counter) {
        bytes out(16);
        k.encrypt_block(counter.data(), out.data());
        return out;
    };
    // Encrypting zeros returns the bare keystream. init gets the key that k already holds, so both
    // lambdas work under one key.
    auto keystream = [&](const bytes& iv, size_t len) {
        cppcrypto::ctr c(k);
        const bytes zeros(len, 0);
        bytes out(len);
        c.init(key.data(), 32, iv.data(), iv.size());
        c.encrypt(zeros.data(), len, out.data());
        return out;
    };
    auto concat = [](bytes a, const bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    bytes c05ff(16, 0), c0600(16, 0);
    // The counter is big-endian across the block: 0x05ff plus one is 0x0600, so the last byte
    // wraps and the carry reaches byte 14.
    c05ff[14] = 0x05, c05ff[15] = 0xff, c0600[14] = 0x06;
    EXPECT_EQ(keystream(c05ff, 32), concat(block(c05ff), block(c0600)));
    bytes c05ffff(16, 0), c060000(16, 0);
    // The same with two bytes wrapping: 0x05ffff becomes 0x060000.
    c05ffff[13] = 0x05, c05ffff[14] = 0xff, c05ffff[15] = 0xff, c060000[13] = 0x06;
    EXPECT_EQ(keystream(c05ffff, 32), concat(block(c05ffff), block(c060000)));
    // The carry out of the low eight bytes into the high eight, then a plain step after it.
    bytes c05ff8(16, 0xff), c0600x8(16, 0), c0601x8(16, 0);
    // Bytes 0 to 6 are zero, byte 7 is 0x05 and the low eight stay 0xff. The next counter has 0x06
    // in byte 7 and zeros below it, and the third adds 1 in byte 15.
    std::fill(c05ff8.begin(), c05ff8.begin() + 7, 0);
    c05ff8[7] = 0x05, c0600x8[7] = 0x06, c0601x8[7] = 0x06, c0601x8[15] = 0x01;
    EXPECT_EQ(keystream(c05ff8, 48), concat(concat(block(c05ff8), block(c0600x8)), block(c0601x8)));
    const bytes ones(16, 0xff), zero(16, 0);
    // The largest counter wraps to zero.
    EXPECT_EQ(keystream(ones, 32), concat(block(ones), block(zero)));
    // No iv: an all-zero counter. A short iv is extended with zeros at its end.
    EXPECT_EQ(keystream(bytes(), 16), block(zero));
    bytes two = {0xab, 0xcd}, padded(16, 0);
    padded[0] = 0xab, padded[1] = 0xcd;
    EXPECT_EQ(keystream(two, 16), block(padded));
    // An iv longer than the block is cut to the block.
    bytes longer = concat(c05ff, bytes(8, 0x77));
    EXPECT_EQ(keystream(longer, 16), block(c05ff));
}

TEST(Ctr, SizesCloneAndZeroLength)
{
    cppcrypto::kuznyechik k;
    cppcrypto::ctr c(k);
    EXPECT_EQ(c.keysize(), 256u);
    EXPECT_EQ(c.ivsize(), 128u);
    const bytes key = random_bytes(32, 7), iv = random_bytes(8, 8), msg = random_bytes(20, 9);
    c.init(key.data(), 32, iv.data(), 8);
    bytes a(20), b(20);
    // A zero-length call writes nothing and must not use up keystream, or the 20 bytes encrypted
    // next would differ from the clone's.
    c.encrypt(msg.data(), 0, a.data());
    EXPECT_EQ(a, bytes(20, 0));
    c.encrypt(msg.data(), 20, a.data());
    std::unique_ptr<cppcrypto::stream_cipher> cl(c.clone());
    // The clone is taken after c has moved on by 20 bytes, so it needs this init to start from the
    // beginning of the stream. Its iv length of 8 is in bytes, while ivsize reports bits.
    cl->init(key.data(), 32, iv.data(), 8);
    cl->encrypt(msg.data(), 20, b.data());
    EXPECT_EQ(a, b);
}

} // namespace
