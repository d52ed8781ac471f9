// Audit texts are filled in one pass: what a value brings in is never taken for a placeholder.
#include "actionlog.h"
#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

TEST(FillPlaceholders, OnePassOverTheTemplate)
{
    struct Case
    {
        const char* text;
        QStringList values;
        const char* expected;
    };
    const Case cases[] = {
        {"rule %1 by user: %2", {"%2", "admin"}, "rule %2 by user: admin"},
        {"rule %1 by user: %2", {"%1%2", "admin"}, "rule %1%2 by user: admin"},
        {"rule %1 by user: %2", {"%0 50% %", "admin"}, "rule %0 50% % by user: admin"},
        {"%1%1 and %2", {"a", "b"}, "aa and b"},
        {"%3 stays, %0 stays, 100% stays", {"a", "b"}, "%3 stays, %0 stays, 100% stays"},
        {"%10 is the tenth", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten is the tenth"},
        {"%12 has no twelfth", {"one"}, "%12 has no twelfth"},
        {"ends with %", {}, "ends with %"},
        {"", {"x"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KSGUI::fillPlaceholders(QString::fromUtf8(c.text), c.values), QString::fromUtf8(c.expected))
            << c.text;
}

} // namespace
