// Host name, URL hosts, resolution, the server lock file and time functions.
#include "ks_host_services.h"
#include "ks_install_root.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

using namespace kestrova_common;
using namespace resttest;

TEST(HostServices, HostFromUrl)
{
    struct Case
    {
        const char* url;
        bool ok;
        const char* host;
    } cases[] = {
        {"HTTPS://My.Host.Example:8443/path", true, "my.host.example"},
        {"http://h", true, "h"},
        {"ftp://h/x", false, "unchanged"},
        {"https://", false, ""},
        {"https://user@Host/x", true, "user@host"},
    };
    for (const auto& c : cases) {
        std::pair<std::string, std::string> out{"first", "unchanged"};
        EXPECT_EQ(get_host_from_url(c.url, out), c.ok) << c.url;
        EXPECT_EQ(out.second, c.host) << c.url;
        EXPECT_EQ(out.first, "first");
    }
}

TEST(HostServices, ResolutionMessages)
{
    auto log = captureLog();
    EXPECT_FALSE(check_service_availability("it's not a url"));
    EXPECT_NE(log->all().find(
                  "bool kestrova_common::check_service_availability(const string&): unable to get hostname "
                  "from url: 'it\\'s not a url'"),
              std::string::npos);
    log->clear();
    EXPECT_FALSE(resolve_host("h7-no-such-host.invalid", "0", false));
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_NE(log->all().find("Can't resolve hostname: \"h7-no-such-host.invalid\". You must define it in "
                              "/etc/hosts or in DNS: "),
              std::string::npos);
    log->clear();
    EXPECT_TRUE(resolve_host("localhost", "0", true));
    EXPECT_NE(log->all().find("Resolving: localhost - ok"), std::string::npos);
    log->clear();
    EXPECT_TRUE(check_services({}));
    EXPECT_TRUE(log->lines().empty());
    EXPECT_FALSE(check_services({"h7-no-such-service"}));
    EXPECT_NE(log->all().find("Check service h7-no-such-service...[ failed ] ("), std::string::npos);
    EXPECT_NE(log->all().find("Check /etc/services or run ks_init to make required records in it"),
              std::string::npos);
    EXPECT_EQ(get_local_hostname(), get_hostname());
}

TEST(HostServices, ServerLockFile)
{
    auto log = captureLog();
    EXPECT_EQ(server_lock_file_name(program_version, 1234567), "/tmp/Kestrova-server-2-7-1234567");
    const std::string name = server_lock_file_name(program_version, ftok(install_root().c_str(), 0));
    unlink(name.c_str());
    EXPECT_EQ(get_server_pid_from_lockfile(), -1);
    EXPECT_TRUE(log->lines().empty());
    writeFile(name, "4711\n");
    EXPECT_EQ(get_server_pid_from_lockfile(), 4711);
    writeFile(name, "");
    EXPECT_EQ(get_server_pid_from_lockfile(), -1);
    EXPECT_NE(log->all().find(
                  "pid_t kestrova_common::get_server_pid_from_lockfile(): can't read pid from lockfile \"" +
                  name + "\". Lockfile is empty."),
              std::string::npos);
    unlink(name.c_str());
}

TEST(HostServices, Time)
{
    time_t t = 0;
    EXPECT_TRUE(get_system_time(&t));
    EXPECT_LE(std::abs(get_utc_time() - time(nullptr)), 1);
    ASSERT_TRUE(parse_iso_time("2023-05-01T12:00:00.000000Z", &t));
    EXPECT_EQ(t, 1682942400); // read as UTC
    time_t kept = 5;
    EXPECT_FALSE(parse_iso_time("2023-05-01T12:00:00Z", &kept));
    EXPECT_FALSE(parse_iso_time("2023-05-01T12:00:00.500000Z", &kept));
    EXPECT_EQ(kept, 5);
}
