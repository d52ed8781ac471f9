// Restore along the restore chain: the task rows of each element, the chain itself with its
// cycle guard, the checks before anything is written and the all-or-nothing rule.
#include "exceptions.h"
#include "ksbackup.h"
#include "log_capture.h"
#include "qt_print.h"
#include "restore_fixture.h"

using namespace KSGUI;
using namespace restoretest;

namespace {

// Each test starts from three linked backup records, and most of them send a parameter list
// through restoreCommand or restoreBackup and then read the queued rows back with tasks() or
// rows(). The ids for a restore are handed over explicitly, so BuildRestoreChain and the queueing
// of tasks are tested apart from each other.
class RestoreTasks : public RestoreTest
{
protected:
    void SetUp() override
    {
        RestoreTest::SetUp();
        // A fatal assertion in the base set-up leaves that function but not this one. Without the
        // check the records would be added to a catalogue that was never made ready.
        if (HasFatalFailure())
            return;
        // The third argument is the record referred to, with 0 for none. Record 3 refers to 2 and
        // 2 to 1, so the walk from 3 yields 1, 2, 3 once it is put base first.
        addRecord(1, 1, 0);
        addRecord(2, 1, 1, QStringLiteral("7"), QStringLiteral("NULL"), 2);
        addRecord(3, 1, 2, QStringLiteral("7"), QStringLiteral("NULL"), 2);
    }
};

TEST_F(RestoreTasks, TheChainOfARecordRunsFromItsBaseToTheRecord)
{
    EXPECT_EQ(run(KSDbEnum::BuildRestoreChain, {3}).toStringList(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(run(KSDbEnum::BuildRestoreChain, {1}).toStringList(), (QStringList{"1"}));
    // A record that does not exist is a chain of itself; restoring it fails later.
    EXPECT_EQ(run(KSDbEnum::BuildRestoreChain, {42}).toStringList(), (QStringList{"42"}));
}

TEST_F(RestoreTasks, AThreeRecordChainQueuesOneTaskPerRecordInOrder)
{
    // The argument text tells the records apart: 1 and 2 carry NOT_LAST, and 3, the end of the
    // list, carries THE_LAST. The order of the ids passed in is therefore the order of the queue.
    const int last = restoreCommand(restoreParams({"1", "2", "3"})).toInt();
    EXPECT_EQ(tasks(), (QStringList{
                           "3|3|1|/etc|1|2|none|1|0|2|7|NULL|WITHOUT_DEPLOYMENT:NOT_LAST:/srv/r",
                           "3|3|1|/etc|2|2|none|2|1|2|7|NULL|WITHOUT_DEPLOYMENT:NOT_LAST:/srv/r",
                           "3|3|1|/etc|2|2|none|3|2|2|7|NULL|WITHOUT_DEPLOYMENT:THE_LAST:/srv/r",
                       }));
    // The command returns the id of the last task it queued, here the one for record 3, and not
    // the first id or a count.
    EXPECT_EQ(last, scalar(QStringLiteral("SELECT max(task_id) FROM task_queue")).toInt());
    // Every task has its common-module restore row.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT t.repository_id, e.overwrite, e.threads FROM "
                  "common_modules_restore_task_extentions e JOIN task_queue t ON t.task_id = e.task "
                  "ORDER BY e.task")),
              (QStringList{"1|true|2", "2|true|2", "3|true|2"}));
    EXPECT_TRUE(transactionReleased());
}

TEST_F(RestoreTasks, DeploymentAndScriptShapeTheArgumentText)
{
    // Positions 4 and 9 of the list are overwritten. With 4 true the prefix WITHOUT_DEPLOYMENT:
    // disappears, and the script at 9 is appended after one more colon, its space left as it is. A
    // chain of one record is its own end, hence THE_LAST with priority 0.
    QVariantList params = restoreParams({"1"});
    params[4] = true;
    params[9] = QStringLiteral("/opt/after restore.sh");
    restoreCommand(params);
    EXPECT_EQ(rows(QStringLiteral("SELECT priority, arguments FROM task_queue")),
              (QStringList{"0|THE_LAST:/srv/r:/opt/after restore.sh"}));
}

TEST_F(RestoreTasks, AGranularSelectionMakesType8TasksWithTheFileRowsOfEach)
{
    // These names hold a space, a single quote, $$ and a line feed. A quote would end a plain SQL
    // literal and $$ a dollar-quoted one, so the rows match only if the names reach the table
    // unaltered.
    const QStringList files{"/etc/a b", "/etc/it's $$ here", "/etc/line\nfeed"};
    restoreCommand(restoreParams({"1", "2", "3"}, files));
    // Priority counts up from 0 along the chain: records 1, 2 and 3 get 0, 1 and 2.
    EXPECT_EQ(rows(QStringLiteral("SELECT task_type, priority FROM task_queue ORDER BY task_id")),
              (QStringList{"8|0", "8|1", "8|2"}));
    // Three records times three files make nine rows. The record is the outer loop because the
    // rows, ordered by their own id, must come task by task, with the files of each in the order
    // sent.
    QStringList expected;
    for (int repositoryId = 1; repositoryId <= 3; ++repositoryId)
        for (const QString& file : files)
            expected << QStringLiteral("%1|%2").arg(repositoryId).arg(file);
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT t.repository_id, g.filename FROM granular_restore_list g JOIN task_queue t "
                  "ON t.task_id = g.task ORDER BY g.id")),
              expected);
}

// rule and strategy of the record -> the owner columns of its restore task
struct OwnerCase
{
    const char* name;
    // Rule and strategy are pasted into the UPDATE as SQL text, so they must be valid literals; 0
    // stands for no owner.
    const char* rule;
    const char* strategy;
    const char* expected; // rule|strategy
};

// The rule is tried first: 7 with policy 1 gives 7|NULL, so the two columns are not filled
// together. Rule 8 gives way to policy 1, which yields NULL|1.
const OwnerCase ownerCases[] = {
    {"rule and policy valid: the rule only", "7", "1", "7|NULL"},
    {"rule deleted: the policy", "8", "1", "NULL|1"},
    {"policy without rules left: neither", "0", "2", "NULL|NULL"},
    {"no owner", "0", "0", "NULL|NULL"},
};

TEST_F(RestoreTasks, TheTaskNamesTheRuleOrElseThePolicyThatStillExists)
{
    for (const OwnerCase& c : ownerCases) {
        SCOPED_TRACE(c.name);
        // The queue is emptied for each case, since the expected list has one row and a task left
        // by the case before would make it two.
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM task_queue")));
        ASSERT_TRUE(exec(QStringLiteral("UPDATE repository SET rule = %1, strategy = %2 WHERE record_id = 1")
                             .arg(QString::fromUtf8(c.rule), QString::fromUtf8(c.strategy))));
        restoreCommand(restoreParams({"1"}));
        EXPECT_EQ(rows(QStringLiteral("SELECT rule, strategy FROM task_queue")),
                  QStringList{QString::fromUtf8(c.expected)});
    }
}

TEST_F(RestoreTasks, ACycleOfReferencesIsReportedAndNothingIsQueued)
{
    // Record 6 is added pointing at 5, then 5 is turned to point at 6. A walk without a guard
    // would go 6, 5, 6 and so on without end.
    addRecord(5, 1, 0);
    addRecord(6, 1, 5);
    ASSERT_TRUE(exec(QStringLiteral("UPDATE repository SET reference_record = 6 WHERE record_id = 5")));
    EXPECT_EQ(thrownText<Critical>([] { buildRestoreChain(6); }),
              QStringLiteral("The backup records 5, 6 refer to one another in a cycle"));
    // The command is entered from the other record of the loop, so the guard must work whichever
    // of the two comes first.
    EXPECT_THROW(run(KSDbEnum::BuildRestoreChain, {5}), Critical);
    EXPECT_TRUE(tasks().isEmpty());
}

TEST_F(RestoreTasks, AFailureAtTheSecondTaskLeavesNoTaskOfThatRestore)
{
    // No record 999 exists, and it stands second, after a good one. The task for record 1 would
    // remain if the tasks were not written in a single transaction.
    const QString text = thrownText<DBException>([] { restoreBackup(restoreParams({"1", "999", "3"})); });
    EXPECT_TRUE(text.contains(QStringLiteral("Incorrect data size in SQL request!"))) << text.toStdString();
    EXPECT_TRUE(tasks().isEmpty());
    EXPECT_TRUE(rows(QStringLiteral("SELECT task FROM common_modules_restore_task_extentions")).isEmpty());
    EXPECT_TRUE(transactionReleased());
    // The session goes on: the next restore is written whole.
    restoreBackup(restoreParams({"1", "2"}));
    // The count is exactly two, so nothing from the failed attempt turns up late.
    EXPECT_EQ(tasks().size(), 2);
}

TEST_F(RestoreTasks, BrokenParameterListsAreRefusedBeforeAnythingIsWritten)
{
    struct Case
    {
        const char* name;
        QVariantList params;
        QString message;
    };
    // Position 10 holds the common-module values. Emptying it keeps the length of the outer list,
    // so the refusal comes from the content and not from a missing element.
    QVariantList noCommon = restoreParams({"1"});
    noCommon[10] = QVariantList{};
    const Case cases[] = {
        {"names without values", restoreParams({"1"}, {}, {"overwrite"}, {}),
         QStringLiteral("Something is wrong with restore parameters.")},
        {"lengths differ", restoreParams({"1"}, {}, {"overwrite", "target_path"}, {"true"}),
         QStringLiteral("Something is wrong with restore parameters.")},
        {"no common-module values", noCommon,
         QStringLiteral("Restore parameters contain no common modules extentions")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(thrownText<Critical>([&] { restoreBackup(c.params); }), c.message);
    }
    // Position 1 is the client's HWID. The check throws an Assert that can be caught, so the test
    // goes on after it.
    QVariantList noPath = restoreParams({"1"});
    noPath[1] = QString();
    EXPECT_TRUE(
        thrownText<Assert>([&] { restoreBackup(noPath); }).contains(QStringLiteral("!HWID.isEmpty()")));
    // The client is looked up by the name at position 0. The quote in it must not break the
    // statement: the error has to be the one for a lookup without a row, as with record 999, and
    // not a syntax error.
    QVariantList unknownClient = restoreParams({"1"});
    unknownClient[0] = QStringLiteral("it's-unknown");
    EXPECT_TRUE(thrownText<DBException>([&] {
                    restoreBackup(unknownClient);
                }).contains(QStringLiteral("Incorrect data size in SQL request!")));
    EXPECT_TRUE(tasks().isEmpty());
}

TEST_F(RestoreTasks, ModuleRestoreValuesGoToTheModuleRowAndNeverToTheLog)
{
    // The value holds a quote, which may be doubled in a logged statement. The log is therefore
    // searched for the part before it, which would match either way.
    const QString secret = QStringLiteral("s3cr3t-it's");
    {
        ksmtest::LogCapture capture;
        restoreCommand(restoreParams({"1", "2"}, {}, {"overwrite", "target_path"}, {"true", secret}));
        for (const QString& line : ksmtest::LogCapture::lines())
            EXPECT_FALSE(line.contains(QStringLiteral("s3cr3t"))) << line.toStdString();
    }
    EXPECT_EQ(
        rows(QStringLiteral("SELECT t.repository_id, e.overwrite, e.target_path FROM "
                            "filesystem_restore_task_extentions e JOIN task_queue t ON t.task_id = e.task "
                            "ORDER BY e.task")),
        (QStringList{"1|true|" + secret, "2|true|" + secret}));

    // A value the column refuses fails without showing it.
    const QString text =
        thrownText<DBException>([&] { restoreBackup(restoreParams({"1"}, {}, {"overwrite"}, {"s3cr3t"})); });
    EXPECT_TRUE(text.contains(QStringLiteral("filesystem_restore_task_extentions"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("s3cr3t"))) << text.toStdString();
}

TEST_F(RestoreTasks, AnUnknownModuleParameterNameIsRefusedWithBothLists)
{
    // One name with one value passes the length check, so it is the name itself that is refused.
    // The message shows the name sent and the two the table knows, overwrite and target_path.
    const QString text =
        thrownText<Critical>([] { restoreBackup(restoreParams({"1"}, {}, {"password"}, {"x"})); });
    EXPECT_EQ(text, QStringLiteral(
                        "Restore parameter has incorrect name for current module.\nRestore params names "
                        "from server: \npassword. \nRestore params from DB : \noverwrite\ntarget_path."));
    EXPECT_TRUE(tasks().isEmpty());
}

} // namespace
