// ISO images and tar archives: command forms, and names that must reach the tools unchanged.
#include "ks_archives.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

using namespace ks_utils_common;
using namespace resttest;

namespace {

class Archives : public ::testing::Test
{
protected:
    void SetUp() override
    {
        log = captureLog();
        base = tmp() + "/data/x";
        shell("mkdir -p " + shellQuote(base + "/a"));
        writeFile(base + "/a/b.txt", "bee\n");
    }
    std::shared_ptr<Recorder> log;
    std::string base;
};

// Names that a shell would split or run; none of them may run anything.
// The marker is a bare name: a command that ran would make it in the working folder.
const std::string marker = "h7-ran-marker";

std::vector<std::string> hostileNames()
{
    return {"with blank.txt",
            "quote'single.txt",
            "quote\"double.txt",
            "semi;touch " + marker,
            "dollar$(touch " + marker + ")",
            "back`touch " + marker + "`",
            "feed\nline.txt",
            "eq=sign.txt",
            "-dash.txt"};
}

bool markerMade()
{
    return exists(marker) || exists(tmp() + "/" + marker);
}

} // namespace

TEST_F(Archives, TarStoresRelativeNamesAndAppendsGz)
{
    std::string archive = tmp() + "/out.tar";
    ASSERT_EQ(make_tar_archive_from_files({{base, {base + "/a/b.txt"}}}, archive), 0);
    EXPECT_EQ(archive, tmp() + "/out.tar.gz");
    EXPECT_EQ(shell("tar -tzf " + shellQuote(archive)), "/a/b.txt\n");
    EXPECT_NE(log->all().find("--transform=s|^tmp/"), std::string::npos);
    EXPECT_NE(log->all().find("/data/x||"), std::string::npos);
    EXPECT_NE(log->all().find("'tar' version '"), std::string::npos);
}

TEST_F(Archives, TarWithHostileNamesRunsNothingElse)
{
    std::vector<std::string> files;
    for (const auto& name : hostileNames()) {
        writeFile(base + "/" + name, name);
        files.push_back(base + "/" + name);
    }
    std::string archive = tmp() + "/odd;name 'x'.tar";
    ASSERT_EQ(make_tar_archive_from_files({{base, files}}, archive), 0) << log->all();
    EXPECT_FALSE(markerMade());
    const std::string listing = shell("tar -tzf " + shellQuote(archive) + " | wc -l");
    EXPECT_EQ(std::stoi(listing), static_cast<int>(files.size())); // tar shows a line feed as an escape
    EXPECT_EQ(shell("tar -xzOf " + shellQuote(archive) + " " + shellQuote("/semi;touch " + marker)),
              "semi;touch " + marker);
}

TEST_F(Archives, TarFailureAndEmptySet)
{
    std::string archive = tmp() + "/missing.tar";
    EXPECT_EQ(make_tar_archive_from_files({{base, {base + "/no-such-file"}}}, archive), 12);
    EXPECT_EQ(archive, tmp() + "/missing.tar.gz");
    EXPECT_NE(log->all().find(": Following command produced an error: "), std::string::npos);
    EXPECT_NE(log->all().find("command output: "), std::string::npos);
    std::string empty = tmp() + "/empty.tar";
    EXPECT_EQ(make_tar_archive_from_files({}, empty), 12); // tar refuses an empty archive
}

TEST_F(Archives, IsoStoresGraftPointsWithOwner)
{
    if (shell("command -v genisoimage").empty())
        GTEST_SKIP() << "genisoimage missing";
    const std::string image = tmp() + "/out.iso";
    ASSERT_EQ(make_isoimage_from_files({{base, {base + "/a/b.txt"}}}, image, 0, 0), 0) << log->all();
    EXPECT_NE(log->all().find("genisoimage -graft-points -R -J -uid 0 -gid 0 -o"), std::string::npos);
    EXPECT_NE(log->all().find("/a/b.txt=" + base + "/a/b.txt"), std::string::npos);
    EXPECT_NE(shell("isoinfo -R -f -i " + shellQuote(image)).find("/a/b.txt"), std::string::npos);
}

TEST_F(Archives, IsoWithoutOwnerAndWithHostileNames)
{
    if (shell("command -v genisoimage").empty())
        GTEST_SKIP() << "genisoimage missing";
    std::vector<std::string> files;
    for (const auto& name : hostileNames()) {
        writeFile(base + "/" + name, name);
        files.push_back(base + "/" + name);
    }
    const std::string image = tmp() + "/odd 'image';x.iso";
    ASSERT_EQ(
        make_isoimage_from_files({{base, files}}, image, static_cast<uid_t>(-1), static_cast<gid_t>(-1)), 0)
        << log->all();
    EXPECT_EQ(log->all().find("-uid"), std::string::npos);
    EXPECT_EQ(log->all().find("-gid"), std::string::npos);
    EXPECT_FALSE(markerMade());
    const std::string listing = shell("isoinfo -R -f -i " + shellQuote(image));
    EXPECT_NE(listing.find("/eq=sign.txt"), std::string::npos);
    EXPECT_NE(listing.find("/semi;touch"), std::string::npos);
}

TEST_F(Archives, MissingToolGivesTwelve)
{
    fakeTool("genisoimage", "echo 'no genisoimage here'; exit 1\n");
    EXPECT_EQ(make_isoimage_from_files({}, tmp() + "/x.iso", 0, 0), 12);
    EXPECT_NE(log->all().find(
                  ": Utility 'genisoimage' is not installed on current machine. Unable to create ISO image"),
              std::string::npos);
    EXPECT_NE(log->all().find("Command output: no genisoimage here"), std::string::npos);
}
