// Level vocabulary, normalisation and the texts of the delivery enumerations.
#include "ks_log_levels.h"

#include <gtest/gtest.h>

using namespace ks_logger;

TEST(LogLevels, Normalise)
{
    const std::vector<std::pair<int, int>> cases = {{KsLogLevel::Error, 0x1},
                                                    {KsLogLevel::Warning, 0x3},
                                                    {KsLogLevel::Info, 0x7},
                                                    {KsLogLevel::Debug, 0xf},
                                                    {KsLogLevel::Debug4, 0xff},
                                                    {KsLogLevel::FuncBase, 0xf00},
                                                    {KsLogLevel::FuncDetail, 0xf00},
                                                    {KsLogLevel::FuncAny, 0xf00},
                                                    {KsLogLevel::Measure, 0x10000},
                                                    {KsLogLevel::SqlReq, 0x20000},
                                                    {0x7, 0x7},
                                                    {0x5, 0x5},
                                                    {0, 0},
                                                    {0xf00, 0xf00}};
    for (const auto& c : cases)
        EXPECT_EQ(normaliseLevel(c.first), c.second) << std::hex << c.first;
}

TEST(LogLevels, Names)
{
    const std::vector<std::pair<int, std::string>> names = {
        {0x1, "Error"},   {0x2, "Warning"},   {0x3, "WarningMask"}, {0x7, "InfoMask"},
        {0x5, "Unknown"}, {0xf00, "FuncAll"}, {0x20000, "SqlReq"},  {0, "Unknown"}};
    for (const auto& n : names)
        EXPECT_EQ(levelName(n.first), n.second);

    int value = -1;
    EXPECT_TRUE(levelFromName("InfoMask", value));
    EXPECT_EQ(value, 0x7);
    for (const char* missing : {"ErrorMask", "info", "", "Info "}) {
        value = -1;
        EXPECT_FALSE(levelFromName(missing, value)) << missing;
        EXPECT_EQ(value, -1);
    }
}

TEST(LogLevels, Iteration)
{
    EXPECT_EQ(firstLevel(), 0x1);
    EXPECT_EQ(levelEnd(), 0x20001);
    EXPECT_EQ(levelOrEnd(0x4), 0x4);
    EXPECT_EQ(levelOrEnd(0x5), 0x20001);
    int level = 0x1;
    nextLevel(level);
    EXPECT_EQ(level, 0x2);
    level = 0xff;
    nextLevel(level);
    EXPECT_EQ(level, 0x100);
    level = 0x20000;
    nextLevel(level);
    EXPECT_EQ(level, 0x20001);
    level = 0x5;
    nextLevel(level);
    EXPECT_EQ(level, 0x5);
    const int expected[] = {0, 0x1, 0x3, 0x7, 0xf, 0x1f, 0x3f, 0x7f, 0xff, 0xf00, 0};
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(levelFromNumber(n), expected[n]) << n;
}

TEST(LogLevels, DeliveryAndConnectionTexts)
{
    const std::vector<std::pair<int, std::string>> types = {{1, "Local"},        {2, "LocalSysLog"},
                                                            {3, "RemoteSysLog"}, {4, "RemoteServer"},
                                                            {0, "UNKNOWN"},      {7, "UNKNOWN"}};
    for (const auto& t : types)
        EXPECT_EQ(deliveryTypeToString(static_cast<KsLogDeliveryType>(t.first)), t.second);
    KsLogDeliveryType type = KsLogDeliveryType::Local;
    EXPECT_TRUE(deliveryTypeFromString("RemoteSysLog", type));
    EXPECT_EQ(type, KsLogDeliveryType::RemoteSysLog);
    EXPECT_FALSE(deliveryTypeFromString("remotesyslog", type));
    EXPECT_FALSE(deliveryTypeFromString("UNKNOWN", type));
    EXPECT_EQ(type, KsLogDeliveryType::RemoteSysLog);
    EXPECT_EQ(deliveryTypeList(), "Local, LocalSysLog, RemoteSysLog, RemoteServer");

    EXPECT_EQ(syslogConnectionToString(KsSyslogConnection::UDP), "UDP");
    EXPECT_EQ(syslogConnectionToString(static_cast<KsSyslogConnection>(3)), "UNKNOWN");
    KsSyslogConnection connection = KsSyslogConnection::TCP;
    EXPECT_TRUE(syslogConnectionFromString("UDP", connection));
    EXPECT_EQ(connection, KsSyslogConnection::UDP);
    EXPECT_FALSE(syslogConnectionFromString("udp", connection));
    EXPECT_EQ(syslogConnectionList(), "TCP, UDP");
}

TEST(LogLevels, ValuesAtProgramStart)
{
    EXPECT_EQ(levelMask.load(), 7);
    EXPECT_TRUE(loggingEnabled.load());
    EXPECT_TRUE(configPending.load());
    EXPECT_FALSE(useQueue.load());
    EXPECT_EQ(maxFileBytes.load(), 1048576u);
    EXPECT_EQ(maxRotations.load(), 10u);
    EXPECT_TRUE(logLocally.load());
    EXPECT_EQ(deliveryType.load(), KsLogDeliveryType::Local);
    EXPECT_EQ(syslogHost(), "");
    EXPECT_EQ(syslogPort.load(), 0);
    EXPECT_EQ(syslogConnection.load(), KsSyslogConnection::TCP);
}
