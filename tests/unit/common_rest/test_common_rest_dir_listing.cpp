// Directory listings as serialized_path records.
#include "ks_dir_listing.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

using namespace kestrova_common;
using namespace resttest;

namespace {

std::vector<std::string> paths(const std::vector<serialized_path>& records)
{
    std::vector<std::string> out;
    for (const auto& r : records)
        out.push_back(r.path);
    return out;
}

} // namespace

TEST(DirListing, SelectionAndOrder)
{
    captureLog();
    const std::string dir = tmp() + "/dir";
    mkdir(dir.c_str(), 0755);
    writeFile(dir + "/b", "");
    mkdir((dir + "/a").c_str(), 0755);
    writeFile(dir + "/c", "");
    symlink((dir + "/a").c_str(), (dir + "/la").c_str());
    symlink((dir + "/b").c_str(), (dir + "/lb").c_str());

    std::vector<serialized_path> out;
    EXPECT_EQ(ls_dirs_and_files(dir, out), 7u);
    EXPECT_EQ(paths(out), (std::vector<std::string>{dir, "..", "a/", "b", "c", "la/", "lb"}));
    out.clear();
    EXPECT_EQ(ls_dirs(dir, out), 4u);
    EXPECT_EQ(paths(out), (std::vector<std::string>{dir, "..", "a/", "la/"}));
    EXPECT_EQ(ls_dirs(dir, out), 8u); // appended
    out.clear();
    ls_block_devices(dir, out);
    EXPECT_EQ(paths(out), (std::vector<std::string>{dir, "..", "a/", "la/"}));
    EXPECT_EQ(out[0].version, 0);
}

TEST(DirListing, ChoosingTheDirectory)
{
    captureLog();
    std::vector<serialized_path> out;
    ls_dirs(tmp() + "/missing", out);
    EXPECT_EQ(out.at(0).path, "/");
    EXPECT_NE(out.at(1).path, "..");
    out.clear();
    writeFile(tmp() + "/f", "");
    ls_dirs(tmp() + "/f", out);
    EXPECT_EQ(out.at(0).path, tmp());
    out.clear();
    ls_dirs(tmp() + "/", out);
    EXPECT_EQ(out.at(0).path, tmp() + "/");
    out.clear();
    ls_block_devices(tmp() + "/missing", out);
    EXPECT_EQ(out.at(0).path, "/dev");
    EXPECT_EQ(out.at(1).path, "..");
}

TEST(DirListing, UnreadableDirectory)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    auto log = captureLog();
    const std::string dir = tmp() + "/closed";
    mkdir(dir.c_str(), 0000);
    std::vector<serialized_path> out;
    ls_dirs_and_files(dir, out);
    EXPECT_EQ(paths(out), (std::vector<std::string>{".."}));
    EXPECT_EQ(log->lines().size(), 1u);
    out.clear();
    ls_dirs(dir, out);
    EXPECT_EQ(paths(out), (std::vector<std::string>{dir, ".."}));
}
