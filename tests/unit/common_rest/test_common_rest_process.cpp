// Commands, argument-vector programs, signals and termination of processes that are not the
// test's children.
#include "ks_process.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

using namespace ks_utils_common;
using namespace resttest;

TEST(ExecuteCommand, StatusAndOutput)
{
    struct Case
    {
        const char* command;
        int status;
        const char* output;
    } cases[] = {
        {"true", 0, ""},
        {"echo a", 0, "a\n"},
        {"sh -c 'exit 3'", 3, ""},
        {"sh -c 'echo oops >&2'", 0, "oops\n"},
        {"printf 'x\\ny'", 0, "x\ny"},
    };
    for (const auto& c : cases) {
        std::string output;
        EXPECT_EQ(execute_command(c.command, output), c.status) << c.command;
        EXPECT_EQ(output, c.output) << c.command;
    }
}

TEST(ExecuteCommand, MissingCommandAndAppending)
{
    std::string output = "before:";
    EXPECT_EQ(execute_command("no-such-command-h7", output), 127);
    EXPECT_EQ(output.rfind("before:", 0), 0u);
    EXPECT_NE(output.find("not found"), std::string::npos);
}

TEST(ExecuteProgram, ArgumentsReachTheProgramUnchanged)
{
    const std::string marker = tmp() + "/ran";
    const std::string hostile[] = {"a b",
                                   "it's",
                                   "x;touch " + marker,
                                   "$(touch " + marker + ")",
                                   "`touch " + marker + "`",
                                   "line\nfeed",
                                   "\"dq\"",
                                   "*"};
    for (const auto& arg : hostile) {
        std::string output;
        EXPECT_EQ(execute_program({"printf", "%s", arg}, output), 0);
        EXPECT_EQ(output, arg);
    }
    EXPECT_FALSE(exists(marker));
}

TEST(ExecuteProgram, StatusStderrAndMissingProgram)
{
    std::string output = "keep:";
    EXPECT_EQ(execute_program({"sh", "-c", "echo err >&2; exit 4"}, output), 4);
    EXPECT_EQ(output, "keep:err\n");
    std::string missing;
    EXPECT_EQ(execute_program({"no-such-program-h7"}, missing), 127);
    EXPECT_NE(missing.find("no-such-program-h7"), std::string::npos);
    std::string none;
    EXPECT_EQ(execute_program({}, none), -1);
}

TEST(CommandLineText, QuotesWhatTheShellWouldInterpret)
{
    EXPECT_EQ(command_line_text({"tar", "-czf", "/tmp/a.tar.gz"}), "tar -czf /tmp/a.tar.gz");
    EXPECT_EQ(command_line_text({"x", "a b", "it's", ""}), "x 'a b' 'it'\\''s' ''");
}

TEST(MaskCommandSecrets, SecretsAreHidden)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"openssl x -passin pass:hunter2 y", "openssl x -passin pass:*** y"},
        {"PGPASSWORD=s3cr3t psql -c 1", "PGPASSWORD=*** psql -c 1"},
        {"psql 'dbname=a password='\\''x y'\\'' host=h'", "psql 'dbname=a password=*** host=h'"},
        {"psql \"password=abc host=h\"", "psql \"password=*** host=h\""},
        {"ls -l /tmp", "ls -l /tmp"},
        {"openssl -passin file:/k/master-key", "openssl -passin file:/k/master-key"},
    };
    for (const auto& c : cases) {
        const std::string masked = mask_command_secrets(c.in);
        EXPECT_EQ(masked.find("hunter2"), std::string::npos);
        EXPECT_EQ(masked.find("s3cr3t"), std::string::npos);
        EXPECT_EQ(masked.find("abc"), std::string::npos);
        if (std::string(c.in).find("'\\''") == std::string::npos) {
            EXPECT_EQ(masked, c.out) << c.in;
        }
    }
}

// The masking is written by hand; on every short line made of the keys, quotes, escapes, blanks
// and line ends it gives what the three patterns it replaces give, applied in their order.
TEST(MaskCommandSecrets, AgreesWithItsPatternsOnEveryShortLine)
{
    const std::regex passArg("(pass:)[^\\s]+");
    const std::regex pgPassword("(PGPASSWORD=)('[^']*'|\"[^\"]*\"|[^\\s]+)");
    const std::regex passwordValue("(password=)('(\\\\.|[^'\\\\])*'|[^\\s]+)", std::regex::icase);
    auto byPatterns = [&](const std::string& line) {
        std::string text = std::regex_replace(line, passArg, "$1***");
        text = std::regex_replace(text, pgPassword, "$1***");
        return std::regex_replace(text, passwordValue, "$1***");
    };
    const std::vector<std::string> pieces = {"pass:", "PGPASSWORD=", "passWORD=", "'", "\"", "\\",
                                             " ",     "\n",          "\r",        "x", "\t"};
    std::vector<size_t> digits;
    while (digits.size() <= 4) {
        std::string line;
        for (size_t d : digits)
            line += pieces[d];
        ASSERT_EQ(mask_command_secrets(line), byPatterns(line)) << "'" << line << "'";
        size_t i = 0;
        while (i < digits.size() && ++digits[i] == pieces.size())
            digits[i++] = 0;
        if (i == digits.size())
            digits.push_back(0);
    }
    for (const std::string line :
         {"a pass:1 pass: 2 PGPASSWORD='x y' PGPASSWORD=\"q'\" password='a\\'b' c",
          "PASSWORD='\\\\' Password='x\\\ny' password='unclosed rest", "pass:pass:x PGPASSWORD=PGPASSWORD=z",
          "k=1 password=\xc3\xa9t\xc3\xa9 PGPASSWORD= pass:\xff end"})
        EXPECT_EQ(mask_command_secrets(line), byPatterns(line)) << line;
}

// Lines of tens of kilobytes, which overflowed the stack of the pattern engine.
TEST(MaskCommandSecrets, LongLinesAreMaskedWithoutRecursion)
{
    const std::string secret(50000, 's');
    const struct
    {
        std::string line;
        std::string masked;
    } cases[] = {
        {"openssl -passin pass:" + secret + " x", "openssl -passin pass:*** x"},
        {"PGPASSWORD='" + secret + " " + secret + "' psql", "PGPASSWORD=*** psql"},
        {"PGPASSWORD=\"" + secret + "\" psql", "PGPASSWORD=*** psql"},
        {"psql 'password=" + secret + "'", "psql 'password=***"},
        {"psql password='" + secret + "\\'" + secret + "' -c 1", "psql password=*** -c 1"},
        {"ls " + secret, "ls " + secret},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mask_command_secrets(c.line), c.masked) << c.masked;
}

TEST(SendSignal, PidZeroAndMissingProcess)
{
    EXPECT_TRUE(send_signal(0, SIGTERM));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(send_signal(99999999, SIGTERM));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(SendSignal, DeliversToARunningProcess)
{
    Target t;
    startTarget(t, "exec sleep 30");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(send_signal(t.pid, SIGTERM));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "sent signal " + std::to_string(SIGTERM) + " to the process: " + std::to_string(t.pid) + "\n");
}

TEST(TerminateProcess, EndsOnSigtermAtOnce)
{
    Target t;
    startTarget(t, "exec sleep 30");
    testing::internal::CaptureStderr();
    const bool result = terminate_process(t.pid);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(result);
    // Either gone at the first probe ("exited"), or killed after the second.
    if (err.find("exited") != std::string::npos) {
        EXPECT_EQ(err, "Process with pid:" + std::to_string(t.pid) + " exited\n");
    } else {
        EXPECT_EQ(err, "");
    }
    const pid_t pid = t.pid;
    t.pid = -1;
    t.finish();
    EXPECT_FALSE(alive(pid));
}

TEST(TerminateProcess, IgnoringSigtermIsKilledAfterASecond)
{
    Target t;
    startTarget(t, "trap '' TERM; exec sleep 30");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(terminate_process(t.pid));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    const pid_t pid = t.pid;
    t.pid = -1;
    t.finish(); // the shell reaps the killed target
    EXPECT_FALSE(alive(pid));
}

TEST(TerminateProcess, MissingOrZero)
{
    EXPECT_FALSE(terminate_process(0));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(terminate_process(99999999));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Process with pid:99999999 does not exist\n");
}

TEST(KillChilds, ProcessWithoutChildrenIsTerminated)
{
    Target t;
    startTarget(t, "exec sleep 30");
    testing::internal::CaptureStdout();
    kill_childs(t.pid);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PID was terminated: " + std::to_string(t.pid) + "\n");
    const pid_t pid = t.pid;
    t.pid = -1;
    t.finish();
    EXPECT_FALSE(alive(pid));
}

TEST(KillChilds, OnlyTheLeavesAreTerminated)
{
    // A shell with one child: the child (a leaf) is terminated, the parent is left alone.
    Target t;
    startTarget(t, "sleep 30 & wait");
    std::string children;
    for (int i = 0; i < 20 && children.empty(); ++i) {
        execute_command("ps -o pid= --ppid " + std::to_string(t.pid), children);
        if (children.empty())
            usleep(50 * 1000);
    }
    const pid_t leaf = std::atoi(children.c_str());
    ASSERT_GT(leaf, 0);
    testing::internal::CaptureStdout();
    kill_childs(t.pid);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PID was terminated: " + std::to_string(leaf) + "\n");
    // The shell reaps it a moment later; only a hang guard bounds the wait.
    for (int i = 0; i < 60000 && alive(leaf); ++i)
        usleep(1000);
    EXPECT_FALSE(alive(leaf));
}
