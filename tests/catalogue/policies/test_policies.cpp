// Policies: the 57 values round-tripped with their references by name, the refusal of a second
// policy of one name, the value rules, and removal refused while a backup task of the policy is
// live, with the policy's backups deleted through tasks or left without an owner.
#include "exceptions.h"
#include "policy_fixture.h"
#include "policydatamanagement.h"
#include "qt_print.h"

using namespace KSGUI;
using namespace policytest;

namespace {

class Policies : public PolicyCatalogue
{
};

TEST_F(Policies, TheFiftySevenValuesRoundTrip)
{
    // Fatal, because the names are indexed by position in the loop below, where they label each
    // failing value.
    ASSERT_EQ(policyParamsNames().size(), 57);
    const int id = addPolicy();
    ASSERT_GT(id, 0);

    const QVariantList stored = run(KSDbEnum::GetPolicy, {id}).toList();
    ASSERT_EQ(stored.size(), 57);
    // Starts from the values sent in and swaps the ten interval texts for the form the database
    // prints: "3 Months" comes back as "3 mons", "1 Weeks" as "7 days" and "90 min" as "01:30:00".
    QVariantList expected = policyValues();
    // The catalogue's own texts of the periods and launch intervals; an empty CC reads back empty.
    const std::pair<int, const char*> catalogueTexts[] = {
        {6, "3 mons"},  {14, "1 year"}, {16, "30 days"},  {24, "1 year"},   {26, "14 days"},
        {34, "6 mons"}, {38, "7 days"}, {53, "00:00:00"}, {54, "01:30:00"}, {55, "00:00:00"},
    };
    for (const auto& [position, text] : catalogueTexts)
        expected[position] = QLatin1String(text);
    for (int i = 0; i < 57; ++i) {
        SCOPED_TRACE(policyParamsNames().at(i).toStdString());
        // The two dates are compared as points in time, so their text format does not matter. The
        // other values are compared as text, which makes a number equal to its printed form and a
        // null string equal to an empty one.
        if (i == 35 || i == 36)
            EXPECT_EQ(stored.at(i).toDateTime(), expected.at(i).toDateTime());
        else
            EXPECT_EQ(stored.at(i).toString(), expected.at(i).toString());
    }
    // The row itself holds ids where the value list holds names: "Default pool" is 1, "second" is
    // 2 and the algorithm "AES-256-CTR" is 2.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT pool_id, crypto, full_move_copy_pool, diff_move_copy_pool, notify_normal, "
                  "notify_end_storage_capacity FROM backup_strategies")),
              QStringList{"1|2|2|2|2|1"});

    // What GetPolicy gives is what UpdatePolicy takes.
    QVariantList changed = stored;
    // Three values of different kinds are changed: the pool, given by name, the hour of full
    // backups and the description.
    changed[2] = QStringLiteral("second");
    changed[8] = 4;
    changed[52] = QStringLiteral("moved");
    EXPECT_TRUE(run(KSDbEnum::UpdatePolicy, {QString::number(id), changed}).toBool());
    // The interval was sent back in its stored form, "01:30:00" instead of "90 min", and reads the
    // same, so a policy can be loaded and saved again without its intervals shifting.
    EXPECT_EQ(rows(QStringLiteral("SELECT pool_id, full_hour, description, inc_periodic_launch FROM "
                                  "backup_strategies")),
              QStringList{"2|4|moved|01:30:00"});
    // An id without a row changes nothing and still reports success.
    EXPECT_TRUE(run(KSDbEnum::UpdatePolicy, {QString::number(id + 1), changed}).toBool());
    EXPECT_EQ(count(QStringLiteral("backup_strategies")), 1);
}

TEST_F(Policies, ASecondPolicyOfOneNameIsRefused)
{
    ASSERT_GT(addPolicy(), 0);
    EXPECT_EQ(thrownText<DBException>([] { run(KSDbEnum::AddPolicy, policyValues()); }),
              QStringLiteral("A Policy with this name exists already. Can't add new Policy"));
    EXPECT_EQ(count(QStringLiteral("backup_strategies")), 1);
    // The remaining 56 values equal those of the first policy, so the name alone decides what
    // counts as a duplicate.
    EXPECT_GT(addPolicy(QStringLiteral("O'Brien monthly")), 0);
}

TEST_F(Policies, ValueRules)
{
    // Each case replaces one value of a valid list. Zero is fine for the capacity, buffer, minute,
    // hour and weekday but not for the day of month, month or status. An interval may be empty or
    // carry a unit or clock form, but "90" is refused. Both dates are local times in the valid
    // list; a UTC time, a fixed offset and an invalid date are refused.
    const struct
    {
        int position;
        QVariant value;
        bool accepted;
    } cases[] = {
        {3, 0, true},  // unlimited capacity
        {56, 0, true}, // transfer buffer
        {7, 0, true},
        {8, 0, true},
        {11, 0, true}, // minute, hour, day of week
        {9, 0, false},
        {10, 0, false},
        {1, 0, false},          // day of month, month, status
        {2, QString(), false},  // pool
        {44, QString(), false}, // notified group
        {43, QString(), true},  // CC
        {0, QString(), true},   // name
        {53, QString(), true},  // launch interval
        {53, QStringLiteral("01:30:00"), true},
        {53, QStringLiteral("90"), false},
        {35, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), false},
        {36, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 3600), false},
        {36, QDateTime(), false},
    };
    // The validator is called directly, so the accepted cases store nothing and the table can be
    // checked for zero rows at the end.
    PolicyDataManagement policies;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        QVariantList values = policyValues();
        values[c.position] = c.value;
        if (c.accepted) {
            EXPECT_NO_THROW(policies.validateValues(values));
        } else {
            const QString text = thrownText<Assert>([&] { policies.validateValues(values); });
            // The message has to quote the name of the offending parameter, which shows that the
            // refusal came from the replaced value and not from another one.
            EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(policyParamsNames().at(c.position))))
                << text.toStdString();
        }
    }
    // One value short of 57. The next line sends the same list through the command, which has to
    // refuse it as well.
    EXPECT_THROW(policies.validateValues(policyValues().mid(0, 56)), Assert);
    EXPECT_THROW(run(KSDbEnum::AddPolicy, policyValues().mid(0, 56)), Assert);
    EXPECT_EQ(count(QStringLiteral("backup_strategies")), 0);
}

// Starts with one policy that owns records 1 and 2. Record 3 has no policy and serves as the
// control that removal must leave alone.
class PolicyRemoval : public PolicyCatalogue
{
protected:
    void SetUp() override
    {
        PolicyCatalogue::SetUp();
        if (HasFatalFailure())
            return;
        mId = addPolicy();
        ASSERT_GT(mId, 0);
        // One arg call fills both places marked %1, since QString::arg replaces every occurrence
        // of the lowest marker.
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO repository (record_id, client_hostname, client_hwid, strategy, "
                                "resource_type, resource) VALUES (1, 'db', 'hw-4', %1, 1, '/etc'), "
                                "(2, 'db', 'hw-4', %1, 1, '/srv'), (3, 'db', 'hw-4', NULL, 1, '/opt')")
                     .arg(mId)));
    }

    // The assertion needs a void function and on failure leaves just this one, so the calling test
    // would carry on without the task.
    void addTask(int type, int status) const
    {
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO task_queue (task_type, status, strategy) VALUES (%1, %2, %3)")
                     .arg(type)
                     .arg(status)
                     .arg(mId)));
    }

    int mId = 0;
};

TEST_F(PolicyRemoval, OnlyALiveBackupTaskRefuses)
{
    // Seven tasks of the policy are queued, but the message must count 1: backup tasks with these
    // five statuses are not live, the task of type 6 is of another kind, and the one with status 4
    // is left.
    for (int status : {5, 6, 8, 14, 15})
        addTask(1, status);
    addTask(6, 1); // a live task of another kind
    addTask(1, 4);
    EXPECT_EQ(thrownText<DBException>([&] {
                  run(KSDbEnum::RemovePolicy, {mId, false});
              }),
              QStringLiteral("Can't delete strategy = %1. There is(are) 1 live task(s) in the task queue")
                  .arg(mId));
    EXPECT_EQ(count(QStringLiteral("backup_strategies")), 1);
    EXPECT_TRUE(transactionReleased());

    // Status 5 is among those that did not block above, so nothing holds the policy any longer.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE task_queue SET status = 5 WHERE status = 4")));
    // Success gives an invalid QVariant. With false as the second argument the records of the
    // policy get strategy 0, while record 3 keeps its NULL, so a lost owner can be told from one
    // that was not set.
    EXPECT_EQ(run(KSDbEnum::RemovePolicy, {mId, false}), QVariant());
    EXPECT_EQ(count(QStringLiteral("backup_strategies")), 0);
    // The backups stay, without an owner, and no deletion task is queued.
    EXPECT_EQ(rows(QStringLiteral("SELECT record_id, strategy FROM repository ORDER BY record_id")),
              (QStringList{"1|0", "2|0", "3|NULL"}));
    // The condition on repository_id leaves out the type 6 task that addTask queued earlier, which
    // names no record.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(*) FROM task_queue WHERE task_type = 6 AND repository_id IS NOT "
                              "NULL")),
        QVariant(0LL));
    EXPECT_TRUE(transactionReleased());

    // The row is gone now, so a repeated removal is an error and not a silent success.
    EXPECT_EQ(thrownText<DBException>([&] {
                  run(KSDbEnum::RemovePolicy, {mId, false});
              }),
              QStringLiteral("There is no such strategy: %1").arg(mId));
}

TEST_F(PolicyRemoval, WithItsBackupsEachGetsADeletionTask)
{
    // With true, records 1 and 2 get a task each, and record 3, which has no policy, gets none.
    EXPECT_EQ(run(KSDbEnum::RemovePolicy, {mId, true}), QVariant());
    EXPECT_EQ(count(QStringLiteral("backup_strategies")), 0);
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT repository_id FROM task_queue WHERE task_type = 6 ORDER BY repository_id")),
              (QStringList{"1", "2"}));
    EXPECT_TRUE(transactionReleased());
}

} // namespace
