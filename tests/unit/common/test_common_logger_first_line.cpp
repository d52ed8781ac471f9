// The first log statement of a process in a fresh installation root.
#include "ks_log_stream.h"
#include "ks_logger_config.h"
#include "log_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace fs = std::filesystem;

TEST(LoggerFirstLine, WritesTheDefaultConfigurationAndAppendsToTheLogFile)
{
    const std::string root = std::getenv("KESTROVA_ROOT");
    fs::create_directories(root + "/etc");
    fs::create_directories(root + "/log");
    ASSERT_TRUE(ks_logger::configPending.load());

    KsLog(KsLogLevel::Info) << "first line" << std::endl;
    KsLog(KsLogLevel::Debug) << "not at the default level" << std::endl;
    KsLog(KsLogLevel::Warning) << "second" << std::endl;

    EXPECT_FALSE(ks_logger::configPending.load());
    EXPECT_EQ(logtest::readFile(root + "/etc/ks_logger.config"),
              "#Logging level: Error, Warning, Info, Debug, Debug1, Debug2, Debug3, Debug4\n"
              "log_level Info\n"
              "#Maximum size of log file in Mb\n"
              "log_file_max_size 1\n"
              "#Number of stored log file rotations, log file itself is not included\n"
              "log_file_max_rotate 10\n"
              "#Indicates if local logging is required: true, false\n"
              "log_locally true\n"
              "#Where logs are delivered: Local, LocalSysLog, RemoteSysLog, RemoteServer\n"
              "type Local\n"
              "#Remote syslog server host name or IP.\n"
              "syslog_host \n"
              "#Remote syslog server port.\n"
              "syslog_port 0\n"
              "#Type of connection to remote syslog server: TCP, UDP\n"
              "syslog_connection_type TCP\n");
    const std::string log = logtest::readFile(root + "/log/Kestrova.log");
    const std::string stamp = R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\] )";
    const std::string esc = "\x1b";
    EXPECT_TRUE(std::regex_match(log, std::regex(stamp + "Info: first line\n" + esc + R"(\[1;33m)" + stamp +
                                                 "Warning: second" + esc + R"(\[0m\n)")))
        << log;
    ASSERT_EQ(ks_logger::globalDestinations.size(), 1u);
    EXPECT_EQ(ks_logger::globalDestinations[0]->getCode(), KsDestination::FileCode);
}
