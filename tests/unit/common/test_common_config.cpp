// ks_config::ConfigFile: reading, editing, saving and copying configuration files.
#include "ks_config.h"
#include "log_test_support.h"

#include <cstdlib>
#include <gtest/gtest.h>

using ks_config::ConfigFile;
using logtest::readFile;
using logtest::writeFile;

namespace {

std::string tmpPath(const std::string& name)
{
    return std::string(std::getenv("KSM_TEST_TMP")) + "/" + name;
}

// Reads the text as a file and saves it again.
std::string roundTrip(const std::string& text)
{
    writeFile(tmpPath("in.config"), text);
    ConfigFile file(tmpPath("in.config"));
    EXPECT_TRUE(file.save(tmpPath("out.config")));
    return readFile(tmpPath("out.config"));
}

} // namespace

TEST(ConfigFile, RoundTrips)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"log_level \t 3\n", "log_level 3\n"},
        {"#  two spaces\n", "#  two spaces\n"},
        {"alone\n", "alone \n"},
        {"   # indented\n", "# indented\n"},
        {"a 1\nb 2\na 3\n", "a 3\nb 2\n"},
        {"", ""},
        {"\n  \n\t\n", ""},
        {"key value # not a comment\n", "key value # not a comment\n"},
        {"a 1\r\n#c\r\nb  two words\r\n", "a 1\n#c\nb two words\n"},
        {"path 'q\"uoted' \\x\n", "path 'q\"uoted' \\x\n"},
        {"last no newline", "last no newline\n"},
        {"k\tv\tw\n", "k v\tw\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundTrip(c.first), c.second) << "input: " << c.first;
}

TEST(ConfigFile, ReadsValues)
{
    writeFile(tmpPath("r.config"), "# head\nname  the value \nempty\nname2 x\n");
    ConfigFile file(tmpPath("r.config"));
    EXPECT_EQ(file.get_path(), tmpPath("r.config"));
    EXPECT_EQ(file.get_variable("name"), "the value");
    EXPECT_EQ(file.get_variable("empty"), "");
    EXPECT_TRUE(file.has_variable("name2"));
    EXPECT_FALSE(file.has_variable("Name2")); // names are case-sensitive
    EXPECT_TRUE(file.has_comment("# head"));
    EXPECT_FALSE(file.has_comment(" head"));
}

TEST(ConfigFile, EditsKeepOrder)
{
    ConfigFile file;
    file.add_comment("note");
    file.set_variable("a", "1");
    file.set_variable("b", "2");
    file.add_comment("tail");
    file.set_variable("a", "changed"); // keeps its place
    file.set_variable("c", "3");       // appended after the trailing comment
    EXPECT_FALSE(file.has_comment("note"));
    EXPECT_TRUE(file.has_comment("#note"));
    ASSERT_TRUE(file.save(tmpPath("e.config")));
    EXPECT_EQ(readFile(tmpPath("e.config")), "#note\na changed\nb 2\n#tail\nc 3\n");

    file.add_comment("note");
    file.remove_comment("#note"); // the first one only
    file.remove_comment("#absent");
    file.remove_variable("b");
    ASSERT_TRUE(file.save(tmpPath("e.config")));
    EXPECT_EQ(readFile(tmpPath("e.config")), "a changed\n#tail\nc 3\n#note\n");

    file.clear();
    EXPECT_FALSE(file.has_variable("a"));
    ASSERT_TRUE(file.save(tmpPath("e.config")));
    EXPECT_EQ(readFile(tmpPath("e.config")), "");
}

TEST(ConfigFile, Errors)
{
    ConfigFile file;
    try {
        file.get_variable("missing_key");
        FAIL() << "no exception";
    } catch (const ks_config::VariableAbsentException& e) {
        EXPECT_STREQ(e.what(), "missing_key");
    }
    EXPECT_THROW(file.remove_variable("missing_key"), ks_config::VariableAbsentException);

    const std::string path = tmpPath("no dir/it's.config");
    try {
        ConfigFile absent(path);
        FAIL() << "no exception";
    } catch (const ks_config::WrongConfigException& e) {
        EXPECT_EQ(std::string(e.what()), "Can't open file '" + tmpPath("no dir/it\\'s.config") + "'");
    }
    EXPECT_FALSE(file.save(tmpPath("no dir/x.config")));
}

TEST(ConfigFile, CopiesShareNothing)
{
    ConfigFile source;
    source.add_comment("c");
    source.set_variable("k", "v");
    writeFile(tmpPath("src.config"), "k v\n");
    ConfigFile read(tmpPath("src.config"));

    ConfigFile copy(read);
    EXPECT_EQ(copy.get_path(), "");
    copy.set_variable("k", "changed");
    EXPECT_EQ(read.get_variable("k"), "v");

    ConfigFile assigned;
    assigned.set_variable("old", "x");
    assigned = source;
    EXPECT_FALSE(assigned.has_variable("old"));
    EXPECT_EQ(assigned.get_variable("k"), "v");
    EXPECT_TRUE(assigned.has_comment("#c"));
    source.set_variable("k", "other");
    EXPECT_EQ(assigned.get_variable("k"), "v");
}
