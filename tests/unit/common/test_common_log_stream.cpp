// The log statement: prefix, insertion, level tests, colouring and destination order.
#include "ks_log_stream.h"
#include "log_test_support.h"

#include <boost/filesystem/path.hpp>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <regex>

using logtest::RecordingLogger;
using logtest::resetLogger;

namespace {
const std::string ESC = "\x1b";

// The line without its "[date time] " prefix.
std::string body(const std::string& line)
{
    const auto close = line.find("] ");
    return close == std::string::npos ? line : line.substr(close + 2);
}
} // namespace

TEST(LogStream, PrefixAndText)
{
    auto rec = std::make_shared<RecordingLogger>();
    resetLogger({rec});
    KsLog(KsLogLevel::Warning) << "disk full" << std::endl;
    const auto lines = rec->lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\] Warning: disk full\n)")))
        << lines[0];
}

TEST(LogStream, LevelsAndMask)
{
    auto rec = std::make_shared<RecordingLogger>();
    resetLogger({rec});
    {
        KsLog debug(KsLogLevel::Debug);
        debug << "hidden";
        ks_logger::levelMask = 0xff; // widened too late: the handle stayed empty
    }
    EXPECT_TRUE(rec->lines().empty());

    ks_logger::levelMask = 0x7;
    KsLog(3) << "x";
    KsLog(5) << "y";
    {
        KsLog info(KsLogLevel::Info);
        info << "narrowed";
        ks_logger::levelMask = 0x1; // tested again when written
    }
    const auto lines = rec->lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(body(lines[0]), "WarningMask: x");
    EXPECT_EQ(body(lines[1]), "Unknown: y");

    ks_logger::levelMask = 0x7;
    ks_logger::loggingEnabled = false;
    KsLog(KsLogLevel::Error) << "while rebuilding";
    ks_logger::loggingEnabled = true;
    EXPECT_EQ(rec->lines().size(), 2u);
}

TEST(LogStream, InsertedValues)
{
    auto rec = std::make_shared<RecordingLogger>();
    resetLogger({rec});
    const std::vector<std::pair<std::function<void(KsLog&)>, std::string>> cases = {
        {[](KsLog& l) { l << std::string("ab\0cd", 5); }, "ab"},
        {[](KsLog& l) { l << UINT_MAX; }, "4294967295"},
        {[](KsLog& l) { l << -1; }, "-1"},
        {[](KsLog& l) { l << 'c' << 7ul; }, "c7"},
        {[](KsLog& l) { l << "literal " << std::string("text"); }, "literal text"},
        {[](KsLog& l) { l << boost::filesystem::path("a \"b\"&c"); }, "\"a &\"b&\"&&c\""},
    };
    for (const auto& c : cases) {
        {
            KsLog line(KsLogLevel::Error);
            c.first(line);
        }
        EXPECT_EQ(body(rec->lines().back()), "Error: " + c.second);
    }
}

TEST(LogStream, Colouring)
{
    auto terminal = std::make_shared<RecordingLogger>(KsDestination::StdoutCode);
    auto file = std::make_shared<RecordingLogger>(KsDestination::FileCode);
    auto syslog = std::make_shared<RecordingLogger>(KsDestination::SyslogCode);
    resetLogger({terminal, file, syslog});
    ks_logger::levelMask = 0xf;

    KsLog(KsLogLevel::Error) << "a\nb\n";
    const std::string line = terminal->lines().at(0);
    const std::string prefix = line.substr(ESC.size() + 6, line.find("a") - ESC.size() - 6);
    EXPECT_EQ(line, ESC + "[1;31m" + prefix + "a" + ESC + "[0m\n" + ESC + "[1;31mb" + ESC + "[0m\n");
    EXPECT_EQ(file->lines().at(0), line);
    EXPECT_EQ(syslog->lines().at(0), prefix + "a\nb\n");

    KsLog(KsLogLevel::Warning) << "w";
    KsLog(KsLogLevel::Debug) << "d\n";
    KsLog(KsLogLevel::Info) << "i\n";
    const auto t = terminal->lines();
    EXPECT_EQ(t.at(1).substr(0, ESC.size() + 6), ESC + "[1;33m");
    EXPECT_EQ(t.at(1).substr(t.at(1).size() - 6), "w" + ESC + "[0m\n");
    EXPECT_EQ(t.at(2).substr(0, ESC.size() + 6), ESC + "[1;97m");
    EXPECT_EQ(body(t.at(3)), "Info: i\n");
}

TEST(LogStream, NoDestinationGoesToStdout)
{
    resetLogger({});
    testing::internal::CaptureStdout();
    KsLog(KsLogLevel::Info) << "to stdout" << std::endl;
    KsLog(KsLogLevel::Error) << "red" << std::endl;
    std::cout.flush();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("] Info: to stdout\n"), std::string::npos) << out;
    EXPECT_EQ(out.find(ESC + "[1;31m"), out.find("Info: to stdout\n") + 16);
}

TEST(LogStream, ModesAndOrder)
{
    auto journal = std::make_shared<std::vector<std::string>>();
    auto global1 = std::make_shared<RecordingLogger>(KsDestination::ServerCode, "global1", journal);
    auto global2 = std::make_shared<RecordingLogger>(KsDestination::ServerCode, "global2", journal);
    auto own = std::make_shared<RecordingLogger>(KsDestination::ServerCode, "own", journal);
    resetLogger({global1, global2});

    KsLog(KsLogLevel::Info, 0, own) << "mode0";
    EXPECT_EQ(*journal, (std::vector<std::string>{"global1", "global2", "own"}));

    journal->clear();
    KsLog(KsLogLevel::Info, 1, own) << "mode1";
    EXPECT_EQ(*journal, (std::vector<std::string>{"own"}));

    journal->clear();
    KsLog(KsLogLevel::Info, 1, nullptr) << "mode1 without own";
    EXPECT_EQ(*journal, (std::vector<std::string>{"global1", "global2"}));

    journal->clear();
    KsLog(KsLogLevel::Info, 2, own) << "other mode";
    EXPECT_TRUE(journal->empty());
}
