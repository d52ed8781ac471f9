// Disaster-recovery plans and the clients' autocheck settings through their command handlers:
// round trips, the columns an edit may change, the value checks and the duplicate refusals.
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "checkdisrecplan.h"
#include "exceptions.h"
#include "loaders.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace ksmtest;
using KSGUI::Assert;
using KSGUI::Critical;
using KSGUI::DBException;

namespace {

// Sends recovery plans and autocheck settings through the command handlers, then checks the
// answers, the refusals and the stored rows. Both kinds of values travel as positional lists built
// by plan() and settings(), with names where the tables keep ids. A recovery plan is addressed by
// its own id, but the settings are read, updated and removed by client id. This text is expected
// when the same recovery plan is added twice; a second settings row has a message of its own.
const QString duplicate = QStringLiteral(
    "Current data is presented in database already. Сreation of the duplicated data is forbidden.");

// Provides two clients: mClient owns the rows, and mOther is there to be a valid client that isn't
// the owner.
class RecoveryPlansTest : public CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        mClient = scalar(QStringLiteral("INSERT INTO clients (hostname, hwid) VALUES ('db1', 'HW-1') "
                                        "RETURNING client_id"))
                      .toInt();
        mOther = scalar(QStringLiteral("INSERT INTO clients (hostname, hwid) VALUES ('db2', 'HW-2') "
                                       "RETURNING client_id"))
                     .toInt();
        // Guarantees two different ids, without which the attempt to change the settings' client
        // would prove nothing.
        ASSERT_GT(mOther, mClient);
    }

    // client, resource_type, resource, restore_destination, check_status, autorun, priority, description
    QVariantList plan(const QString& resource, const QVariant& priority = 100) const
    {
        // Resource type and check status are given by name and must match known names, because the
        // handler turns them into ids.
        return {mClient,
                QStringLiteral("File system"),
                resource,
                QStringLiteral("/restore"),
                QStringLiteral("Unchecked"),
                true,
                priority,
                QString()};
    }

    // client, autocheck, autocheck_runtime, autocheck_period, notify, notify_cc
    QVariantList settings(const QVariant& client, const QString& notify = QStringLiteral("Administrators"),
                          const QVariant& runtime = QStringLiteral("02:30")) const
    {
        // Client and runtime are QVariant so that tests can pass a bad client such as 0, or the
        // time either as text or as QTime.
        return {client, true, runtime, QStringLiteral("3 Months"), notify, QString()};
    }

    int mClient = 0;
    int mOther = 0;
};

TEST_F(RecoveryPlansTest, PlanRoundTripAndEditableColumns)
{
    const int id = run(KSDbEnum::AddDisaterRecoveryPlan, plan(QStringLiteral("/etc"))).toInt();
    ASSERT_GT(id, 0);
    // The stored row holds ids: "File system" and "Unchecked" are both 1 in their own lists. The
    // read below must turn them back into names.
    EXPECT_EQ(rows(QStringLiteral("SELECT client, resource_type, check_status FROM disaster_recovery_plan")),
              QStringList{QStringLiteral("%1|1|1").arg(mClient)});
    const QVariantList read = run(KSDbEnum::GetDisaterRecoveryPlan, {id}).toList();
    EXPECT_EQ(read, (QVariantList{mClient, "File system", "/etc", "/restore", "Unchecked", true, 100, ""}));

    // An edit stores autorun, priority and description.
    const QVariantList edited{mClient,
                              QStringLiteral("File system"),
                              QStringLiteral("/etc"),
                              QStringLiteral("/restore"),
                              QStringLiteral("Unchecked"),
                              false,
                              700,
                              QStringLiteral("nightly 'ops'")};
    EXPECT_TRUE(run(KSDbEnum::UpdateDisaterRecoveryPlan, {id, edited}).toBool());
    EXPECT_EQ(
        run(KSDbEnum::GetDisaterRecoveryPlan, {id}).toList(),
        (QVariantList{mClient, "File system", "/etc", "/restore", "Unchecked", false, 700, "nightly 'ops'"}));

    run(KSDbEnum::RemoveDisaterRecoveryPlan, {id, false});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM disaster_recovery_plan")).toInt(), 0);
}

TEST_F(RecoveryPlansTest, PlanRefusals)
{
    run(KSDbEnum::AddDisaterRecoveryPlan, plan(QStringLiteral("/etc")));
    EXPECT_TRUE(thrownText<DBException>([&] {
                    run(KSDbEnum::AddDisaterRecoveryPlan, plan(QStringLiteral("/etc")));
                }).contains(duplicate));

    // As a pair of examples, {6, 0, "priority"} must be refused with that column in the message,
    // while an empty restore destination or description is stored.
    const struct
    {
        int position;
        QVariant value;
        const char* column; // empty: accepted
    } cases[] = {
        {6, 0, "priority"}, {0, 0, "client"},   {2, QString(), "resource"}, {1, QString(), "resource_type"},
        {3, QString(), ""}, {7, QString(), ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new resource for each case, /case0, /case1 and so on, keeps an accepted plan from
        // being refused as a duplicate.
        QVariantList values = plan(QStringLiteral("/case%1").arg(n++));
        values[c.position] = c.value;
        if (*c.column) {
            EXPECT_TRUE(thrownText<Assert>([&] {
                            // The path stops at the directory, so the check may sit in any source
                            // file there, but the column must still be the right one.
                            run(KSDbEnum::AddDisaterRecoveryPlan, values);
                        }).contains(QStringLiteral("\"%1\" file ksgui/").arg(c.column)))
                << c.column;
        } else {
            EXPECT_GT(run(KSDbEnum::AddDisaterRecoveryPlan, values).toInt(), 0) << c.position;
        }
    }
    EXPECT_TRUE(thrownText<Assert>([] {
                    run(KSDbEnum::AddDisaterRecoveryPlan, {1, 2});
                }).contains("values.size()"));
    // "/etc" plus the two accepted cases; neither the duplicate nor the refused values left a row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM disaster_recovery_plan")).toInt(), 3);
}

TEST_F(RecoveryPlansTest, CheckStatusLookUps)
{
    KSGUI::loadCheckStatusList();
    EXPECT_EQ(KSGUI::getIdByCheckStatusName(QStringLiteral("Unchecked")), 1u);
    EXPECT_EQ(KSGUI::getCheckStatusNameById(8), QStringLiteral("Schrodinger's cat"));
    EXPECT_TRUE(KSGUI::getCheckStatusList().contains(QStringLiteral("Fine protected")));
    // An unknown name raises Assert naming the look-up; it does not yield an id that could be
    // stored by mistake.
    EXPECT_TRUE(thrownText<Assert>([] {
                    KSGUI::getIdByCheckStatusName(QStringLiteral("Maybe"));
                }).contains("getIdByCheckStatusName"));
}

TEST_F(RecoveryPlansTest, AutocheckRoundTripAndDuplicate)
{
    // The add answers with the id of the settings row, which the next look-up maps back to its
    // client.
    const int id = run(KSDbEnum::AddCheckDisRecPlan, settings(mClient)).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(KSGUI::getClientIdByCheckDisRecPlanId(id), unsigned(mClient));
    const QVariantList read = run(KSDbEnum::GetCheckDisaterRecPlan, {mClient}).toList();
    // Two values return in another form than they were sent: "02:30" as a QTime and "3 Months" as
    // "3 mons".
    EXPECT_EQ(read, (QVariantList{mClient, true, QTime(2, 30), "3 mons", "Administrators", ""}));

    // The second add differs in its notify value and is still refused, so a client can have just
    // one settings row.
    EXPECT_EQ(
        thrownText<DBException>([&] { run(KSDbEnum::AddCheckDisRecPlan, settings(mClient, "Nobody")); }),
        "Disaster recovery plan exists already");
    // Id 2 is "Administrators" from the first add; 1 would mean that the refused add had
    // overwritten it with "Nobody".
    EXPECT_EQ(rows(QStringLiteral("SELECT notify FROM disaster_recovery_plan_clients_autocheck_settings")),
              QStringList{"2"});

    // The update names the row by its key; the client in the values is never written, and another
    // one is refused (FixedColumns covers the refusal).
    QVariantList changed = settings(mOther, QStringLiteral("Nobody"), QTime(23, 5));
    changed[5] = QStringLiteral("ops@example.org");
    // The key says mClient while the values say mOther. Setting position 0 back to mClient is all
    // it takes for the same list to be accepted.
    EXPECT_THROW(run(KSDbEnum::UpdateCheckDisRecPlan, {mClient, changed}), Critical);
    changed[0] = mClient;
    EXPECT_TRUE(run(KSDbEnum::UpdateCheckDisRecPlan, {mClient, changed}).toBool());
    // The cast to text shows the stored time in full, 23:05:00, and notify 1 is "Nobody".
    EXPECT_EQ(rows(QStringLiteral("SELECT client, autocheck_runtime::text, notify, notify_cc FROM "
                                  "disaster_recovery_plan_clients_autocheck_settings")),
              QStringList{QStringLiteral("%1|23:05:00|1|ops@example.org").arg(mClient)});
    EXPECT_TRUE(thrownText<DBException>([] {
                    KSGUI::getClientIdByCheckDisRecPlanId(999);
                }).startsWith("SELECT FROM disaster_recovery_plan_clients_autocheck_settings"));

    run(KSDbEnum::RemoveCheckDisRecPlan, {mClient, false});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM disaster_recovery_plan_clients_autocheck_settings"))
                  .toInt(),
              0);
}

TEST_F(RecoveryPlansTest, AutocheckValueChecks)
{
    // No settings row exists in this test, so the refusals must come from the values. Client 0
    // also differs from the key, which by itself raises Critical; expecting Assert fixes the
    // order, with the value check before the key comparison.
    const struct
    {
        QVariantList values;
        const char* column;
    } cases[] = {
        {settings(mClient, QString()), "notify"},
        {settings(mClient, QStringLiteral("Nobody"), QStringLiteral("25:00")), "autocheck_runtime"},
        {settings(0), "client"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(thrownText<Assert>([&] {
                        run(KSDbEnum::UpdateCheckDisRecPlan, {mClient, c.values});
                    }).contains(QStringLiteral("\"%1\"").arg(c.column)))
            << c.column;
    QVariantList noPeriod = settings(mClient);
    noPeriod[3] = QString();
    // The period is checked through the add command, so the count below also proves that a refused
    // add leaves nothing behind.
    EXPECT_TRUE(thrownText<Assert>([&] {
                    run(KSDbEnum::AddCheckDisRecPlan, noPeriod);
                }).contains("\"autocheck_period\""));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM disaster_recovery_plan_clients_autocheck_settings"))
                  .toInt(),
              0);
}

// The settings page creates a client's row with only the client; it reads back without a logout.
TEST_F(RecoveryPlansTest, RowWithOnlyTheClientReadsBack)
{
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO disaster_recovery_plan_clients_autocheck_settings (client) VALUES (%1)")
            .arg(mClient)));
    // Declared outside the macro so that the value outlives it. If the read throws, the list stays
    // empty and the next comparison fails as well.
    QVariantList read;
    EXPECT_NO_THROW(read = run(KSDbEnum::GetCheckDisaterRecPlan, {mClient}).toList());
    // The columns left out of the insert read as off, midnight, one day, "Nobody" and an empty
    // copy address, none of them null.
    EXPECT_EQ(read, (QVariantList{mClient, false, QTime(0, 0), "1 day", "Nobody", ""}));
    // What was read can be applied as it is.
    EXPECT_TRUE(run(KSDbEnum::UpdateCheckDisRecPlan, {mClient, read}).toBool());
    // The update must accept the forms that a read returns, here a QTime and "1 day", and store
    // them without any change.
    EXPECT_EQ(run(KSDbEnum::GetCheckDisaterRecPlan, {mClient}).toList(), read);
}

} // namespace
