// The module-parameter parser: each fixture document against its expected entry list, the two
// critical log lines of malformed arrays, the "enabled" switch and the warning text.
#include "log_capture.h"
#include "moduleparametersparser.h"
#include "qt_print.h"
#include "test_paths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QByteArray fixture(const QString& name)
{
    QFile file(ksmtest::sourceDir() + QStringLiteral("/tests/unit/module_params/fixtures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string pretty(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}

using ksmtest::LogCapture;

} // namespace

TEST(ModuleParametersParser, FixturesGiveExpectedEntries)
{
    struct Case
    {
        const char* name;
        QStringList log;
    };
    const Case cases[] = {
        {"ordering", {}},
        {"disabled", {}},
        {"numbers", {}},
        {"empty_values", {QStringLiteral("critical Values weren't provided for 'codec'")}},
        {"subforms", {QStringLiteral("critical Json object required for array value: 'c'")}},
        // A value listed twice has one sub-form, parsed once; a disabled one leaves the list wholly.
        {"repeats", {}},
    };
    ModuleParametersParser parser(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray input = fixture(QString::fromLatin1(c.name) + QStringLiteral(".json"));
        const QJsonDocument expected =
            QJsonDocument::fromJson(fixture(QString::fromLatin1(c.name) + QStringLiteral(".expected.json")));
        ASSERT_FALSE(input.isEmpty());
        ASSERT_TRUE(expected.isArray());

        LogCapture log;
        const QVariantList entries = parser.parseModuleParams(input);
        EXPECT_EQ(log.lines(), c.log);
        const QJsonArray actual = QJsonArray::fromVariantList(entries);
        EXPECT_EQ(actual, expected.array()) << "actual:\n"
                                            << pretty(actual) << "expected:\n"
                                            << pretty(expected.array());
    }
}

// Types as the dialog reads them: plain integers, booleans and texts in every entry.
TEST(ModuleParametersParser, EntryValueTypes)
{
    ModuleParametersParser parser(nullptr);
    const QVariantList entries = parser.parseModuleParams(fixture(QStringLiteral("subforms.json")));
    ASSERT_FALSE(entries.isEmpty());
    const QVariantMap mode = entries.first().toMap();
    EXPECT_EQ(mode.value(QStringLiteral("type")).userType(), QMetaType::Int);
    EXPECT_EQ(mode.value(QStringLiteral("row")).userType(), QMetaType::Int);
    EXPECT_EQ(mode.value(QStringLiteral("parent_row")).userType(), QMetaType::Int);
    EXPECT_EQ(mode.value(QStringLiteral("enabled")).userType(), QMetaType::Bool);
    EXPECT_EQ(mode.value(QStringLiteral("value")).userType(), QMetaType::QString);
    EXPECT_EQ(mode.value(QStringLiteral("children_list")).userType(), QMetaType::QVariantList);
    EXPECT_EQ(mode.value(QStringLiteral("type")).toInt(), ModuleParametersParser::ARRAY);
}

TEST(ModuleParametersParser, UnreadableInputGivesNothing)
{
    ModuleParametersParser parser(nullptr);
    for (const QByteArray& text : {QByteArray(), QByteArray("not json"), QByteArray("[1, 2]"),
                                   QByteArray("{\"a\": {\"type\": \"string\""), QByteArray("{}")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(parser.parseModuleParams(text).isEmpty());
        EXPECT_EQ(parser.getWarning(text), QString());
    }
}

TEST(ModuleParametersParser, Warning)
{
    ModuleParametersParser parser(nullptr);
    EXPECT_EQ(parser.getWarning(fixture(QStringLiteral("subforms.json"))),
              QStringLiteral("Restart the agent after changing the mode"));
    EXPECT_EQ(parser.getWarning("{\"warning\": 5}"), QString());
    EXPECT_EQ(parser.getWarning("{\"warning\": {\"text\": \"x\"}}"), QString());
    EXPECT_EQ(parser.getWarning("{\"a\": {\"warning\": \"nested\"}}"), QString());
}

TEST(ModuleParametersParser, EnabledSwitch)
{
    const std::pair<const char*, bool> cases[] = {
        {R"({})", true},
        {R"({"enabled": {"type": "boolean", "value": "true"}})", true},
        {R"({"enabled": {"type": "boolean", "value": "false"}})", false},
        {R"({"enabled": {"type": "boolean", "value": "TRUE"}})", false},
        // Not a text: reads as an empty text, so the set is off.
        {R"({"enabled": {"type": "boolean", "value": true}})", false},
        {R"({"enabled": {"type": "boolean"}})", false},
        // Only a boolean switch counts.
        {R"({"enabled": {"type": "string", "value": "false"}})", true},
        {R"({"enabled": {"value": "false"}})", true},
        {R"({"enabled": false})", true},
    };
    ModuleParametersParser parser(nullptr);
    for (const auto& [document, enabled] : cases) {
        SCOPED_TRACE(document);
        EXPECT_EQ(ParsePrivate::isEnabled(QJsonDocument::fromJson(document).object()), enabled);
        // The same document with one parameter: its entry follows the switch.
        QJsonObject withParameter = QJsonDocument::fromJson(document).object();
        withParameter.insert(QStringLiteral("p"),
                             QJsonObject{{QStringLiteral("type"), QStringLiteral("string")}});
        const QVariantList entries = parser.parseModuleParams(QJsonDocument(withParameter).toJson());
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries.first().toMap().value(QStringLiteral("enabled")).toBool(), enabled);
        EXPECT_EQ(entries.first().toMap().value(QStringLiteral("row")).toInt(), enabled ? 0 : -1);
    }
}

// The row counter runs on across calls of the steps and skips disabled entries.
TEST(ModuleParametersParser, RowCounterSharedAndSkipsDisabled)
{
    int row = 5;
    const QVariantMap on = ParsePrivate::makeEntry(QStringLiteral("a"), ModuleParametersParser::BOOL, row,
                                                   QStringLiteral("h"), 2, QStringLiteral("v"), true);
    const QVariantMap off = ParsePrivate::makeEntry(QStringLiteral("b"), ModuleParametersParser::STRING, row,
                                                    QString(), 2, QStringLiteral("v"), false);
    EXPECT_EQ(on.value(QStringLiteral("row")).toInt(), 5);
    EXPECT_EQ(off.value(QStringLiteral("row")).toInt(), -1);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(on.keys(),
              (QStringList{"enabled", "hint", "param", "parent_row", "parent_value", "row", "type"}));
}

// An array whose values repeat one name, nested level in level: each sub-form is parsed once,
// so the entries grow with the text, not with the repeats raised to the depth.
TEST(ModuleParametersParser, RepeatedValuesAreParsedOnce)
{
    const int levels = 6;
    QJsonObject document{
        {QStringLiteral("p"), QJsonObject{{QStringLiteral("type"), QStringLiteral("boolean")},
                                          {QStringLiteral("value"), QStringLiteral("true")}}}};
    for (int i = 0; i < levels; ++i)
        document = QJsonObject{
            {QStringLiteral("p"), QJsonObject{{QStringLiteral("type"), QStringLiteral("array")},
                                              {QStringLiteral("value"), QStringLiteral("x")},
                                              {QStringLiteral("values"), QJsonArray{"x", "x", "x", "x", "x"}},
                                              {QStringLiteral("x"), document}}}};
    ModuleParametersParser parser(nullptr);
    QVariantList level = parser.parseModuleParams(QJsonDocument(document).toJson());
    for (int depth = 0; depth <= levels; ++depth) {
        SCOPED_TRACE(depth);
        ASSERT_EQ(level.size(), 1);
        const QVariantMap entry = level.first().toMap();
        EXPECT_EQ(entry.value(QStringLiteral("row")).toInt(), depth);
        const QVariantList children = entry.value(QStringLiteral("children_list")).toList();
        if (depth == levels) {
            EXPECT_TRUE(children.isEmpty());
            break;
        }
        ASSERT_EQ(children.size(), 1);
        EXPECT_EQ(entry.value(QStringLiteral("model_string")).toString(),
                  QStringList({"x", "x", "x", "x", "x"}).join(":SEPARATE:"));
        level = children.first().toMap().value(QStringLiteral("objects")).toList();
    }
}
