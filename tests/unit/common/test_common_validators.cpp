// Validators, base64/hex conversion and the password policy.
#include "ks_validators.h"

#include <gtest/gtest.h>
#include <regex>

using namespace ks_utils_common;

namespace {

struct TextCase
{
    std::string text;
    bool expected;
};

const std::string kPolicy = "Password minimum length must be no shorter than 12 symbols and must contain at "
                            "least 1 upper case letter, 1 special character, 1 digit";

void expectAll(bool (*check)(const std::string&), const std::vector<TextCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(check(c.text), c.expected) << "text: '" << c.text << "'";
}

} // namespace

TEST(Validators, IsNumber)
{
    expectAll(is_number, {{"0", true},
                          {"18446744073709551615", true},
                          {"42", true},
                          {"", false},
                          {"00", false},
                          {"007", false},
                          {"+1", false},
                          {"-1", false},
                          {" 1", false},
                          {"1 ", false},
                          {"1a", false},
                          {"18446744073709551616", false}});
    EXPECT_TRUE(is_number(std::wstring(L"123")));
    EXPECT_FALSE(is_number(std::wstring(L"0123")));
    EXPECT_FALSE(is_number(std::wstring()));

    int value = -5;
    EXPECT_TRUE(is_number("4294967297", value));
    EXPECT_EQ(value, 1);
    value = -5;
    EXPECT_FALSE(is_number("x", value));
    EXPECT_EQ(value, -5);
}

TEST(Validators, IsValidTime)
{
    expectAll(is_valid_time, {{"23:59:59", true},
                              {"00:00:00x", true},
                              {"24:00:00", false},
                              {"12:60:00", false},
                              {"12-00-00", false}});
}

TEST(Validators, IsValidHostname)
{
    const std::string label63(63, 'a');
    expectAll(is_valid_hostname, {{"a", true},
                                  {"a-b.c", true},
                                  {label63, true},
                                  {label63 + ".b", true},
                                  {"-ab", false},
                                  {"ab-", false},
                                  {"a..b", false},
                                  {"a.b.", false},
                                  {label63 + "a", false},
                                  {"a_b", false},
                                  {"", false}});
}

TEST(Validators, EmailAndUrls)
{
    expectAll(is_valid_email, {{"admin@example.com", true},
                               {"a.b+c@mail.example.org", true},
                               {"admin@example", false},
                               {"admin example@x.com", false},
                               {"@x.com", false}});
    expectAll(is_valid_url, {{"https://example.com/path", true},
                             {"example.org", true},
                             {"https://exa mple.com", false},
                             {"nodot", false}});
    expectAll(is_ip_url, {{"https://255.255.255.255", true},
                          {"https://10.0.0.1", true},
                          {"https://256.1.1.1", false},
                          {"http://10.0.0.1", false},
                          {"https://10.0.0.1/", false},
                          {"https://fe80:0:0:0:0:0:0:1", true},
                          {"https://fe80::1", false}});
}

TEST(Validators, IpAddress)
{
    expectAll(is_ip_address, {{"10.0.0.5", true},
                              {"::1", true},
                              {"fe80::1%lo", true},
                              {"2001:db8::8a2e:370:7334", true},
                              {"256.0.0.1", false},
                              {"loghost1", false},
                              {"", false}});
}

TEST(Validators, Base64AndUuid)
{
    expectAll(is_base64, {{"", true},
                          {"QUJD", true},
                          {"QQ==", true},
                          {"QUI=", true},
                          {"QQ=", false},
                          {"Q===", false},
                          {"QU JD", false}});
    expectAll(is_uuid, {{"00000000-0000-0000-0000-000000000000", false},
                        {"{123e4567-e89b-42d3-a456-426614174000}", true},
                        {"123e4567e89b42d3a456426614174000", true},
                        {"123e4567-e89b-12d3-a456-426614174000", true},
                        {"123e4567-e89b-62d3-a456-426614174000", false},
                        {"123e4567-e89b-42d3-a456-426614174000x", false},
                        {"123e4567-e89b-42d3-a456-42661417400g", false}});
}

// The checks are written by hand, without a pattern engine; on every short text over an alphabet
// that reaches each branch they give the verdict of the pattern they replace.
TEST(Validators, HandWrittenChecksAgreeWithTheirPatternsOnEveryShortText)
{
    const struct
    {
        const char* name;
        bool (*check)(const std::string&);
        const char* pattern;
        std::string alphabet;
        size_t maxLength;
    } cases[] = {
        {"host name", is_valid_hostname,
         "^([a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\\-]{0,61}[a-zA-Z0-9])"
         "(\\.([a-zA-Z0-9]|[a-zA-Z0-9][a-zA-Z0-9\\-]{0,61}[a-zA-Z0-9]))*$",
         std::string("aZ9-._\0", 7), 6},
        {"e-mail", is_valid_email, "^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,6}$", "aZ.@-%_", 7},
        {"base64", is_base64, "^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$", "Q/=*", 9},
        {"URL", is_valid_url,
         "(https://)?[a-zA-Z0-9@:%._\\-\\+~#?&//=]{2,256}\\.[a-z]{2,6}\\b([-a-zA-Z0-9@%._\\-\\//=]*)",
         "a.Z?-", 7},
    };
    for (const auto& c : cases) {
        const std::regex re(c.pattern, std::regex::ECMAScript);
        size_t accepted = 0;
        std::vector<size_t> digits;
        std::string text;
        // Every text of up to maxLength characters, counted like numbers in base |alphabet|.
        while (digits.size() <= c.maxLength) {
            text.resize(digits.size());
            for (size_t i = 0; i < digits.size(); ++i)
                text[i] = c.alphabet[digits[i]];
            const bool expected = std::regex_match(text, re);
            accepted += expected;
            ASSERT_EQ(c.check(text), expected) << c.name << ": '" << text << "'";
            size_t i = 0;
            while (i < digits.size() && ++digits[i] == c.alphabet.size())
                digits[i++] = 0;
            if (i == digits.size())
                digits.push_back(0);
        }
        EXPECT_GT(accepted, 0u) << c.name;
    }

    // Near the limits of a label, of the names, and of the top level of an address.
    const std::string l63(63, 'a');
    const std::string host253 = l63 + '.' + l63 + '.' + l63 + '.' + std::string(61, 'b');
    const std::string mail254 =
        std::string(64, 'u') + '@' + l63 + '.' + l63 + '.' + std::string(57, 'c') + ".org";
    ASSERT_EQ(host253.size(), 253u);
    ASSERT_EQ(mail254.size(), 254u);
    const struct
    {
        bool (*check)(const std::string&);
        const char* pattern;
        std::string text;
    } edges[] = {
        {is_valid_hostname, cases[0].pattern, l63},
        {is_valid_hostname, cases[0].pattern, l63 + 'a'},
        {is_valid_hostname, cases[0].pattern, "a-" + std::string(61, 'b')},
        {is_valid_hostname, cases[0].pattern, "a" + std::string(61, '-') + "b"},
        {is_valid_hostname, cases[0].pattern, "x." + l63 + "a.y"},
        {is_valid_hostname, cases[0].pattern, host253},
        {is_valid_hostname, cases[0].pattern, "\xc3\xa9t\xc3\xa9.fr"},
        {is_valid_email, cases[1].pattern, mail254},
        {is_valid_email, cases[1].pattern, "a@b.abcdef"},
        {is_valid_email, cases[1].pattern, "a@b.abcdefg"},
        {is_valid_email, cases[1].pattern, "a@b.c-d.ef"},
        {is_valid_email, cases[1].pattern, "a@b.cd.e1"},
        {is_valid_email, cases[1].pattern, "a@@b.cd"},
        {is_valid_email, cases[1].pattern, "a+b%c@..cd"},
        {is_valid_email, cases[1].pattern, "a@b.c\xc3\xa9"},
        {is_base64, cases[2].pattern, "QUJDQUI="},
        {is_base64, cases[2].pattern, "QUI=QUJD"},
        {is_base64, cases[2].pattern, "QUJD\n"},
        {is_base64, cases[2].pattern, std::string("QUJ\0", 4)},
        {is_valid_url, cases[3].pattern, std::string(256, 'h') + ".org"},
        {is_valid_url, cases[3].pattern, std::string(257, 'h') + ".org"},
        {is_valid_url, cases[3].pattern, "https://" + std::string(256, 'h') + ".org"},
        {is_valid_url, cases[3].pattern, "https://" + std::string(257, 'h') + ".org"},
        {is_valid_url, cases[3].pattern, "https://ex.ample.com/a_b/c=d"},
        {is_valid_url, cases[3].pattern, "ex.abcdefg"},
        {is_valid_url, cases[3].pattern, "ex.abcdef/g"},
        {is_valid_url, cases[3].pattern, "ex.ab_c"},
        {is_valid_url, cases[3].pattern, "ex.ab:c"},
        {is_valid_url, cases[3].pattern, "e?x.ab.c"},
        {is_valid_url, cases[3].pattern, "ex.Com"},
        {is_valid_url, cases[3].pattern, "ex.co\xc3\xa9"},
        {is_valid_url, cases[3].pattern, std::string("ex.co\0", 6)},
    };
    for (const auto& e : edges)
        EXPECT_EQ(e.check(e.text), std::regex_match(e.text, std::regex(e.pattern, std::regex::ECMAScript)))
            << e.text;
}

// The standard limits: a host name of more than 253 characters and an address of more than 254
// are refused before they are looked at, however well formed; base64 and a URL's path have no
// limit. Texts of 16 to 64 KiB, which overflowed the stack of the pattern engine, are judged
// without it.
TEST(Validators, LongTextsAreJudgedWithoutRecursion)
{
    auto repeat = [](const std::string& unit, size_t bytes) {
        std::string out;
        while (out.size() < bytes)
            out += unit;
        return out.substr(0, bytes);
    };
    const std::string l63(63, 'a');
    const std::string host254 = l63 + '.' + l63 + '.' + l63 + '.' + std::string(62, 'b');
    const std::string mail255 =
        std::string(64, 'u') + '@' + l63 + '.' + l63 + '.' + std::string(58, 'c') + ".org";
    // Well formed by the patterns, refused by their length alone.
    EXPECT_TRUE(std::regex_match(host254, std::regex("^[a-z.]+$")));
    EXPECT_TRUE(std::regex_match(mail255, std::regex("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,6}$")));
    EXPECT_FALSE(is_valid_hostname(host254));
    EXPECT_FALSE(is_valid_email(mail255));
    for (size_t kib : {16, 32, 64}) {
        const size_t n = kib * 1024;
        SCOPED_TRACE(std::to_string(kib) + " KiB");
        EXPECT_FALSE(is_valid_hostname(repeat("a.", n - 1)));
        EXPECT_FALSE(is_valid_hostname(std::string(n, 'a')));
        EXPECT_FALSE(is_valid_email(repeat("a", n) + "@example.com"));
        EXPECT_FALSE(is_valid_email("a@" + repeat("a.", n) + "com"));
        EXPECT_TRUE(is_base64(repeat("QUJD", n)));
        EXPECT_TRUE(is_base64(repeat("QUJD", n - 4) + "QQ=="));
        EXPECT_FALSE(is_base64(repeat("QUJD", n - 4) + "QQ=*"));
        EXPECT_FALSE(is_base64(repeat("QUJD", n - 4) + "Q==="));
        EXPECT_TRUE(is_valid_url("https://example.com/" + repeat("a/", n)));
        EXPECT_FALSE(is_valid_url("https://example.com/" + repeat("a/", n) + "?"));
        EXPECT_FALSE(is_valid_url(repeat("a.", n)));
        EXPECT_FALSE(is_ip_url("https://" + repeat("1.", n)));
    }
}

TEST(Validators, Base64Conversion)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {std::string("\xff\x00\x10", 3), "/wAQ"}};
    for (const auto& c : cases) {
        EXPECT_EQ(base64_encode(c.first), c.second);
        EXPECT_EQ(base64_decode(c.second).substr(0, c.first.size()), c.first);
    }
    EXPECT_EQ(base64_decode("YWJj"), "abc");
    EXPECT_EQ(base64_decode("YQ=="), std::string("a\0\0", 3));
    EXPECT_EQ(base64_decode("YW Jj"), "");
    EXPECT_EQ(base64_decode("YWJj\n"), "");
}

TEST(Validators, HexAndRandom)
{
    const unsigned char data[] = {0x00, 0x0f, 0xa5, 0xff};
    EXPECT_EQ(to_hex(data, 4), "000fa5ff");
    EXPECT_EQ(to_hex(data, 0), "");

    testing::internal::CaptureStdout();
    print_hex(data, 20); // two whole bytes
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "00 0f \n");

    EXPECT_EQ(get_random_number(1), "1");
    for (int i = 0; i < 50; ++i) {
        const int n = std::stoi(get_random_number(6));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 6);
    }
}

TEST(PasswordPolicy, Verdicts)
{
    struct Case
    {
        std::string password;
        bool onlyMessage;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"Abcdefgh1!xyz", false, true},  // 13 bytes, all three classes
        {"Abcdefgh1!xy", false, true},   // exactly 12
        {"Abcdefgh1!x", false, false},   // 11
        {"Abcdef1!xy", false, false},    // 10 with all classes
        {"abcdefgh1!xyz", false, false}, // no upper case
        {"Abcdefghi!xyz", false, false}, // no digit
        {"Abcdefgh1 xyz", false, false}, // a blank is no special character
        {"Abcdefgh12xyz", false, false}, // no special
        {"Abcdefgh1!xyz", true, false},  // message only
        {"\xc3\x84\xc3\x96\xc3\x9c\xc3\x84\xc3\x96\xc3\x9c"
         "1!",
         false, false}, // non-ASCII is no upper case
    };
    for (const auto& c : cases) {
        std::string message = "untouched";
        EXPECT_EQ(check_password_complexity(c.password, message, c.onlyMessage), c.expected) << c.password;
        EXPECT_EQ(message, c.expected ? "untouched" : kPolicy) << c.password;
    }
}
