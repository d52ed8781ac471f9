// Interval texts as the catalogue returns them go through the editors' converters (the control
// library's period and duration parsers) and back through the update commands unchanged; a text
// the converters cannot read is refused rather than turned into some other length.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "test_paths.h"

#include <QDateTime>
#include <QFile>
#include <QJSEngine>

#include <gtest/gtest.h>

using namespace ksmtest;

namespace {

// Runs the editors' own JavaScript converters against interval texts that come from the database.
// SetUp loads InputLogic.js into mEngine and creates one client, one plan and one autocheck row,
// which the tests then overwrite case by case. Each case stores a text with plain SQL, reads it
// through the Get command and converts it. If the converter accepts it, the result goes back
// through the Update command and must read as the same stored text; otherwise the converter must
// return null.
class PlanIntervalsTest : public CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        QFile file(sourceDir() + QStringLiteral("/src/common_gui/qml/customItems/InputLogic.js"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString code = QString::fromUtf8(file.readAll());
        // This directive belongs to QML and isn't JavaScript, so evaluate() would report a syntax
        // error if it stayed.
        code.remove(QStringLiteral(".pragma library"));
        const QJSValue result = mEngine.evaluate(code);
        // evaluate() doesn't throw in C++; a script error comes back as a value and has to be
        // checked. On success the script's top-level functions are properties of the global
        // object, where convert() looks them up.
        ASSERT_FALSE(result.isError()) << result.toString().toStdString();
        mClient = scalar(QStringLiteral(
                             "INSERT INTO clients (hostname, hwid) VALUES ('c', 'H') RETURNING client_id"))
                      .toInt();
        // The duration is only a valid start; each duration case replaces it.
        mPlan = run(KSDbEnum::AddRoutMaintPlan,
                    {QStringLiteral("Window"), 0, 1, 999, 999, 999, QStringLiteral("3 hours"), true,
                     QDateTime(QDate(2025, 1, 1), QTime(0, 0)), QDateTime(QDate(2026, 1, 1), QTime(0, 0)), 1,
                     QString()})
                    .toInt();
        ASSERT_TRUE(
            exec(QStringLiteral(
                     "INSERT INTO disaster_recovery_plan_clients_autocheck_settings (client) VALUES (%1)")
                     .arg(mClient)));
    }

    // {unit, number} of a converter, or null.
    QJSValue convert(const char* function, const QString& text)
    {
        // A function that is missing from the script gives undefined, not null, so a renamed
        // converter fails the refused cases instead of seeming to refuse them.
        return mEngine.globalObject().property(QString::fromLatin1(function)).call({QJSValue(text)});
    }

    QJSEngine mEngine;
    int mClient = 0;
    int mPlan = 0;
};

// The maintenance editor's duration: "<n> mins|hours|days" from the stored window length.
TEST_F(PlanIntervalsTest, DurationReadBackUnchanged)
{
    // The largest unit that divides the time evenly is used: "02:00:00" becomes 2 hours, but
    // "01:30:00" becomes 90 mins. 26 hours stay hours, since "1 day 02:00:00" is a different
    // interval text. Seconds, zero, months and a mix of days and hours have no form in the editor.
    const struct
    {
        const char* stored; // what the catalogue returns
        const char* editor; // what the editor sends back; empty: refused
    } cases[] = {
        {"1 day", "1 days"},      {"3 days", "3 days"},    {"01:30:00", "90 mins"}, {"02:00:00", "2 hours"},
        {"26:00:00", "26 hours"}, {"00:45:00", "45 mins"}, {"00:00:30", ""},        {"1 day 02:00:00", ""},
        {"00:00:00", ""},         {"3 mons", ""},
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        // Written with SQL, so that texts which the editor could never send, such as "3 mons",
        // also reach the converter.
        ASSERT_TRUE(exec(QStringLiteral("UPDATE routine_maintenance_plan SET duration = '%1' WHERE id = %2")
                             .arg(stored)
                             .arg(mPlan)));
        QVariantList values = run(KSDbEnum::GetRoutMaintPlan, {mPlan}).toList();
        // Confirms that the literal is already in the database's own output form; otherwise the
        // last comparison would fail for a reason unrelated to the converters.
        ASSERT_EQ(values.value(6).toString(), stored);
        const QJSValue parsed = convert("parseDuration", stored);
        if (!*c.editor) {
            EXPECT_TRUE(parsed.isNull()) << c.stored;
            continue;
        }
        ASSERT_FALSE(parsed.isNull()) << c.stored;
        // The unit is handed straight from one script function to the other, so the test needn't
        // know how it is encoded.
        const QString text =
            mEngine.globalObject()
                .property(QStringLiteral("durationText"))
                .call({parsed.property(QStringLiteral("number")), parsed.property(QStringLiteral("unit"))})
                .toString();
        EXPECT_EQ(text, QString::fromLatin1(c.editor));
        values[6] = text;
        EXPECT_TRUE(run(KSDbEnum::UpdateRoutMaintPlan, {mPlan, values}).toBool());
        // Closes the circle: "01:30:00" went out as "90 mins" and must be "01:30:00" again.
        EXPECT_EQ(run(KSDbEnum::GetRoutMaintPlan, {mPlan}).toList().value(6).toString(), stored) << c.stored;
    }
}

// The autocheck page's period: a count and one of the untranslated period names.
TEST_F(PlanIntervalsTest, AutocheckPeriodReadBackUnchanged)
{
    // The unit from parsePeriod is used as an index into this list, so the order of the list and
    // the script's numbering must agree.
    const QStringList units = run(KSDbEnum::GetPeriodList, {}).toStringList();
    // Years and months combine into months: "1 year 2 mons" is 12 + 2 = 14 Months. Fourteen days
    // become 2 Weeks, which the database stores as "14 days" again. A time of day, or months mixed
    // with days, is refused.
    const struct
    {
        const char* stored;
        const char* editor; // empty: refused
    } cases[] = {
        {"1 day", "1 Days"},    {"3 mons", "3 Months"}, {"1 year 2 mons", "14 Months"}, {"1 year", "1 Years"},
        {"14 days", "2 Weeks"}, {"01:30:00", ""},       {"1 year 2 mons 3 days", ""},
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        ASSERT_TRUE(exec(QStringLiteral("UPDATE disaster_recovery_plan_clients_autocheck_settings SET "
                                        "autocheck_period = '%1' WHERE client = %2")
                             .arg(stored)
                             .arg(mClient)));
        QVariantList values = run(KSDbEnum::GetCheckDisaterRecPlan, {mClient}).toList();
        ASSERT_EQ(values.value(3).toString(), stored);
        const QJSValue parsed = convert("parsePeriod", stored);
        if (!*c.editor) {
            EXPECT_TRUE(parsed.isNull()) << c.stored;
            continue;
        }
        ASSERT_FALSE(parsed.isNull()) << c.stored;
        // value() gives an empty name for an index outside the list, so a wrong unit shows up as a
        // failed comparison and not as a crash.
        const QString text = QString::number(parsed.property(QStringLiteral("number")).toInt()) +
                             QLatin1Char(' ') + units.value(parsed.property(QStringLiteral("unit")).toInt());
        EXPECT_EQ(text, QString::fromLatin1(c.editor));
        values[3] = text;
        EXPECT_TRUE(run(KSDbEnum::UpdateCheckDisRecPlan, {mClient, values}).toBool());
        EXPECT_EQ(run(KSDbEnum::GetCheckDisaterRecPlan, {mClient}).toList().value(3).toString(), stored)
            << c.stored;
    }
}

} // namespace
