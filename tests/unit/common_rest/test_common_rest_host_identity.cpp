// Host identity and string cipher, checked against the openssl command line.
#include "ks_host_identity.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/utsname.h>

using namespace resttest;

namespace {

const std::string default_key =
    "665577889900112233445566778899001122334455667788990011223344556677889900112233445566778899001";

std::string lastField(const std::string& text)
{
    std::string t = text;
    while (!t.empty() && (t.back() == '\n' || t.back() == ' '))
        t.pop_back();
    return t.substr(t.rfind(' ') + 1);
}

// HMAC-SHA-256 by the openssl tool.
std::string opensslHmac(const std::string& key, const std::string& message)
{
    const std::string file = tmp() + "/hmac-message";
    writeFile(file, message);
    return lastField(shell("openssl dgst -sha256 -hmac " + shellQuote(key) + " " + shellQuote(file)));
}

std::string machineFacts()
{
    utsname name{};
    uname(&name);
    std::ifstream in("/etc/machine-id");
    std::string id;
    if (in.is_open())
        std::getline(in, id);
    return std::string(name.nodename) + id + name.sysname;
}

std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool gostEngineAvailable()
{
    return shell("openssl engine gost 2>/dev/null").find("gost") != std::string::npos;
}

bool isLowerHex(const std::string& s)
{
    return s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class HostIdentity : public ::testing::Test
{
protected:
    void SetUp() override { captureLog(); }
};

} // namespace

TEST_F(HostIdentity, IdentityMatchesOpensslHmac)
{
    const std::string id = ks_utils_common::get_host_id();
    EXPECT_EQ(id.size(), 64u);
    EXPECT_TRUE(isLowerHex(id));
    EXPECT_EQ(id, opensslHmac(default_key, machineFacts()));
    EXPECT_EQ(id, ks_utils_common::get_host_id());
    EXPECT_EQ(kestrova_common::get_host_id(false), id);
    EXPECT_EQ(kestrova_common::get_host_id(false, ""), id);
    const std::string salted = kestrova_common::get_host_id(false, "salt");
    EXPECT_NE(salted, id);
    EXPECT_EQ(salted, opensslHmac(default_key, machineFacts() + "salt"));
}

TEST_F(HostIdentity, LengthCutsOrExtends)
{
    const std::string id = kestrova_common::get_host_id(false, "");
    EXPECT_EQ(kestrova_common::get_host_id(false, "", 16), id.substr(0, 16));
    EXPECT_EQ(kestrova_common::get_host_id(false, "", 70), id + std::string(6, '\0'));
}

// The product UUID, upper-cased, is the whole message; without one the machine's facts and the
// salt are.
TEST_F(HostIdentity, DmiIdentityIgnoresSalt)
{
    const std::string uuid = tmp() + "/product_uuid";
    writeFile(uuid, "4c4c4544-0042-3510-8052-b4c04f4e4d32\n", 0400);
    writeFile(tmp() + "/empty_uuid", "", 0400);
    const struct
    {
        std::string file;
        std::string message; // before the salt "a"
        bool salted;
    } cases[] = {{uuid, "4C4C4544-0042-3510-8052-B4C04F4E4D32", false},
                 {tmp() + "/empty_uuid", machineFacts(), true},
                 {tmp() + "/missing", machineFacts(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        kestrova_common::set_product_uuid_file(c.file);
        const std::string id = kestrova_common::get_host_id(true, "a");
        EXPECT_EQ(id, opensslHmac(default_key, c.message + (c.salted ? "a" : "")));
        EXPECT_EQ(kestrova_common::get_host_id(true, "b") == id, !c.salted);
    }
    kestrova_common::set_product_uuid_file("");
}

TEST_F(HostIdentity, KeyComesFromInstallationConfiguration)
{
    mkdir((root() + "/etc").c_str(), 0755);
    const std::string before = kestrova_common::get_host_id(false);
    writeFile(root() + "/etc/config.file", "dbname x\nhost-identity-key\tsecret-key-1\n");
    EXPECT_EQ(kestrova_common::host_identity_key(), "secret-key-1");
    EXPECT_EQ(kestrova_common::get_host_id(false), opensslHmac("secret-key-1", machineFacts()));
    EXPECT_EQ(kestrova_common::get_keyed_digest("a", "b", "c"), opensslHmac("secret-key-1", "abc"));
    writeFile(root() + "/etc/config.file", "host-identity-key \n");
    EXPECT_EQ(kestrova_common::host_identity_key(), default_key);
    EXPECT_EQ(kestrova_common::get_host_id(false), before);
    unlink((root() + "/etc/config.file").c_str());
}

TEST_F(HostIdentity, KeyedDigestDependsOnConcatenationOnly)
{
    const std::string d = kestrova_common::get_keyed_digest("ab", "c", "");
    EXPECT_EQ(d, kestrova_common::get_keyed_digest("a", "", "bc"));
    EXPECT_EQ(d, opensslHmac(default_key, "abc"));
    EXPECT_NE(d, kestrova_common::get_keyed_digest("ab", "d", ""));
}

TEST_F(HostIdentity, CiphertextLengths)
{
    struct Case
    {
        std::string text;
        size_t hex;
    } cases[] = {{"", 32},
                 {std::string(15, 'x'), 32},
                 {std::string(16, 'x'), 64},
                 {std::string(31, 'y'), 64},
                 {std::string(32, 'z'), 96}};
    for (const auto& c : cases) {
        std::string t = c.text;
        kestrova_common::encrypt_string(t);
        EXPECT_EQ(t.size(), c.hex) << c.text.size();
        EXPECT_TRUE(isLowerHex(t));
    }
}

TEST_F(HostIdentity, RoundTripBothNamespaces)
{
    const std::string texts[] = {"", "p", "pa$$w0rd with blanks", std::string(40, 'q'), "\xd0\x9f\xd0\xb0"};
    for (const auto& text : texts) {
        std::string a = text;
        ks_utils_common::encrypt_string(a);
        std::string b = text;
        kestrova_common::encrypt_string(b);
        EXPECT_EQ(a, b);
        std::string upper = a;
        for (auto& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ks_utils_common::decrypt_string(a);
        kestrova_common::decrypt_string(b);
        kestrova_common::decrypt_string(upper);
        EXPECT_EQ(a, text);
        EXPECT_EQ(b, text);
        EXPECT_EQ(upper, text);
    }
}

TEST_F(HostIdentity, ZeroByteInsideCutsTheText)
{
    std::string t("ab\0cd", 5);
    kestrova_common::encrypt_string(t);
    kestrova_common::decrypt_string(t);
    EXPECT_EQ(t, "ab");
}

TEST_F(HostIdentity, MalformedCiphertextDecryptsWithoutError)
{
    std::string t = "zz1";
    kestrova_common::decrypt_string(t);
    EXPECT_LE(t.size(), 1u);
    std::string empty;
    kestrova_common::decrypt_string(empty);
    EXPECT_EQ(empty, "");
}

TEST_F(HostIdentity, CipherMatchesGostEngineKuznyechikCtr)
{
    if (!gostEngineAvailable())
        GTEST_SKIP() << "GOST engine not installed";
    const std::string id = kestrova_common::get_host_id(false);
    const std::string key_hex = hexOf(id.substr(0, 32));
    // First counter block: "Qm" then zeros; the engine's 8-byte IV is the block's upper half.
    const std::string iv_hex = hexOf("Qm") + "000000000000";
    const std::string texts[] = {"secret", std::string(20, 's')};
    for (const auto& text : texts) {
        std::string padded = text;
        padded.resize(text.size() - text.size() % 16 + 16, '\0');
        const std::string in = tmp() + "/plain";
        writeFile(in, padded);
        const std::string oracle =
            shell("openssl enc -engine gost -kuznyechik-ctr -K " + key_hex + " -iv " + iv_hex + " -in " + in +
                  " 2>/dev/null | od -An -v -tx1 | tr -d ' \\n'");
        std::string ours = text;
        kestrova_common::encrypt_string(ours);
        EXPECT_EQ(ours, oracle) << text;
    }
}
