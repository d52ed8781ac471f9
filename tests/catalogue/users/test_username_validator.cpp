// The user-name check: the pattern, the built-in words (predefined roles and key words) and the
// optional stop-word file.
#include "usernamevalidator.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <stdexcept>
#include <vector>

TEST(UsernameValidator, BuiltInRules)
{
    const struct
    {
        const char* name;
        bool valid;
    } cases[] = {
        {"", false},     {"1234", true},         {"backup7", true},
        {"users", true}, {"user", false},        {"select", false},
        {"zone", false}, {"postgres", false},    {"abort", false},
        {"yes", false},  {"Admin", false},       {"backup_admin", false},
        {"a.b", false},  {"pg_monitor", false},  {"o'brien", false},
        {"x\"y", false}, {"caf\xc3\xa9", false}, {"name with blank", false},
        {"a\n", false},  {"selects", true},
    };
    const UsernameValidator validator{std::string()};
    for (const auto& c : cases)
        EXPECT_EQ(validator.isValid(c.name), c.valid) << c.name;
}

// The check is written by hand; on every short name over an alphabet that reaches each branch it
// agrees with the pattern it replaces, and a name of 50,000 characters, which overflowed the stack
// of the pattern engine, is judged without it.
TEST(UsernameValidator, AgreesWithItsPatternAndTakesLongNames)
{
    const std::regex pattern("^[a-z0-9]+$", std::regex::ECMAScript);
    const UsernameValidator validator{std::string()};
    const std::string alphabet("az09A_-.\xc3\0 ", 11);
    std::vector<size_t> digits;
    while (digits.size() <= 4) {
        std::string name;
        for (size_t d : digits)
            name += alphabet[d];
        ASSERT_EQ(validator.isValid(name), std::regex_match(name, pattern)) << "'" << name << "'";
        size_t i = 0;
        while (i < digits.size() && ++digits[i] == alphabet.size())
            digits[i++] = 0;
        if (i == digits.size())
            digits.push_back(0);
    }
    EXPECT_TRUE(validator.isValid(std::string(50000, 'a')));
    EXPECT_FALSE(validator.isValid(std::string(50000, 'a') + "A"));
}

TEST(UsernameValidator, StopWordFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("stop.json")).toStdString();
    std::ofstream(path) << R"({"words": ["backup", "Operator"]})";
    const UsernameValidator validator(path);
    EXPECT_FALSE(validator.isValid("backup"));
    EXPECT_TRUE(validator.isValid("backup1"));
    EXPECT_TRUE(validator.isValid("operator1"));
    EXPECT_FALSE(validator.isValid("select")); // the built-in words stay

    const std::string missing = dir.filePath(QStringLiteral("none.json")).toStdString();
    try {
        UsernameValidator{missing};
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "File with stop word does not exist, path: " + missing);
    }
    const std::string broken = dir.filePath(QStringLiteral("broken.json")).toStdString();
    std::ofstream(broken) << R"({"other": []})";
    EXPECT_ANY_THROW(UsernameValidator{broken});
}
