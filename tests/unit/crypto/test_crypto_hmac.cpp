// HMAC: RFC 2202 and RFC 4231 vectors, OpenSSL's HMAC for many key and message lengths, pads and clones.
#include "hmac.h"
#include "md5.h"
#include "reference.h"
#include "sha1.h"
#include "sha256.h"
#include "sha512.h"
#include "skein256.h"

#include <gtest/gtest.h>
#include <openssl/hmac.h>

#include <memory>
#include <stdexcept>

using namespace crypto_test;

namespace {

bytes openssl_hmac(const EVP_MD* md, const bytes& key, const bytes& msg)
{
    bytes out(EVP_MAX_MD_SIZE);
    unsigned n = 0;
    // OpenSSL refuses a null key pointer even with length 0.
    static const unsigned char none = 0;
    HMAC(md, key.empty() ? &none : key.data(), static_cast<int>(key.size()), msg.data(), msg.size(),
         out.data(), &n);
    out.resize(n);
    return out;
}

bytes mac(cppcrypto::hmac& h, const bytes& msg)
{
    bytes out(h.hashsize() / 8);
    h.init();
    h.update(msg.data(), msg.size());
    h.final(out.data());
    return out;
}

bytes ascii(const std::string& s)
{
    return bytes(s.begin(), s.end());
}

TEST(Hmac, PublishedVectors)
{
    const bytes k20(20, 0x0b), k131(131, 0xaa), jefe = ascii("Jefe");
    const bytes hi = ascii("Hi There"), what = ascii("what do ya want for nothing?"),
                big = ascii("Test Using Larger Than Block-Size Key - Hash Key First");
    cppcrypto::sha1 s1;
    cppcrypto::sha224 s224;
    cppcrypto::sha256 s256;
    cppcrypto::sha512 s384(384), s512(512);
    struct row
    {
        cppcrypto::crypto_hash& hash;
        const bytes& key;
        const bytes& msg;
        const char* hex;
    };
    const row rows[] = {
        {s1, k20, hi, "b617318655057264e28bc0b6fb378c8ef146be00"},
        {s1, jefe, what, "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {s224, k20, hi, "896fb1128abbdf196832107cd49df33f47b4b1169912ba4f53684b22"},
        {s256, k20, hi, "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {s256, jefe, what, "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {s256, k131, big, "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {s384, k20, hi,
         "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59cfaea9ea9076ede7f4af152e8b2fa9cb6"},
        {s512, k20, hi,
         "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cdedaa833b7d6b8a702038b274eaea3f4e4"
         "be9d914eeb61f1702e696c203a126854"},
    };
    for (const auto& r : rows) {
        cppcrypto::hmac h(r.hash, r.key.data(), r.key.size());
        bytes out(h.hashsize() / 8);
        h.hash_string(r.msg.data(), r.msg.size(), out.data());
        EXPECT_EQ(to_hex(out), r.hex);
    }
}

TEST(Hmac, MatchesOpenSSLForKeysAroundTheBlockSize)
{
    struct row
    {
        std::function<cppcrypto::crypto_hash*()> make;
        const EVP_MD* md;
    };
    const row rows[] = {
        {[] { return new cppcrypto::sha1; }, EVP_sha1()},
        {[] { return new cppcrypto::sha256; }, EVP_sha256()},
        {[] { return new cppcrypto::sha512(512); }, EVP_sha512()},
        {[] { return new cppcrypto::md5; }, EVP_md5()},
    };
    const bytes msg = random_bytes(300, 4);
    const size_t key_lengths[] = {0, 1, 20, 63, 64, 65, 127, 128, 129, 200};
    for (const auto& r : rows) {
        std::unique_ptr<cppcrypto::crypto_hash> tmpl(r.make());
        for (size_t kl : key_lengths) {
            const bytes key = random_bytes(kl, static_cast<uint32_t>(kl));
            cppcrypto::hmac h(*tmpl, key.data(), key.size());
            for (size_t ml : {size_t(0), size_t(1), size_t(64), size_t(300)}) {
                const bytes m(msg.begin(), msg.begin() + static_cast<long>(ml));
                EXPECT_EQ(mac(h, m), openssl_hmac(r.md, key, m)) << "key " << kl << " msg " << ml;
            }
        }
    }
}

TEST(Hmac, StringKeyReuseCloneAndClear)
{
    cppcrypto::sha256 sha;
    const std::string key = "host identity key";
    cppcrypto::hmac h(sha, key);
    const bytes a = random_bytes(100, 1), b = random_bytes(33, 2);
    const bytes ma = openssl_hmac(EVP_sha256(), ascii(key), a),
                mb = openssl_hmac(EVP_sha256(), ascii(key), b);
    // Two MACs in a row on one object.
    EXPECT_EQ(mac(h, a), ma);
    EXPECT_EQ(mac(h, b), mb);
    // A clone of a keyed object after init.
    h.init();
    h.update(a.data(), 10);
    std::unique_ptr<cppcrypto::crypto_hash> c(h.clone());
    EXPECT_EQ(c->hashsize(), 256u);
    EXPECT_EQ(c->blocksize(), 512u);
    bytes out(32);
    c->hash_string(a.data(), a.size(), out.data());
    EXPECT_EQ(out, ma);
    // clear keeps the key.
    h.clear();
    EXPECT_EQ(mac(h, b), mb);
    // The template is not touched and may go away.
    std::unique_ptr<cppcrypto::sha256> tmp(new cppcrypto::sha256);
    cppcrypto::hmac h2(*tmp, key);
    tmp.reset();
    EXPECT_EQ(mac(h2, a), ma);
}

TEST(Hmac, KeyExactlyOneBlockIsUsedAsIsAndLongerIsHashed)
{
    cppcrypto::sha256 sha;
    const bytes k64 = random_bytes(64, 8), k65 = random_bytes(65, 9), msg = ascii("m");
    cppcrypto::hmac h64(sha, k64.data(), k64.size());
    EXPECT_EQ(mac(h64, msg), openssl_hmac(EVP_sha256(), k64, msg));
    // A 65-byte key acts as its 32-byte digest followed by zeros.
    bytes hashed(32);
    cppcrypto::sha256 s;
    s.hash_string(k65.data(), k65.size(), hashed.data());
    cppcrypto::hmac h65(sha, k65.data(), k65.size()), hd(sha, hashed.data(), hashed.size());
    EXPECT_EQ(mac(h65, msg), mac(hd, msg));
    // An empty key equals a key of 64 zero bytes.
    const bytes zeros(64, 0);
    cppcrypto::hmac he(sha, nullptr, 0), hz(sha, zeros.data(), zeros.size());
    EXPECT_EQ(mac(he, msg), mac(hz, msg));
}

TEST(Hmac, DigestLongerThanTheBlockIsRefused)
{
    cppcrypto::skein256 wide(512);
    EXPECT_THROW(cppcrypto::hmac(wide, "key"), std::runtime_error);
    cppcrypto::skein256 fits(256);
    cppcrypto::hmac ok(fits, "key");
    EXPECT_EQ(ok.hashsize(), 256u);
}

} // namespace
