// Loading and saving the logger configuration file.
#include "ks_log_destinations.h"
#include "ks_logger_config.h"
#include "log_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace ks_logger;
namespace fs = std::filesystem;

namespace {

class LoggerConfig : public testing::Test
{
protected:
    void SetUp() override
    {
        logtest::resetLogger();
        fs::create_directories(std::string(std::getenv("KESTROVA_ROOT")) + "/etc");
    }
    void load(const std::string& content)
    {
        logtest::resetLogger();
        logtest::writeFile(loggerConfigPath(), content);
        ASSERT_TRUE(loadConfig());
    }
};

const std::string kRequired = "log_level Info\nlog_file_max_size 1\nlog_file_max_rotate 10\n";

} // namespace

TEST_F(LoggerConfig, PathFollowsTheRoot)
{
    EXPECT_EQ(loggerConfigPath(), std::string(std::getenv("KESTROVA_ROOT")) + "/etc/ks_logger.config");
}

TEST_F(LoggerConfig, RequiredValuesOnly)
{
    load("log_level Debug\nlog_file_max_size 5\nlog_file_max_rotate 3\n");
    EXPECT_EQ(levelMask.load(), 0xf);
    EXPECT_EQ(maxFileBytes.load(), 5u * 1048576u);
    EXPECT_EQ(maxRotations.load(), 3u);
    EXPECT_TRUE(logLocally.load());
    EXPECT_EQ(deliveryType.load(), KsLogDeliveryType::Local);
    EXPECT_EQ(syslogPort.load(), 0);
    EXPECT_EQ(logtest::readFile(loggerConfigPath()),
              "log_level Debug\nlog_file_max_size 5\nlog_file_max_rotate 3\n");
}

TEST_F(LoggerConfig, ValueTable)
{
    struct Case
    {
        std::string lines;
        std::function<bool()> check;
        const char* what;
    };
    const std::vector<Case> cases = {
        {"log_level  Warning \n", [] { return levelMask == 0x3; }, "blanks around Warning"},
        {"log_level warning\n", [] { return levelMask == 0x7; }, "lower-case name"},
        {"log_level ErrorMask\n", [] { return levelMask == 0x7; }, "ErrorMask is not in the table"},
        {"log_level FuncAll\n", [] { return levelMask == 0xf00; }, "FuncAll"},
        {"log_file_max_size 2abc\n", [] { return maxFileBytes == 2u * 1048576u; }, "size 2abc"},
        {"log_file_max_size abc\n", [] { return maxFileBytes == 0u; }, "size abc"},
        {"log_file_max_rotate 7x\n", [] { return maxRotations == 7u; }, "rotate 7x"},
        {"log_locally Yes\n", [] { return logLocally.load(); }, "Yes"},
        {"log_locally 1\n", [] { return !logLocally.load(); }, "1"},
        {"syslog_host -bad\n", [] { return syslogHost().empty(); }, "host with leading hyphen"},
        {"syslog_host 10.0.0.5\n", [] { return syslogHost() == "10.0.0.5"; }, "IPv4 host"},
        {"syslog_host ::1\n", [] { return syslogHost() == "::1"; }, "IPv6 host"},
        {"syslog_host loghost1\n", [] { return syslogHost() == "loghost1"; }, "host name"},
        {"syslog_host\n", [] { return syslogHost().empty(); }, "empty host"},
        {"syslog_port 514\n", [] { return syslogPort == 514; }, "port 514"},
        {"syslog_port 51a4\n", [] { return syslogPort == 0; }, "port 51a4"},
        {"syslog_port\n", [] { return syslogPort == 0; }, "empty port"},
        {"syslog_port 99999999999\n", [] { return syslogPort == 0; }, "port out of range"},
        {"type RemoteSysLog\nsyslog_connection_type UDP\n",
         [] {
             return deliveryType == KsLogDeliveryType::RemoteSysLog &&
                    syslogConnection == KsSyslogConnection::UDP && globalDestinations.size() == 2 &&
                    globalDestinations[0]->getCode() == 3 && globalDestinations[1]->getCode() == 5;
         },
         "remote syslog over UDP"},
        {"type remotesyslog\n", [] { return deliveryType == KsLogDeliveryType::Local; }, "lower-case type"},
        {"syslog_connection_type udp\n", [] { return syslogConnection == KsSyslogConnection::TCP; }, "udp"},
    };
    for (const auto& c : cases) {
        // Later lines of the same name win, so each case overrides the required defaults.
        load(kRequired + c.lines);
        EXPECT_TRUE(c.check()) << c.what;
    }
}

// A host name beyond the longest DNS carries is refused before it is looked at: one of 64 KiB in
// labels overflowed the stack of the pattern engine at the first log line of every program.
TEST_F(LoggerConfig, AHostOfSixtyFourKibIsRefusedAndTheRestLoads)
{
    std::string host;
    while (host.size() < 64 * 1024)
        host += "a.";
    host += "b";
    load(kRequired + "type RemoteSysLog\nsyslog_host " + host + "\nsyslog_port 514\n");
    EXPECT_TRUE(syslogHost().empty());
    EXPECT_EQ(syslogPort.load(), 514);
    EXPECT_EQ(deliveryType.load(), KsLogDeliveryType::RemoteSysLog);

    const std::string longest = std::string(63, 'a') + '.' + std::string(63, 'b') + '.' +
                                std::string(63, 'c') + '.' + std::string(61, 'd');
    load(kRequired + "syslog_host " + longest + "\n");
    EXPECT_EQ(syslogHost(), longest);
}

TEST_F(LoggerConfig, MissingRequiredKeyIsFilledAndTheRestKept)
{
    const std::string admin = "# my notes\nlog_level Debug\nlog_file_max_size 5\ntype RemoteServer\n"
                              "log_locally false\n";
    logtest::writeFile(loggerConfigPath(), admin);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(loadConfig());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning: KsLogStream config variable is absent: log_file_max_rotate\n");
    EXPECT_EQ(logtest::readFile(loggerConfigPath()), admin + "log_file_max_rotate 10\n");
    EXPECT_EQ(levelMask.load(), 0xf);
    EXPECT_EQ(maxFileBytes.load(), 5u * 1048576u);
    EXPECT_EQ(maxRotations.load(), 10u);
    EXPECT_EQ(deliveryType.load(), KsLogDeliveryType::RemoteServer);
    EXPECT_FALSE(logLocally.load());

    logtest::writeFile(loggerConfigPath(), "type LocalSysLog\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(loadConfig());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning: KsLogStream config variable is absent: log_level\n"
              "Warning: KsLogStream config variable is absent: log_file_max_size\n"
              "Warning: KsLogStream config variable is absent: log_file_max_rotate\n");
    EXPECT_EQ(logtest::readFile(loggerConfigPath()),
              "type LocalSysLog\nlog_level Info\nlog_file_max_size 1\nlog_file_max_rotate 10\n");
    EXPECT_EQ(deliveryType.load(), KsLogDeliveryType::LocalSysLog);
}

TEST_F(LoggerConfig, UnreadableFileIsReported)
{
    const std::string saved = std::getenv("KESTROVA_ROOT");
    setenv("KESTROVA_ROOT", (saved + "/nowhere").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadConfig());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning: KsLogStream config file is absent: Can't open file '" + saved +
                  "/nowhere/etc/ks_logger.config'\n");
    setenv("KESTROVA_ROOT", saved.c_str(), 1);
}

TEST_F(LoggerConfig, SaveWritesSixteenLinesAndLoadsBack)
{
    saveConfig(KsLogLevel::Debug, 5, 3, false, KsLogDeliveryType::RemoteSysLog, "loghost1", 514,
               KsSyslogConnection::UDP);
    EXPECT_EQ(logtest::readFile(loggerConfigPath()),
              "#Logging level: Error, Warning, Info, Debug, Debug1, Debug2, Debug3, Debug4\n"
              "log_level Debug\n"
              "#Maximum size of log file in Mb\n"
              "log_file_max_size 5\n"
              "#Number of stored log file rotations, log file itself is not included\n"
              "log_file_max_rotate 3\n"
              "#Indicates if local logging is required: true, false\n"
              "log_locally false\n"
              "#Where logs are delivered: Local, LocalSysLog, RemoteSysLog, RemoteServer\n"
              "type RemoteSysLog\n"
              "#Remote syslog server host name or IP.\n"
              "syslog_host loghost1\n"
              "#Remote syslog server port.\n"
              "syslog_port 514\n"
              "#Type of connection to remote syslog server: TCP, UDP\n"
              "syslog_connection_type UDP\n");
    ASSERT_EQ(globalDestinations.size(), 1u);
    EXPECT_EQ(globalDestinations[0]->getCode(), 3);

    logtest::resetLogger();
    ASSERT_TRUE(loadConfig());
    EXPECT_EQ(levelMask.load(), 0xf);
    EXPECT_EQ(maxFileBytes.load(), 5u * 1048576u);
    EXPECT_EQ(maxRotations.load(), 3u);
    EXPECT_FALSE(logLocally.load());
    EXPECT_EQ(deliveryType.load(), KsLogDeliveryType::RemoteSysLog);
    EXPECT_EQ(syslogHost(), "loghost1");
    EXPECT_EQ(syslogPort.load(), 514);
    EXPECT_EQ(syslogConnection.load(), KsSyslogConnection::UDP);
}

TEST_F(LoggerConfig, SaveToAnUnwritablePlaceStillApplies)
{
    const std::string saved = std::getenv("KESTROVA_ROOT");
    setenv("KESTROVA_ROOT", (saved + "/nowhere").c_str(), 1);
    saveConfig(KsLogLevel::Error, 2, 4, true, KsLogDeliveryType::Local, "", 0, KsSyslogConnection::TCP);
    setenv("KESTROVA_ROOT", saved.c_str(), 1);
    EXPECT_EQ(levelMask.load(), 0x1);
    EXPECT_EQ(maxRotations.load(), 4u);
    EXPECT_FALSE(fs::exists(saved + "/nowhere"));
}
