// Hardware platform through a fake dmidecode, hosts-file aliases, groups and the environment.
#include "ks_platform.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>

using namespace ks_utils_common;
using namespace resttest;

TEST(Platform, HardwareFromFakeDmidecode)
{
    auto log = captureLog();
    fakeTool(
        "dmidecode",
        "printf 'System Information\\n\\tManufacturer: Acme\\n\\tProduct Name: Box\\n\\tSerial: 1\\n'\n");
    std::string out = "x:";
    EXPECT_TRUE(get_hw_platform(out));
    EXPECT_EQ(out, "x:\tManufacturer: Acme\n\tProduct Name: Box\n");
    fakeTool("dmidecode", "echo 'no permission' >&2; exit 1\n");
    std::string failed;
    EXPECT_FALSE(get_hw_platform(failed));
    EXPECT_NE(
        log->all().find("bool ks_utils_common::get_hw_platform(std::__cxx11::string&): the following command "
                        "produced an error: dmidecode -t system|grep 'Manufacturer\\|Product'"),
        std::string::npos);
}

TEST(Platform, HostsAliases)
{
    captureLog();
    const std::string hosts = tmp() + "/hosts";
    struct Case
    {
        std::string content;
        std::vector<std::string> aliases;
    } cases[] = {
        {"127.0.0.1 me loc\n", {"loc"}},
        {"127.0.0.1 me  loc\n", {"", "loc"}},
        {"127.0.0.1 other # me\n", {}},
        {"me other\n", {}},
        {"# 1.1.1.1 me x\n10.0.0.1 a me b\n10.0.0.2 me a\n", {"a", "b", "a"}},
        {"\t10.0.0.1\tme\tz  \n", {"z"}},
    };
    for (const auto& c : cases) {
        writeFile(hosts, c.content);
        const auto aliases = hosts::get_aliases_from_file(hosts, "me");
        ASSERT_TRUE(aliases) << c.content;
        EXPECT_EQ(*aliases, c.aliases) << c.content;
    }
    EXPECT_FALSE(hosts::get_aliases_from_file(tmp() + "/no-hosts", "me"));
    // The real /etc/hosts is only read.
    EXPECT_FALSE(hosts::host_has_alias("h7-no-such-host", "x"));
    EXPECT_FALSE(hosts::host_has_any_alias("h7-no-such-host", {"x"}));
}

TEST(Platform, UsersAndGroups)
{
    auto log = captureLog();
    const std::string me = get_loginname();
    ASSERT_FALSE(me.empty());
    passwd* pw = getpwnam(me.c_str());
    ASSERT_NE(pw, nullptr);
    group* primary = getgrgid(pw->pw_gid);
    ASSERT_NE(primary, nullptr);
    EXPECT_TRUE(user_exists_in_group(me, primary->gr_name));
    EXPECT_FALSE(user_exists_in_group("h7'no\\user", primary->gr_name));
    EXPECT_NE(log->all().find(": User 'h7\\'no\\\\user' not found"), std::string::npos);
    EXPECT_FALSE(user_exists_in_group(me, "h7-no-group"));
    EXPECT_NE(log->all().find(": Group 'h7-no-group' not found"), std::string::npos);
}

TEST(Platform, Environment)
{
    EXPECT_EQ(get_env("H7_UNSET_VAR"), "");
    set_env("H7_VAR", "1");
    set_env("H7_VAR", "2", false);
    EXPECT_EQ(get_env("H7_VAR"), "1");
    try {
        set_env("", "x");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "environment variable \"\" set failure");
    }
    EXPECT_THROW(unset_env("A=B"), std::runtime_error);
    {
        ScopedEnvironmentVariable scoped("H7_VAR", "3");
        EXPECT_EQ(get_env("H7_VAR"), "3");
        EXPECT_EQ(scoped.get_name(), "H7_VAR");
    }
    EXPECT_EQ(std::getenv("H7_VAR"), nullptr); // removed, not restored
    {
        ScopedEnvironmentVariable empty("H7_EMPTY");
        ASSERT_NE(std::getenv("H7_EMPTY"), nullptr);
        EXPECT_EQ(get_env("H7_EMPTY"), "");
    }
}
