// Bounded copy and the small text helpers.
#include "ks_log_stream.h"
#include "ks_text_helpers.h"
#include "log_test_support.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

using namespace kestrova_common;

TEST(Strncpy0, CopiesAndZeroFills)
{
    auto recorder = std::make_shared<logtest::RecordingLogger>();
    logtest::resetLogger({recorder});

    char buf[10];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(strncpy0(buf, "hi", 10), buf);
    EXPECT_STREQ(buf, "hi");
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(buf[i], '\0') << i;

    char six[6];
    EXPECT_EQ(strncpy0(six, "hello", 6), six);
    EXPECT_STREQ(six, "hello");
    EXPECT_TRUE(recorder->lines().empty());

    char untouched[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(strncpy0(untouched, "zzz", 0), nullptr);
    EXPECT_EQ(std::string(untouched, 4), "abcd");
    EXPECT_TRUE(recorder->lines().empty());
}

TEST(Strncpy0, TruncatesWithOneWarningLine)
{
    auto recorder = std::make_shared<logtest::RecordingLogger>();
    logtest::resetLogger({recorder});

    for (const char* src : {"hello", "hello world"}) {
        char five[5];
        EXPECT_EQ(strncpy0(five, src, 5), nullptr);
        EXPECT_STREQ(five, "hell");
    }
    const auto lines = recorder->lines();
    ASSERT_EQ(lines.size(), 2u);
    const std::string tail =
        "Warning: char* kestrova_common::strncpy0(char*, const char*, size_t) : destination "
        "buffer size : 5 is not enough. Data in destination buffer is truncated.\n";
    EXPECT_EQ(lines[0].substr(lines[0].size() - tail.size()), tail);
    EXPECT_EQ(lines[0][0], '[');
}

namespace {

// What a POSIX shell makes of the escaped text as one argument.
std::string throughShell(const std::string& escaped)
{
    const std::string command = "printf '%s' " + escaped;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char chunk[256];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0)
        out.append(chunk, n);
    pclose(pipe);
    return out;
}

} // namespace

TEST(ShellEscape, Table)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a b", "a\\ b"},
        {"\\", "\\\\"},
        {"file.txt", "file\\.txt"},
        {"plain", "plain"},
        {"a\tb", "a\\\tb"},
        {"a\nb", "a'\n'b"},
        {"$(rm -rf ~)", "\\$\\(rm\\ -rf\\ \\~\\)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.first;
        shell_escape(text);
        EXPECT_EQ(text, c.second);
    }
}

TEST(ShellEscape, ShellReadsBackTheOriginalAsOneWord)
{
    const std::vector<std::string> texts = {
        "a b",       "it's",       "say \"hi\"", "`id`",         "$HOME",     "a;b&c|d",
        "x > y < z", "*?[a]{b,c}", "~user#1",    "line1\nline2", "tab\there", "back\\slash",
        "100%!",     "a:b@c.d",    "trailing\n", "\n\n",         "-n"};
    for (const auto& t : texts) {
        std::string escaped = t;
        shell_escape(escaped);
        EXPECT_EQ(throughShell(escaped), t) << "escaped: " << escaped;
    }
}

TEST(TextHelpers, SplitFullVersion)
{
    struct Case
    {
        std::string full, firstTwo, third, fourth;
    };
    const std::vector<Case> cases = {
        {"2.7.0.46", "2.7", "0", "46"}, {"2.7", "2.7", "", ""}, {"2", "2.", "", ""},
        {"1.2.3.4.5", "1.2", "3", "4"}, {"", ".", "", ""},      {"1..3", "1.", "3", ""}};
    for (const auto& c : cases) {
        std::string a = "x", b = "x", d = "x";
        EXPECT_EQ(split_full_version(c.full, a, b, d), 0);
        EXPECT_EQ(a, c.firstTwo) << c.full;
        EXPECT_EQ(b, c.third) << c.full;
        EXPECT_EQ(d, c.fourth) << c.full;
    }
}

TEST(TextHelpers, IsValidName)
{
    const std::vector<std::pair<std::string, bool>> cases = {{"abc", false},
                                                             {"abcd", true},
                                                             {"ab_d", true},
                                                             {"a-b9", true},
                                                             {"-abc", false},
                                                             {"abc-", false},
                                                             {"Abcd", false},
                                                             {std::string(63, 'a'), true},
                                                             {std::string(64, 'a'), false}};
    for (const auto& c : cases)
        EXPECT_EQ(is_valid_name(c.first), c.second) << c.first;
}

TEST(TextHelpers, SmallOnes)
{
    EXPECT_EQ(in_parentheses("x"), "(x)");
    EXPECT_EQ(in_parentheses(""), "()");
    EXPECT_EQ(error_text(ENOENT), std::strerror(ENOENT));
    EXPECT_FALSE(error_text(123456).empty());
    EXPECT_EQ(div_ceil(10, 5), 2u);
    EXPECT_EQ(div_ceil(11, 5), 3u);
    EXPECT_EQ(div_ceil(0, 5), 0u);
    EXPECT_EQ(div_ceil(UINT64_MAX, 2), UINT64_MAX / 2 + 1);
}
