// File sizes, sparseness, free space, log file path, owner/permission texts and the JSON listing.
#include "ks_files.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

using namespace ks_utils_common;
using namespace resttest;

TEST(Files, SizesAndLinks)
{
    const std::string file = tmp() + "/f";
    writeFile(file, "12345");
    symlink(file.c_str(), (tmp() + "/link").c_str());
    symlink("/a/b", (tmp() + "/dangling").c_str());
    EXPECT_EQ(get_file_size(file), 5u);
    EXPECT_EQ(get_file_size(tmp() + "/link"), 5u);
    testing::internal::CaptureStderr();
    EXPECT_EQ(get_file_size(tmp()), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "get_file_size: wrong input file type " + tmp() + "\n");
    EXPECT_EQ(get_symlink_size(tmp() + "/dangling"), 4u);
    testing::internal::CaptureStderr();
    EXPECT_EQ(get_symlink_size(file), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "get_symlink_size: wrong input file type" + file + " is not a link!\n");
}

TEST(Files, SparseAndFreeSpace)
{
    const std::string sparse = tmp() + "/sparse";
    shell("truncate -s 1M " + sparse);
    bool is = false;
    std::string error;
    ASSERT_TRUE(is_sparse_file(sparse, is, error));
    EXPECT_TRUE(is);
    const std::string full = tmp() + "/full";
    writeFile(full, std::string(8192, 'x'));
    ASSERT_TRUE(is_sparse_file(full, is, error));
    EXPECT_FALSE(is);
    EXPECT_FALSE(is_sparse_file(tmp() + "/none", is, error));
    EXPECT_EQ(error, "No such file or directory");

    EXPECT_TRUE(check_free_space(tmp(), uint64_t{0}));
    EXPECT_FALSE(check_free_space(tmp(), UINT64_MAX));
    EXPECT_TRUE(check_free_space(tmp(), full));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(check_free_space(tmp() + "/none", uint64_t{0}));
    EXPECT_FALSE(check_free_space(tmp(), tmp() + "/none"));
    testing::internal::GetCapturedStderr();
}

TEST(Files, LogFilePath)
{
    mkdir((root() + "/etc").c_str(), 0755);
    const std::string config = root() + "/etc/config.file";
    struct Case
    {
        std::string content;
        std::string path;
    } cases[] = {
        {"logfile\t/var/log/x.log\n", "/var/log/x.log"},
        {"logfile /a.log\nlogfile /b.log\n", "/b.log"},
        {"dbname d\n#logfile /c.log\n", root() + "/log/Kestrova.log"},
        {"logfile \n", root() + "/log/Kestrova.log"},
    };
    for (const auto& c : cases) {
        writeFile(config, c.content);
        EXPECT_EQ(get_log_file_path(), c.path) << c.content;
    }
    unlink(config.c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(get_log_file_path(), ""); // reported to the caller; the process goes on
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can't open config file: " + config + "\n");
}

TEST(Files, OwnerPermissionsTime)
{
    const std::string dir = tmp() + "/d";
    mkdir(dir.c_str(), 0755);
    chmod(dir.c_str(), 0755);
    const std::string file = tmp() + "/p";
    writeFile(file, "x", 0640);
    EXPECT_EQ(get_file_permissions(dir), "drwxr-xr-x");
    EXPECT_EQ(get_file_permissions(file), "-rw-r-----");
    EXPECT_EQ(get_file_permissions(tmp() + "/none"), "");
    EXPECT_EQ(get_file_owner(file), std::to_string(getuid()) + "/" + std::to_string(getgid()));
    EXPECT_EQ(get_file_owner(tmp() + "/none"), "");
    shell("touch -d '2023-05-01 12:00:00 UTC' " + file);
    EXPECT_EQ(get_file_mtime(file), "2023-05-01 12:00:00");
    EXPECT_ANY_THROW(get_file_mtime(tmp() + "/none"));
}

TEST(Files, DirectoryInfoLines)
{
    captureLog();
    const std::string dir = tmp() + "/listing";
    mkdir(dir.c_str(), 0755);
    mkdir((dir + "/sub").c_str(), 0755);
    writeFile(dir + "/file", "abc");
    symlink("/nowhere", (dir + "/broken").c_str());
    const std::string out = tmp() + "/out.jsonl";
    {
        std::ofstream stream(out);
        EXPECT_EQ(save_directory_files_info(dir, "sda1", tmp(), stream), 0);
    }
    const std::string text = readFile(out);
    EXPECT_NE(text.find("\"size\":\"3\",\"updated_at\":"), std::string::npos);
    EXPECT_NE(text.find("\"file_path\":\"/listing/file\",\"device\":\"sda1\",\"type\":\"2\"}\n"),
              std::string::npos);
    EXPECT_NE(text.find("\"size\":\"0\""), std::string::npos);
    EXPECT_NE(text.find("\"file_path\":\"/listing/sub\",\"device\":\"sda1\",\"type\":\"3\"}\n"),
              std::string::npos);
    EXPECT_EQ(text.find("broken"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(text.rfind("{\"permissions\":\"", 0), 0u);

    std::ofstream stream(tmp() + "/out2.jsonl");
    EXPECT_EQ(save_directory_files_info(dir, "d", std::string(500, 'x'), stream), 20);
    EXPECT_ANY_THROW(save_directory_files_info(tmp() + "/none", "d", "", stream));
}

// A name that is no UTF-8 cannot be written as JSON: the error names the JSON library in use.
TEST(Files, DirectoryInfoNameTheWriterRefuses)
{
    auto log = captureLog();
    const std::string dir = tmp() + "/latin1";
    mkdir(dir.c_str(), 0755);
    writeFile(dir + "/caf\xe9", "x");
    std::ofstream stream(tmp() + "/out3.jsonl");
    EXPECT_EQ(save_directory_files_info(dir, "d", tmp(), stream), 12);
    EXPECT_NE(log->all().find(": Error processing " + dir + "/caf\xe9, nlohmann::json: "), std::string::npos)
        << log->all();
}
