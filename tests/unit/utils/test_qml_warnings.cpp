// Which log messages fail a Qt Quick test: the guard's own classification, since a wrong answer
// either hides a page's error or fails a test on the program's ordinary log.
#include "qml_warnings.h"
#include "test_paths.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char* what;
    QtMsgType type;
    QString message;
    bool fails;
};

TEST(QmlWarnings, DocumentWarningsFailAndTheProgramsLogDoesNot)
{
    const QString src = ksmtest::sourceDir();
    ASSERT_FALSE(src.isEmpty());
    const Case cases[] = {
        {"a test document's warning", QtWarningMsg,
         "file://" + src +
             "/tests/qml/rule_pages/tst_rule_editor.qml:12:5: QML Connections: onFoo is not a signal",
         true},
        {"a tour script's warning", QtWarningMsg, src + "/scripts/tour/measures/index.js:120: something odd", true},
        {"a program document's warning", QtWarningMsg,
         "qrc:/qml/RulesPage/RuleProperties.qml:3:1: QML Item: odd", true},
        {"a runtime error naming no document", QtWarningMsg, "TypeError: Cannot read property 'x' of null",
         true},
        {"an item made under a parent that is no item, naming no document", QtWarningMsg,
         "QQmlComponent: Created graphical object was not placed in the graphics scene.", true},
        {"a refused command quoting its C++ source by full path", QtWarningMsg,
         "Rule properties: command 82 failed: Error: ASSERT failure in : \"notify_normal\" file " + src +
             "/src/ksgui/ruledatamanagement.cpp, line 363",
         false},
        {"the same by a relative path", QtWarningMsg,
         "Rule properties: command 82 failed: Error: ASSERT failure in : \"notify_normal\" file "
         "../src/ksgui/ruledatamanagement.cpp, line 363",
         false},
        {"a document's information line", QtInfoMsg, "qrc:/qml/RulesPage/RuleProperties.qml:3: loaded",
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ksmtest::failsTheTest(c.type, QMessageLogContext(), c.message), c.fails) << c.what;
}

} // namespace
