// Skein-256 and Skein-512: Skein 1.3 known answers, splits, output sizes and size errors.
#include "reference.h"
#include "skein256.h"
#include "skein512.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace crypto_test;

namespace {

// The known-answer messages of Skein 1.3: bytes counting down from 0xFF.
bytes countdown(size_t n)
{
    bytes b(n);
    for (size_t i = 0; i < n; i++)
        b[i] = static_cast<unsigned char>(0xFF - i);
    return b;
}

TEST(Skein, KnownAnswers)
{
    struct row
    {
        int width;
        size_t bits;
        bytes msg;
        const char* hex;
    };
    const row rows[] = {
        {256, 256, {}, "c8877087da56e072870daa843f176e9453115929094c3a40c463a196c29bf7ba"},
        {256, 256, countdown(1), "0b98dcd198ea0e50a7a244c444e25c23da30c10fc9a1f270a6637f1f34e67ed2"},
        {256, 256, countdown(32), "8d0fa4ef777fd759dfd4044e6f6a5ac3c774aec943dcfc07927b723b5dbf408b"},
        {256, 256, countdown(64), "df28e916630d0b44c4a849dc9a02f07a07cb30f732318256b15d865ac4ae162f"},
        {512, 256, {}, "39ccc4554a8b31853b9de7a1fe638a24cce6b35a55f2431009e18780335d2621"},
        {512,
         512,
         {},
         "bc5b4c50925519c290cc634277ae3d6257212395cba733bbad37a4af0fa06af41fca7903d06564fea7a2d3730dbdb80c"
         "1f85562dfcc070334ea4d1d9e72cba7a"},
        {512, 512, countdown(1),
         "71b7bce6fe6452227b9ced6014249e5bf9a9754c3ad618ccc4e0aae16b316cc8ca698d864307ed3e80b6ef1570812ac5"
         "272dc409b5a012df2a579102f340617a"},
        {512, 512, countdown(64),
         "45863ba3be0c4dfc27e75d358496f4ac9a736a505d9313b42b2f5eada79fc17f63861e947afb1d056aa199575ad3f8c9"
         "a3cc1780b5e5fa4cae050e989876625b"},
        {512, 512, countdown(128),
         "91cca510c263c4ddd010530a33073309628631f308747e1bcbaa90e451cab92e5188087af4188773a332303e6667a7a2"
         "10856f742139000071f48e8ba2a5adb7"},
    };
    for (const auto& r : rows) {
        std::unique_ptr<cppcrypto::crypto_hash> h;
        if (r.width == 256)
            h.reset(new cppcrypto::skein256(r.bits));
        else
            h.reset(new cppcrypto::skein512(r.bits));
        EXPECT_EQ(to_hex(digest(*h, r.msg)), r.hex)
            << "Skein-" << r.width << "-" << r.bits << " of " << r.msg.size() << " bytes";
    }
}

TEST(Skein, SplitsBlockBoundariesAndOutputSizes)
{
    const bytes data = random_bytes(700, 3);
    const size_t sizes[] = {8, 128, 160, 224, 256, 264, 384, 512, 1024, 1032};
    for (size_t bits : sizes) {
        cppcrypto::skein256 a(bits);
        cppcrypto::skein512 b(bits);
        EXPECT_EQ(a.blocksize(), 256u);
        EXPECT_EQ(b.blocksize(), 512u);
        for (size_t len : {0, 1, 31, 32, 33, 63, 64, 65, 128, 129, 700}) {
            const bytes msg(data.begin(), data.begin() + static_cast<long>(len));
            const bytes wa = digest(a, msg), wb = digest(b, msg);
            ASSERT_EQ(wa.size(), bits / 8);
            EXPECT_EQ(digest_split(a, msg, static_cast<uint32_t>(len)), wa) << bits << " " << len;
            EXPECT_EQ(digest_split(b, msg, static_cast<uint32_t>(len)), wb) << bits << " " << len;
            // Byte by byte.
            bytes one(bits / 8);
            a.init();
            for (unsigned char c : msg)
                a.update(&c, 1);
            a.final(one.data());
            EXPECT_EQ(one, wa);
        }
    }
    // A clone hashes with the same size from a fresh start.
    cppcrypto::skein512 s(384);
    s.init();
    s.update(data.data(), 100);
    std::unique_ptr<cppcrypto::crypto_hash> c(s.clone());
    EXPECT_EQ(c->hashsize(), 384u);
    EXPECT_EQ(digest(*c, data), digest(s, data));
}

TEST(Skein, SizeErrors)
{
    auto text = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(text([] { cppcrypto::skein256 h(0); }), "hash size can't be zero");
    EXPECT_EQ(text([] { cppcrypto::skein512 h(12); }), "cppcrypto does not support non-byte hash sizes");
    EXPECT_EQ(text([] { cppcrypto::skein256 h(1u << 20); }), "");
}

} // namespace
