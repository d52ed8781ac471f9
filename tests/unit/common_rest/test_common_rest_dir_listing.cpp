// Directory listings as serialized_path records.
#include "ks_dir_listing.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>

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

std::string join(const std::vector<std::string>& texts)
{
    std::string out;
    for (const auto& t : texts)
        out += (out.empty() ? "" : " ") + t;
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

// Permissions do not bind root: as root, the listing runs in a child that has become "nobody".
TEST(DirListing, UnreadableDirectory)
{
    const std::string dir = tmp() + "/closed";
    mkdir(dir.c_str(), 0000);
    // The test's folder is root's own; nobody may pass through it but not read it.
    chmod(tmp().c_str(), 0711);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        FILE* report = fdopen(fds[1], "w");
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            const gid_t gid = nobody ? nobody->pw_gid : 65534;
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
                fprintf(report, "cannot become nobody: %s\n", strerror(errno));
                fclose(report);
                _exit(1);
            }
        }
        auto log = captureLog();
        std::vector<serialized_path> out;
        ls_dirs_and_files(dir, out);
        fprintf(report, "%s\n%zu\n", join(paths(out)).c_str(), log->lines().size());
        out.clear();
        ls_dirs(dir, out);
        fprintf(report, "%s\n", join(paths(out)).c_str());
        fclose(report);
        _exit(0);
    }
    close(fds[1]);
    std::string report;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof(buf))) > 0;)
        report.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
    // What each listing held, and the log lines of the first.
    EXPECT_EQ(report, "..\n1\n" + dir + " ..\n");
}
