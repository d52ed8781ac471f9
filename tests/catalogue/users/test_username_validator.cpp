// The user-name check: the pattern, the built-in words (predefined roles and key words) and the
// optional stop-word file.
#include "usernamevalidator.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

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
