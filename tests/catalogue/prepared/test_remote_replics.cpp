// Remote replication rules: the row with its module, common-module and apply-replica rows written
// in one transaction and read back, the refusals of create (restore parameters, duplicates), an
// update that keeps the restore parameters, deletion refused by a live replication task, and the
// value checks.
#include "exceptions.h"
#include "policy_fixture.h"
#include "qt_print.h"
#include "remotereplics.h"

using namespace KSGUI;
using namespace policytest;

namespace {

// Tests replication rules by sending one flat list of values through the add, get, update and
// remove commands and then reading the tables directly. The tests change single entries by
// position, so the order of values() is a contract they share. A refused command must leave no
// rows in the four tables and no open transaction, which nothingWritten() checks in one step.
class RemoteReplics : public PolicyCatalogue
{
protected:
    // A File system replica of client 3 unpacked on client 4, with both extension lists.
    static QVariantList values(const QStringList& restoreNames = {"overwrite", "target_path"},
                               const QStringList& restoreValues = {"true", "/srv/o'brien"})
    {
        // Positions used by the tests: 0 to 4 identify the rule, 5 is the pool, 6 the period, 7
        // and 8 the validity, 9 and 10 the work window, 11 the number of replicas kept. The lists
        // follow: 20 for the module, 21 and 22 for the restore names and values, 23 for the common
        // module.
        return {3,
                QStringLiteral("File system"),
                QStringLiteral("/home/o'brien"),
                4,
                QStringLiteral("/restore"),
                QStringLiteral("second"),
                QStringLiteral("6 hours"),
                QDateTime(QDate(2026, 1, 1), QTime(0, 0)),
                QDateTime(QDate(2027, 6, 30), QTime(23, 0)),
                QDateTime(QDate(2026, 1, 1), QTime(22, 0)),
                QDateTime(QDate(2026, 1, 1), QTime(6, 30)),
                3,
                QStringLiteral("Administrators"),
                QString(),
                QStringLiteral("Administrators"),
                QStringLiteral("o'brien@example.org"),
                QStringLiteral("Nobody"),
                QString(),
                QStringLiteral("Nobody"),
                QString(),
                QVariant(QVariantList{true, QStringLiteral("*.tmp")}),
                QVariant(QVariantList(restoreNames.begin(), restoreNames.end())),
                QVariant(QVariantList(restoreValues.begin(), restoreValues.end())),
                QVariant(QVariantList{true, 4})};
    }

    // Names the first table that has rows; only when all four are empty does the answer depend on
    // the transaction.
    static ::testing::AssertionResult nothingWritten()
    {
        for (const char* table :
             {"remote_replication", "filesystem_remote_replication_extentions",
              "common_modules_remote_replication_extentions", "filesystem_apply_replica_extentions"})
            if (count(QLatin1String(table)) != 0)
                return ::testing::AssertionFailure() << table << " has rows";
        return transactionReleased();
    }
};

TEST_F(RemoteReplics, TheRuleAndItsThreeRowsRoundTrip)
{
    const int id = run(KSDbEnum::AddRemoteReplics, values()).toInt();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(transactionReleased());
    EXPECT_EQ(
        rows(QStringLiteral("SELECT rule, overwrite, target_path FROM filesystem_apply_replica_extentions")),
        QStringList{QStringLiteral("%1|true|/srv/o'brien").arg(id)});
    // The window keeps just the time of day, so the dates sent with it are dropped and 22:00 to
    // 06:30 runs over midnight. The text "6 hours" is stored as an interval and reads back as
    // 06:00:00.
    EXPECT_EQ(rows("SELECT status, work_window_start::text, work_window_end::text, period::text FROM "
                   "remote_replication"),
              QStringList{"1|22:00:00|06:30:00|06:00:00"});

    const QVariantList stored = run(KSDbEnum::GetRemoteReplics, {id}).toList();
    // 24 values were sent and 22 come back: the two restore lists are not returned, so the
    // common-module list moves from position 23 to 21. The size is asserted because the checks
    // below index into the list.
    ASSERT_EQ(stored.size(), 22);
    const QVariantList sent = values();
    for (int i : {0, 1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 18})
        EXPECT_EQ(stored.at(i).toString(), sent.at(i).toString()) << "position " << i;
    EXPECT_EQ(stored.at(7).toDateTime(), sent.at(7).toDateTime());
    EXPECT_EQ(stored.at(8).toDateTime(), sent.at(8).toDateTime());
    EXPECT_EQ(stored.at(9).toTime(), QTime(22, 0));
    // The booleans and numbers of the extension lists come back as text.
    EXPECT_EQ(stored.at(20).toStringList(), (QStringList{"true", "*.tmp"}));
    EXPECT_EQ(stored.at(21).toStringList(), (QStringList{"true", "4"}));

    // The restore parameters of an update are not used.
    QVariantList changed = values({"overwrite"}, {"false"});
    // The update takes the same layout as the create; only the rule id is put in front as a
    // separate argument.
    changed[11] = 5;
    changed[13] = QStringLiteral("ops@example.org");
    changed[20] = QVariantList{false, QStringLiteral("*.bak")};
    EXPECT_TRUE(run(KSDbEnum::UpdateRemoteReplics, {id, QVariant(changed)}).toBool());
    EXPECT_TRUE(transactionReleased());
    const QVariantList after = run(KSDbEnum::GetRemoteReplics, {id}).toList();
    EXPECT_EQ(after.at(11).toInt(), 5);
    EXPECT_EQ(after.at(13).toString(), QStringLiteral("ops@example.org"));
    EXPECT_EQ(after.at(20).toStringList(), (QStringList{"false", "*.bak"}));
    // The update was sent "overwrite" as false, yet the row still holds the values given at
    // creation.
    EXPECT_EQ(rows("SELECT overwrite, target_path FROM filesystem_apply_replica_extentions"),
              QStringList{"true|/srv/o'brien"});
}

TEST_F(RemoteReplics, CreateRefusalsWriteNothing)
{
    struct Case
    {
        const char* what;
        QVariantList values;
        QString message;
    };
    // In turn: a name with no value for it, "target" where the column is called target_path, and a
    // name with a quote in it. The last two give both lists of names in the message, so the wrong
    // one can be found.
    const Case cases[] = {
        {"names without values", values({"overwrite"}, {}), "Something is wrong with restore parameters."},
        {"a name the module's table lacks", values({"overwrite", "target"}, {"true", "/srv"}),
         "Remote replics restore parameter has incorrect name for current module.\nRestore params names from "
         "server: \noverwrite\ntarget. \nRestore params from DB : \noverwrite\ntarget_path."},
        {"a name that is no plain column", values({"overwrite\"; --"}, {"true"}),
         "Remote replics restore parameter has incorrect name for current module.\nRestore params names from "
         "server: \noverwrite\"; --. \nRestore params from DB : \noverwrite\ntarget_path."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(thrownText<Critical>([&] { run(KSDbEnum::AddRemoteReplics, c.values); }), c.message);
        // Checked after each case, because a rule left behind would make the create after the loop
        // fail as a duplicate.
        EXPECT_TRUE(nothingWritten());
    }
    // Empty lists of names and values are allowed together; the rule is then written without an
    // apply-replica row.
    ASSERT_GT(run(KSDbEnum::AddRemoteReplics, values({}, {})).toInt(), 0);
    EXPECT_EQ(count("filesystem_apply_replica_extentions"), 0);
    // Differs from the stored rule in its restore lists and period, but agrees in the five values
    // that decide, so it is a duplicate.
    QVariantList again = values();
    again[6] = QStringLiteral("1 days"); // only the first five values decide
    EXPECT_EQ(
        thrownText<DBException>([&] { run(KSDbEnum::AddRemoteReplics, again); }),
        QStringLiteral("There is a rule ID with the same parameters. Can't add new remote replication"));
    EXPECT_EQ(count("remote_replication"), 1);
}

TEST_F(RemoteReplics, AModuleWithoutAnApplyReplicaTableIsNamed)
{
    ASSERT_TRUE(exec("DROP TABLE filesystem_apply_replica_extentions"));
    EXPECT_EQ(
        thrownText<Critical>([&] { run(KSDbEnum::AddRemoteReplics, values()); }),
        QStringLiteral("Table filesystem_apply_replica_extentions is missing. Please check your data base "
                       "configuration for module: File system"));
    // The missing table must stop the whole create, so no rule remains without its module row.
    EXPECT_EQ(count("remote_replication"), 0);
    EXPECT_TRUE(transactionReleased());
}

TEST_F(RemoteReplics, RemovalIsRefusedWhileAReplicationTaskIsLive)
{
    const int id = run(KSDbEnum::AddRemoteReplics, values()).toInt();
    ASSERT_GT(id, 0);
    // Only the task of type 10 with status 2 counts as live. Type 11 with status 5 and type 1 with
    // status 2 name the same rule but are left out, hence "1 live task(s)".
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO task_queue (task_type, status, replication_rule) VALUES (10, 2, %1), "
                       "(11, 5, %1), (1, 2, %1)")
            .arg(id)));
    EXPECT_EQ(
        thrownText<DBException>([&] {
            run(KSDbEnum::RemoveRemoteReplics, {id, false});
        }),
        QStringLiteral("Can't delete remote replication = %1. There is(are) 1 live task(s) in the task queue")
            .arg(id));
    EXPECT_TRUE(transactionReleased());
    // Changing this one task is enough to let the removal through, while the other two rows stay
    // as they were.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE task_queue SET status = 14 WHERE task_type = 10")));
    run(KSDbEnum::RemoveRemoteReplics, {id, false});
    EXPECT_EQ(count("remote_replication"), 0);
    EXPECT_TRUE(transactionReleased());
    // A second removal finds no rule and is reported as an error instead of passing quietly.
    EXPECT_EQ(thrownText<DBException>([&] {
                  run(KSDbEnum::RemoveRemoteReplics, {id, false});
              }),
              QStringLiteral("There is no such remote replication: %1").arg(id));
}

TEST_F(RemoteReplics, ValueChecksNameTheFirstFailingColumn)
{
    struct Case
    {
        int position;
        QVariant value;
        const char* column; // empty: the value passes
    };
    // Each case spoils one position of a valid list. The start of validity has the same date and
    // time as the valid one but is given in UTC instead of local time, and that alone makes it
    // fail. The last two show values that may be empty.
    const Case cases[] = {
        {11, 0, "keep_replicas"},
        {5, QString(), "pool"},
        {0, 0, "client"},
        {7, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), "validity_start_period"},
        {9, QStringLiteral("late"), "work_window_start"},
        {13, QString(), ""},
        {4, QString(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // Only the first columnCount values are passed on, taken afresh for each case so that an
        // earlier change does not carry over.
        QVariantList v = values().mid(0, RemoteReplicsDataManagement::columnCount);
        v[c.position] = c.value;
        // thrownText gives "<nothing thrown>" when the call passes. For a failure only the start
        // of the message is compared, up to the source line number, so that edits to the checked
        // code do not break the test.
        const QString text = thrownText<Assert>([&] { RemoteReplicsDataManagement().validateValues(v); });
        if (QLatin1String(c.column).isEmpty())
            EXPECT_EQ(text, "<nothing thrown>");
        else
            EXPECT_TRUE(
                text.startsWith(QStringLiteral("ASSERT failure in : \"%1\" file ksgui/remotereplics, line ")
                                    .arg(QLatin1String(c.column))))
                << text.toStdString();
    }
}

} // namespace
