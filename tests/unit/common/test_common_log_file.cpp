// The rotating file destination.
#include "ks_log_destinations.h"
#include "log_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using KsDestination::FileLogger;

namespace {

class LogFile : public testing::Test
{
protected:
    void SetUp() override
    {
        logtest::resetLogger();
        dir = fs::path(std::getenv("KSM_TEST_TMP")) / "logs" /
              testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir);
        path = (dir / "Kestrova.log").string();
    }

    std::vector<std::string> rotated() const
    {
        static const std::regex name(R"(Kestrova\.log\.\d+-\d+-\d+H\d+-\d+-\d+(\.\d+)?)");
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(dir))
            if (std::regex_match(e.path().filename().string(), name))
                found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    void makeOld(const std::string& name, int ageHours)
    {
        logtest::writeFile((dir / name).string(), "old\n");
        fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::hours(ageHours));
    }

    fs::path dir;
    std::string path;
};

} // namespace

TEST_F(LogFile, AppendsUpToTheLimitThenRotates)
{
    ks_logger::maxFileBytes = 16;
    FileLogger file(path);
    EXPECT_EQ(file.write_log("0123456789abcdef"), 0); // 16 bytes: at the limit
    EXPECT_EQ(file.write_log("g"), 0);                // appended: 17 bytes now
    EXPECT_EQ(logtest::readFile(path), "0123456789abcdefg");
    EXPECT_TRUE(rotated().empty());

    EXPECT_EQ(file.write_log("new\n"), 0); // over the limit: rotate first
    EXPECT_EQ(logtest::readFile(path), "new\n");
    const auto r = rotated();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(logtest::readFile((dir / r[0]).string()), "0123456789abcdefg");
}

TEST_F(LogFile, RotationsInOneSecondKeepEveryFile)
{
    ks_logger::maxFileBytes = 0;
    FileLogger file(path);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(file.write_log("line " + std::to_string(i) + "\n"), 0);
    EXPECT_EQ(logtest::readFile(path), "line 4\n");
    const auto r = rotated();
    ASSERT_EQ(r.size(), 4u);
    std::set<std::string> contents;
    for (const auto& name : r)
        contents.insert(logtest::readFile((dir / name).string()));
    EXPECT_EQ(contents, (std::set<std::string>{"line 0\n", "line 1\n", "line 2\n", "line 3\n"}));
}

TEST_F(LogFile, KeepsTheNewestRotations)
{
    ks_logger::maxFileBytes = 0;
    ks_logger::maxRotations = 10;
    for (int i = 0; i < 10; ++i)
        makeOld("Kestrova.log.2020-1-1H0-0-" + std::to_string(i), 100 - i); // -0 is the oldest
    makeOld("Kestrova.log.old", 1000);
    makeOld("KestrovaXlog.2019-1-1H0-0-0", 1000); // the dot of the name matches only a dot
    logtest::writeFile(path, "current\n");

    FileLogger file(path);
    EXPECT_EQ(file.write_log("next\n"), 0);
    const auto r = rotated();
    EXPECT_EQ(r.size(), 10u);
    EXPECT_FALSE(fs::exists(dir / "Kestrova.log.2020-1-1H0-0-0"));
    EXPECT_TRUE(fs::exists(dir / "Kestrova.log.2020-1-1H0-0-1"));
    EXPECT_TRUE(fs::exists(dir / "Kestrova.log.old"));
    EXPECT_TRUE(fs::exists(dir / "KestrovaXlog.2019-1-1H0-0-0"));
}

TEST_F(LogFile, ZeroRotationsKeepsNone)
{
    ks_logger::maxFileBytes = 0;
    ks_logger::maxRotations = 0;
    makeOld("Kestrova.log.2020-1-1H0-0-0", 5);
    logtest::writeFile(path, "current\n");
    FileLogger file(path);
    EXPECT_EQ(file.write_log("next\n"), 0);
    EXPECT_TRUE(rotated().empty());
    EXPECT_EQ(logtest::readFile(path), "next\n");
}

TEST_F(LogFile, MissingDirectoryLosesTheLine)
{
    FileLogger file((dir / "absent" / "Kestrova.log").string());
    EXPECT_EQ(file.write_log("lost\n"), 1);
    EXPECT_EQ(file.write_log("lost\n"), 1);
    EXPECT_FALSE(fs::exists(dir / "absent"));
}

TEST(LogDestinations, CreateFromCode)
{
    const std::vector<std::pair<std::uint8_t, std::uint8_t>> cases = {{0, 0}, {1, 1}, {2, 2}, {3, 3},
                                                                      {4, 4}, {5, 5}, {6, 0}, {200, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ks_logger::createDestination(c.first)->getCode(), c.second) << int(c.first);
    auto file = std::dynamic_pointer_cast<FileLogger>(ks_logger::createDestination(5));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->getPath(), std::string(std::getenv("KESTROVA_ROOT")) + "/log/Kestrova.log");
    EXPECT_EQ(ks_logger::createDestination(4)->write_log("nothing"), 0);
}

TEST(LogDestinations, Rebuild)
{
    using namespace ks_logger;
    logtest::resetLogger();
    auto codes = [] {
        std::vector<int> c;
        for (const auto& d : globalDestinations)
            c.push_back(d->getCode());
        return c;
    };
    std::lock_guard<std::recursive_mutex> lock(configMutex);
    deliveryType = KsLogDeliveryType::LocalSysLog;
    rebuildDestinations();
    EXPECT_EQ(codes(), (std::vector<int>{2, 5}));
    const auto file = globalDestinations[1];

    deliveryType = KsLogDeliveryType::Local;
    rebuildDestinations();
    EXPECT_EQ(codes(), (std::vector<int>{5}));
    EXPECT_EQ(globalDestinations[0], file); // the same object stays

    logLocally = false;
    deliveryType = KsLogDeliveryType::RemoteServer;
    rebuildDestinations();
    EXPECT_EQ(codes(), (std::vector<int>{4}));

    deliveryType = static_cast<KsLogDeliveryType>(9);
    rebuildDestinations();
    EXPECT_TRUE(globalDestinations.empty());
    EXPECT_TRUE(loggingEnabled.load());
}
