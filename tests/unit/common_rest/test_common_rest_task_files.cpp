// Secret task files, removal of directory trees and flushing files.
#include "ks_task_files.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

using namespace kestrova_common;
using namespace resttest;

TEST(TaskFiles, SaveSecretCreatesOwnerOnlyFile)
{
    captureLog();
    EXPECT_EQ(task_file_path("t1"), root() + "/var/tasks/t1");
    save_secret("abc", "t1");
    EXPECT_EQ(readFile(root() + "/var/tasks/t1"), "abc\n");
    struct stat st
    {
    };
    ASSERT_EQ(stat((root() + "/var/tasks/t1").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    save_secret("second", "t1");
    EXPECT_EQ(readFile(root() + "/var/tasks/t1"), "second\n");
}

TEST(TaskFiles, BadNamesAreRefused)
{
    auto log = captureLog();
    for (const std::string name : {"", ".", "..", "../escape", "a/b", "/abs"}) {
        log->clear();
        save_secret("x", name);
        EXPECT_NE(log->all().find("Warning: Refused task file name"), std::string::npos) << name;
        delete_secret(name);
    }
    EXPECT_FALSE(exists(root() + "/var/escape"));
    EXPECT_FALSE(exists(root() + "/var/tasks/a"));
}

TEST(TaskFiles, DeleteSecret)
{
    auto log = captureLog();
    save_secret("x", "gone");
    delete_secret("gone");
    EXPECT_FALSE(exists(task_file_path("gone")));
    log->clear();
    delete_secret("never");
    EXPECT_TRUE(log->lines().empty());
    shell("mkdir -p " + task_file_path("full") + " && touch " + task_file_path("full") + "/f");
    delete_secret("full");
    EXPECT_EQ(log->lines().size(), 1u);
    EXPECT_NE(log->all().find("void kestrova_common::delete_secret(const string&): "), std::string::npos);
    EXPECT_TRUE(exists(task_file_path("full")));
}

TEST(TaskFiles, RemoveDirectory)
{
    auto log = captureLog();
    const std::string file = tmp() + "/plain";
    writeFile(file, "x");
    remove_directory(file);
    EXPECT_TRUE(exists(file));
    EXPECT_TRUE(log->lines().empty());
    const std::string tree = tmp() + "/tree \"q\"";
    shell("mkdir -p " + shellQuote(tree + "/a/b") + " && touch " + shellQuote(tree + "/a/b/c"));
    remove_directory(tree);
    EXPECT_FALSE(exists(tree));
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_NE(log->all().find("Removing obsolete directory: \"" + tmp() + "/tree \\\"q\\\"\""),
              std::string::npos);
}

TEST(TaskFiles, SyncFile)
{
    const std::string file = tmp() + "/sync";
    writeFile(file, "x");
    EXPECT_FALSE(sync_file(file));
    EXPECT_EQ(sync_file(tmp() + "/none").value(), ENOENT);
    EXPECT_TRUE(sync_file(tmp()));
    if (geteuid() != 0) {
        writeFile(file, "x", 0444);
        EXPECT_EQ(sync_file(file).value(), EACCES);
    }
}
