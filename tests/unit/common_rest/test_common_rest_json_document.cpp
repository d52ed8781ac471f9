// Flat JSON reading and the file-listing document.
#include "ks_json_document.h"
#include "rest_test_support.h"

#include <gtest/gtest.h>

using namespace kestrova_common;
using namespace resttest;

TEST(JsonDocument, StringMap)
{
    auto log = captureLog();
    const auto map = parse_json_string_map(R"({"a":"x","b":1,"c":{"d":true},"q":"a\"b"})");
    EXPECT_EQ(map.at("a"), "x");
    EXPECT_EQ(map.at("b"), "1");
    EXPECT_EQ(map.at("c"), R"({"d":true})");
    EXPECT_EQ(map.at("q"), "a\\\"b");
    for (const char* bad : {"[1,2]", "5"}) {
        log->clear();
        EXPECT_TRUE(parse_json_string_map(bad).empty());
        EXPECT_NE(log->all().find(": json value is not an object"), std::string::npos);
    }
    log->clear();
    EXPECT_TRUE(parse_json_string_map("{\"a\":").empty());
    // The parser's errors name the parser that is used.
    const std::string parserLine = "kestrova_common::parse_json_string_map(const string&): nlohmann::json: ";
    EXPECT_NE(log->all().find(parserLine), std::string::npos) << log->all();
    log->clear();
    std::string deep(40, '[');
    EXPECT_TRUE(parse_json_string_map("{\"a\":" + deep + std::string(40, ']') + "}").empty());
    EXPECT_NE(log->all().find(parserLine + "too deep"), std::string::npos) << log->all();
}

// A repeated name keeps its first value at every level; nested members keep the document's order.
TEST(JsonDocument, RepeatedNamesAndOrder)
{
    captureLog();
    const struct
    {
        const char* text;
        const char* name;
        const char* value;
    } cases[] = {
        {R"({"a":"first","a":"second"})", "a", "first"},
        {R"({"a":{"z":1,"b":2,"m":3}})", "a", R"({"z":1,"b":2,"m":3})"},
        {R"({"a":{"k":"one","x":[3,1],"k":"two"}})", "a", R"({"k":"one","x":[3,1]})"},
        {R"({"a":[{"y":1,"x":2,"y":3}]})", "a", R"([{"y":1,"x":2}])"},
        // A repeated name with an object value of its own leaves the next member alone.
        {R"({"a":1,"a":{"b":{"c":2}},"d":{"b":5,"b":6}})", "d", R"({"b":5})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_json_string_map(c.text).at(c.name), c.value) << c.text;
    EXPECT_EQ(get_json_value_by_path(R"({"c":{"d":"v","d":"w"},"c":{"d":"x"}})", {"c", "d"}), "v");
}

TEST(JsonDocument, ValueByPath)
{
    captureLog();
    const std::string text = R"({"c":{"d":"v"}})";
    EXPECT_EQ(get_json_value_by_path(text, {"c", "d"}), "v");
    EXPECT_EQ(get_json_value_by_path(text, {"c", "e"}), "");
    EXPECT_EQ(get_json_value_by_path(text, {}), text);
}

TEST(JsonDocument, FileListingRoundTrip)
{
    auto log = captureLog();
    const std::string file = tmp() + "/listing.json";
    const std::vector<std::string> lines = {
        "-rw-r--r-- root/root 1024 2023-05-01 12:00 etc/hosts",
        "/bin/tar: Removing leading `/'",
        "brw-rw---- root/disk 8,0 2023-05-01 12:00 dev/sda",
        "  -rw-r--r-- u/g 1 2023-05-01 12:00 two  blanks name  ",
        "lrwxrwxrwx u/g 0 2023-05-01 12:00 a -> b",
    };
    ASSERT_EQ(convert_file_listing_to_json(lines, file), 0);
    EXPECT_EQ(readFile(file).find("/bin/tar"), std::string::npos);
    std::vector<std::string> back{"keep"};
    ASSERT_EQ(parse_file_listing_json(file, back), 0);
    EXPECT_EQ(back, (std::vector<std::string>{"keep", "-rw-r--r-- root/root 1024 2023-05-01 12:00 etc/hosts ",
                                              "brw-rw---- root/disk 0 2023-05-01 12:00 dev/sda ",
                                              "-rw-r--r-- u/g 1 2023-05-01 12:00 two blanks name ",
                                              "lrwxrwxrwx u/g 0 2023-05-01 12:00 a -> b "}));
}

TEST(JsonDocument, FileListingFailuresAndEmpty)
{
    auto log = captureLog();
    const std::string file = tmp() + "/bad.json";
    EXPECT_EQ(convert_file_listing_to_json({"-rw-r--r-- u/g 1 2023-05-01 12:00 f", ""}, file), 1);
    EXPECT_FALSE(exists(file));
    EXPECT_NE(log->all().find(": Can't convert to json: number of keys not equals to number of values"),
              std::string::npos);
    EXPECT_EQ(convert_file_listing_to_json({}, file), 0);
    EXPECT_NE(readFile(file).find("\"Files\": \"\""), std::string::npos);
    std::vector<std::string> back;
    EXPECT_EQ(parse_file_listing_json(file, back), 0);
    EXPECT_TRUE(back.empty());
    EXPECT_EQ(convert_file_listing_to_json({}, tmp() + "/no/dir/x.json"), 1);
    EXPECT_NE(log->all().find(": Json parser error: "), std::string::npos);
    EXPECT_EQ(parse_file_listing_json(tmp() + "/none.json", back), 1);
    EXPECT_NE(log->all().find(": Json parser exception occurred: "), std::string::npos);
    writeFile(file, "{\"Other\": 1}");
    EXPECT_EQ(parse_file_listing_json(file, back), 1);
    EXPECT_NE(log->all().find(": Exception occurred: "), std::string::npos);
}

// The listing reader refuses a document nested deeper than the JSON reader does, before it
// descends: nested 100,000 levels, it once ran off the stack.
TEST(JsonDocument, FileListingNestedTooDeepIsRefused)
{
    auto log = captureLog();
    const std::string file = tmp() + "/deep.json";
    // {"Files":[{"permissions": ... }]} with the value nested in arrays `levels` deep.
    auto nested = [](std::size_t levels) {
        return R"({"Files":[{"permissions":)" + std::string(levels, '[') + R"("x")" +
               std::string(levels, ']') + "}]}";
    };
    const struct
    {
        std::string text;
        int result;
    } cases[] = {
        {nested(29), 0}, // 32 levels in all
        {nested(30), 1},
        {nested(100000), 1},
        {R"({"Files":)" + std::string(100000, '['), 1},                              // cut short as well
        {R"({"Files":[{"a":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"[[["}]})", 0}, // brackets in a text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        writeFile(file, c.text);
        std::vector<std::string> back;
        EXPECT_EQ(parse_file_listing_json(file, back), c.result);
        EXPECT_EQ(log->all().find("nested deeper than 32 levels") != std::string::npos, c.result == 1);
        log->clear();
    }
}
