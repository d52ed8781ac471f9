// Routine maintenance plans and their targets through their command handlers: the plan's value
// checks, targets added once per plan, and removal by target row or by client.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace ksmtest;
using KSGUI::Assert;
using KSGUI::Critical;
using KSGUI::DBException;

namespace {

// Drives the maintenance-plan commands through run() and compares what they answer or throw with
// the rows they leave in the tables. Value tests start from the valid list that plan() builds and
// alter one position; target tests add plan/target pairs and read them back with targets().
// Refusals are told apart by exception type and message text. The last test walks two command
// ranges just to see that a handler answers. This message is matched character by character, so
// copy it instead of retyping it: the first letter of "Сreation" is Cyrillic.
const QString duplicate = QStringLiteral(
    "Current data is presented in database already. Сreation of the duplicated data is forbidden.");

// name, min, hour, dom, mon, dow, duration, perpetually, start_period, end_period, status, description
QVariantList plan(const QString& name)
{
    // Valid in every position, so a test that changes one value knows which column caused the
    // refusal. The order is fixed, since tests index into it: 6 is the duration, 8 and 9 the
    // period's ends, 11 the description. Day of month and month hold 999 because 0 is refused for
    // both.
    return {name,
            0,
            0,
            999,
            999,
            0,
            QStringLiteral("90 mins"),
            false,
            QDateTime(QDate(2025, 1, 1), QTime(8, 0)),
            QDateTime(QDate(2026, 1, 1), QTime(8, 0)),
            2,
            QString()};
}

// A command whose one argument is a list (a list braced alone would be copied, not wrapped).
QVariantList one(const QVariantList& list)
{
    return {QVariant(list)};
}

// Gives each test three clients and two plans. Counts over the plan table must include those two
// plans.
class MaintenancePlansTest : public CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        // An override replaces the base version, so the base preparation runs only through this
        // call, and it comes before the first statement.
        CatalogueSessionTest::SetUp();
        // One arg() call fills both %1 markers, giving c0/H0, c1/H1 and c2/H2.
        for (int i = 0; i < 3; ++i)
            mClients << scalar(QStringLiteral("INSERT INTO clients (hostname, hwid) VALUES ('c%1', 'H%1') "
                                              "RETURNING client_id")
                                   .arg(i))
                            .toInt();
        mPlan = run(KSDbEnum::AddRoutMaintPlan, plan(QStringLiteral("Patch night"))).toInt();
        mOtherPlan = run(KSDbEnum::AddRoutMaintPlan, plan(QStringLiteral("Disk check"))).toInt();
        // Proves that the two ids differ and rise. Later checks need both: mOtherPlan + 100 serves
        // as a plan that doesn't exist. A fatal failure here keeps the test body from running.
        ASSERT_GT(mOtherPlan, mPlan);
    }

    // Rows come back as "plan|target" in the order they were added, so one list comparison checks
    // content, order and the absence of extra rows.
    QStringList targets(const QString& table, const QString& column) const
    {
        return rows(QStringLiteral("SELECT plan, %1 FROM %2 ORDER BY id").arg(column, table));
    }

    QList<int> mClients;
    int mPlan = 0;
    int mOtherPlan = 0;
};

TEST_F(MaintenancePlansTest, PlanRoundTrip)
{
    QVariantList values = run(KSDbEnum::GetRoutMaintPlan, {mPlan}).toList();
    // Fatal, because the at() and [] calls below reach up to index 11 and would run past a shorter
    // list.
    ASSERT_EQ(values.size(), 12);
    EXPECT_EQ(values.at(0).toString(), "Patch night");
    // Sent as "90 mins"; the database returns the interval in its own form, 1 hour 30 minutes.
    EXPECT_EQ(values.at(6).toString(), "01:30:00");
    EXPECT_EQ(values.at(8).toDateTime(), QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    EXPECT_EQ(values.at(10).toInt(), 2);

    // What was read goes back unchanged.
    values[11] = QStringLiteral("monthly window");
    EXPECT_TRUE(run(KSDbEnum::UpdateRoutMaintPlan, {mPlan, values}).toBool());
    // Comparing the whole list shows that the update changed the description alone and also took
    // the duration in its returned form, "01:30:00".
    EXPECT_EQ(run(KSDbEnum::GetRoutMaintPlan, {mPlan}).toList(), values);

    // Deletes one plan of two, so the remaining row shows that the delete is limited to the given
    // id.
    run(KSDbEnum::DeleteRoutMaintPlan, {mOtherPlan, false});
    EXPECT_EQ(rows(QStringLiteral("SELECT id FROM routine_maintenance_plan")),
              QStringList{QString::number(mPlan)});
}

TEST_F(MaintenancePlansTest, PlanValueChecks)
{
    // Each case replaces one position of a valid plan. For example {3, 0, "dom"} sends day of
    // month 0 and expects a refusal that names "dom", while the same 0 is accepted as a minute,
    // hour or weekday.
    const struct
    {
        int position;
        QVariant value;
        const char* column; // empty: accepted
    } cases[] = {
        {3, 0, "dom"},
        {4, 0, "mon"},
        {10, 0, "status"},
        {6, QString(), "duration"},
        {0, QString(), "name"},
        {8, QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC), "start_period"},
        {9, QStringLiteral("not a date"), "end_period"},
        {1, 0, ""}, // minute 0
        {2, 0, ""}, // hour 0
        {5, 0, ""}, // Sunday
        {7, true, ""},
        {11, QString(), ""},
    };
    for (const auto& c : cases) {
        QVariantList values = plan(QStringLiteral("case %1").arg(c.position));
        values[c.position] = c.value;
        // An empty column string starts with its terminator, so this is false for the accepted
        // cases.
        if (*c.column)
            EXPECT_TRUE(thrownText<Assert>([&] {
                            // The expected text joins the quoted column with the source path, as
                            // in "dom" file ksgui/routmaintplan, so an Assert about another column
                            // or from another module doesn't pass.
                            run(KSDbEnum::AddRoutMaintPlan, values);
                        }).contains(QStringLiteral("\"%1\" file ksgui/routmaintplan").arg(c.column)))
                << c.column;
        else
            EXPECT_GT(run(KSDbEnum::AddRoutMaintPlan, values).toInt(), 0) << c.position;
    }
    // A lone string stands where the list of twelve values belongs; the check on the list's length
    // refuses it.
    EXPECT_TRUE(thrownText<Assert>([] {
                    run(KSDbEnum::AddRoutMaintPlan, {QStringLiteral("x")});
                }).contains("values.size()"));
    // Two plans from SetUp plus the five accepted cases (minute, hour, weekday, perpetually, empty
    // description). A refused case that still stored a row would raise the count.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM routine_maintenance_plan")).toInt(), 2 + 5);
}

// One table of the three target kinds: the add skips what the plan has and repeats in the list,
// answers false when nothing is left, and the delete takes target-row ids.
TEST_F(MaintenancePlansTest, TargetsOncePerPlan)
{
    // Serves as the second target of the group kind, whose first is id 1, so the two must differ.
    // Group 1 and resource types 1 and 3 are used without being created here.
    const int group =
        scalar(QStringLiteral("INSERT INTO client_groups (name) VALUES ('Office') RETURNING id")).toInt();
    const struct
    {
        int add;
        int remove;
        const char* table;
        const char* column;
        int first;
        int second;
    } kinds[] = {
        {KSDbEnum::AddClientsToRoutMaintPlan, KSDbEnum::DeleteClientsFromRoutMaintPlan,
         "routine_maintenance_plan_clients", "client", mClients.at(0), mClients.at(1)},
        {KSDbEnum::AddClientGroupsToRoutMaintPlan, KSDbEnum::DeleteClientGroupsFromRoutMaintPlan,
         "routine_maintenance_plan_client_groups", "client_group", 1, group},
        {KSDbEnum::AddResourceTypesToRoutMaintPlan, KSDbEnum::DeleteResourceTypesFromRoutMaintPlan,
         "routine_maintenance_resource_types", "resource_type", 1, 3},
    };
    for (const auto& k : kinds) {
        const QString table = QString::fromLatin1(k.table);
        const QString column = QString::fromLatin1(k.column);
        // Wrapped in QVariant so that the pair stays one nested element of the list given to
        // one().
        auto tuple = [](int plan, int target) { return QVariant(QVariantList{plan, target}); };
        EXPECT_TRUE(run(k.add, one({tuple(mPlan, k.first)})).toBool()) << k.table;
        // Of three pairs only one is new: the first is in the plan already and the third repeats
        // the second. One row is added and the answer is true.
        EXPECT_TRUE(
            run(k.add, one({tuple(mPlan, k.first), tuple(mPlan, k.second), tuple(mPlan, k.second)})).toBool())
            << k.table;
        EXPECT_FALSE(run(k.add, one({tuple(mPlan, k.second), tuple(mPlan, k.first)})).toBool()) << k.table;
        // The same target is accepted in another plan, so uniqueness belongs to the pair and not
        // to the target.
        EXPECT_TRUE(run(k.add, one({tuple(mOtherPlan, k.first)})).toBool()) << k.table;
        const QString p = QString::number(mPlan), q = QString::number(mOtherPlan);
        const QString a = QString::number(k.first), b = QString::number(k.second);
        EXPECT_EQ(targets(table, column), (QStringList{p + "|" + a, p + "|" + b, q + "|" + a})) << k.table;

        EXPECT_TRUE(thrownText<Assert>([&] { run(k.add, one({tuple(mPlan, 0)})); }).contains("target"))
            << k.table;
        // An empty list raises Assert, unlike a list whose pairs are all present, which just
        // answers false.
        EXPECT_TRUE(thrownText<Assert>([&] { run(k.add, one({})); }).contains("tuples")) << k.table;

        // Ids rise in order of adding, so the smallest is the first plan's first target and the
        // largest is the other plan's row. One call thus removes rows from two plans and must
        // leave only the middle one.
        const QVariantList ids = {
            scalar(QStringLiteral("SELECT min(id) FROM %1").arg(table)),
            scalar(QStringLiteral("SELECT max(id) FROM %1").arg(table)),
        };
        run(k.remove, one(ids));
        EXPECT_EQ(targets(table, column), QStringList{p + "|" + b}) << k.table;
    }
}

TEST_F(MaintenancePlansTest, SingleClientAndClientRemoval)
{
    EXPECT_TRUE(run(KSDbEnum::AddClientToRoutMaintPlan, {mPlan, mClients.at(0)}).toBool());
    // Adding a single client twice throws, whereas the list command skips the repeat.
    EXPECT_TRUE(thrownText<DBException>([&] {
                    run(KSDbEnum::AddClientToRoutMaintPlan, {mPlan, mClients.at(0)});
                }).contains(duplicate));
    EXPECT_EQ(thrownText<DBException>([&] {
                  run(KSDbEnum::AddClientToRoutMaintPlan, {mOtherPlan + 100, mClients.at(0)});
              }),
              "Current plan doesn't exist anymore!");
    // Text in place of the plan id is refused with Critical, not with the DBException that a
    // missing plan gives.
    EXPECT_TRUE(thrownText<Critical>([&] {
                    run(KSDbEnum::AddClientToRoutMaintPlan, {QStringLiteral("1 OR 1=1"), mClients.at(0)});
                }).contains("not a number"));

    run(KSDbEnum::AddClientToRoutMaintPlan, {mOtherPlan, mClients.at(0)});
    // The second client is only in the other plan, so its row is the one that must survive the
    // removal below.
    run(KSDbEnum::AddClientToRoutMaintPlan, {mOtherPlan, mClients.at(1)});
    // The client leaves every plan; the others stay.
    run(KSDbEnum::DeleteClientFromRoutMaintPlan, {mClients.at(0)});
    EXPECT_EQ(targets(QStringLiteral("routine_maintenance_plan_clients"), QStringLiteral("client")),
              QStringList{QStringLiteral("%1|%2").arg(mOtherPlan).arg(mClients.at(1))});
}

TEST_F(MaintenancePlansTest, EveryCommandOfTheAreaIsWired)
{
    QList<int> commands;
    // Both loops rely on the enum values being consecutive. A command added between the bounds is
    // covered automatically; one placed outside them is not.
    for (int c = KSDbEnum::AddDisaterRecoveryPlan; c <= KSDbEnum::RemoveCheckDisRecPlan; ++c)
        commands << c;
    for (int c = KSDbEnum::AddRoutMaintPlan; c <= KSDbEnum::DeleteResourceTypesFromRoutMaintPlan; ++c)
        commands << c;
    for (int command : commands) {
        try {
            // Called without arguments, so many failures are acceptable here. A command fails the
            // test only if its message says that it isn't available; returning normally passes
            // too.
            run(command, {});
        } catch (const std::exception& e) {
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QLatin1String("not available in this build")))
                << command;
        }
    }
}

} // namespace
