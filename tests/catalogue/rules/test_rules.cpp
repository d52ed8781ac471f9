// Schedule rules: the 43 values round-tripped with both extension rows, one transaction per
// write, validation before anything is written, the audit lines, and deletion refused while a
// task of the rule is live.
#include "exceptions.h"
#include "qt_print.h"
#include "rule_fixture.h"
#include "ruledatamanagement.h"
#include "tasks.h"

using namespace KSGUI;
using namespace ruletest;

namespace {

// Adds two probes to the shared rule fixture: one reads the audit lines, the other tells whether a
// refused create left a trace. The cases read whole tables without a filter, so they count on
// starting with no rules, and a case that makes several in turn has to clear them itself.
class Rules : public RuleCatalogue
{
protected:
    // Joins each row as hostname|message, oldest first, so last() is the newest line and size()
    // tells how many writes were audited.
    QStringList ruleLog() const
    {
        return rows(QStringLiteral("SELECT hostname, message FROM global_schedule_log ORDER BY record_id"));
    }

    // Nothing of a rule is in the catalogue.
    static ::testing::AssertionResult nothingWritten()
    {
        // Both extension tables and the log are looked at as well as the rule table, since a
        // create that fails halfway could leave a row in just one of them. The first table with
        // rows is named in the failure.
        for (const char* table : {"global_schedule", "filesystem_rule_extentions",
                                  "common_modules_rule_extentions", "global_schedule_log"})
            if (count(QLatin1String(table)) != 0)
                return ::testing::AssertionFailure() << table << " has rows";
        return transactionReleased();
    }
};

TEST_F(Rules, TheFortyThreeValuesRoundTripWithBothExtensionRows)
{
    // The apostrophe would end an SQL literal early if the name were not escaped on its way into
    // the rule row and the audit line.
    const int id = addRule(QStringLiteral("O'Brien's nightly"));
    ASSERT_GT(id, 0);
    EXPECT_TRUE(transactionReleased());

    const QVariantList stored = run(KSDbEnum::GetRule, {id}).toList();
    ASSERT_EQ(stored.size(), 43);
    QVariantList expected = ruleValues(QStringLiteral("O'Brien's nightly"));
    // The catalogue's own texts of the periods; the schedule-free period reads back as a time.
    expected[11] = QStringLiteral("30 days");
    expected[13] = QStringLiteral("7 days");
    expected[23] = QStringLiteral("1 year");
    expected[38] = QStringLiteral("00:00:00");
    // Stops before 41 and 42, which hold the lists of the two extension rows. toString() of a list
    // with several entries gives an empty string, so comparing them here would pass whatever they
    // held.
    for (int i = 0; i < 41; ++i) {
        SCOPED_TRACE(i);
        if (i == 9 || i == 10)
            EXPECT_EQ(stored.at(i).toDateTime(), expected.at(i).toDateTime());
        else
            EXPECT_EQ(stored.at(i).toString(), expected.at(i).toString());
    }
    EXPECT_EQ(stored.at(41).toStringList(), (QStringList{"true", "*.tmp"}));
    EXPECT_EQ(stored.at(42).toStringList(), (QStringList{"true", "false", "4"}));

    // What GetRule gives is what UpdateRule takes.
    QVariantList changed = stored;
    // Changes a column of the rule row and all values of both lists, so an extension row that the
    // update misses shows up in the second GetRule.
    changed[15] = QStringLiteral("/srv");
    changed[41] = QStringList{"false", "*.bak"};
    changed[42] = QStringList{"false", "true", "8"};
    EXPECT_TRUE(run(KSDbEnum::UpdateRule, {QString::number(id), changed}).toBool());
    const QVariantList updated = run(KSDbEnum::GetRule, {id}).toList();
    EXPECT_EQ(updated.at(15).toString(), QStringLiteral("/srv"));
    EXPECT_EQ(updated.at(41).toStringList(), (QStringList{"false", "*.bak"}));
    EXPECT_EQ(updated.at(42).toStringList(), (QStringList{"false", "true", "8"}));
    // Looks at the raw columns after the update: the values went back in the form GetRule gives
    // them, and must still be stored as 1, 2 and 2. The single entry also shows that the update
    // added no second row.
    EXPECT_EQ(rows(QStringLiteral("SELECT pool_id, move_copy_pool, notify_normal FROM global_schedule")),
              QStringList{"1|2|2"});

    // One audit line, for the creation; two blanks stand before the user.
    EXPECT_EQ(ruleLog(),
              QStringList{QStringLiteral("O'Brien-pc { hw-3 }|[KSM] New rule ID: %1 was added to the global "
                                         "schedule for the client: O'Brien-pc. Rule name: O'Brien's "
                                         "nightly. Resource: /home/o'brien. Resource type: File system. "
                                         "Rule was added by user:  %2")
                              .arg(id)
                              .arg(mUser)});
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Rules, AFailingCreateLeavesNothingAndReleasesTheMutex)
{
    QVariantList values = ruleValues();
    values[42] = QVariantList(); // the common-module row cannot be written without its values
    // An empty list is still a list, so the failure expected here is a DBException from the
    // writing and not the Assert that validation throws.
    EXPECT_THROW(RuleDataManagement().create(values), DBException);
    EXPECT_TRUE(nothingWritten());

    values = ruleValues();
    values[17] = QStringLiteral("no such algorithm"); // refused by its name before the rule row
    EXPECT_TRUE(thrownText<Critical>([&] {
                    RuleDataManagement().create(values);
                }).contains(QLatin1String("\"no such algorithm\"")));
    EXPECT_TRUE(nothingWritten());

    // A good create straight after the two failures would not get through if either had kept the
    // transaction. Exactly one row in each table shows that it brought back nothing of them.
    EXPECT_GT(addRule(), 0);
    EXPECT_EQ(count(QStringLiteral("global_schedule")), 1);
    EXPECT_EQ(count(QStringLiteral("filesystem_rule_extentions")), 1);
    EXPECT_EQ(count(QStringLiteral("common_modules_rule_extentions")), 1);
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Rules, ValidationRefusesBeforeAnythingIsWritten)
{
    // Each case puts one value into an otherwise valid list. With 0 at position 6, for instance,
    // the error has to begin with the quoted name "dom", while 0 at position 3 or 4 is accepted.
    // For position 38 a bare 90 and 01:30 are refused, but 90 min and 01:30:00 pass.
    const struct
    {
        const char* name;
        int position; // -1: the whole list is replaced by one value short
        QVariant value;
        const char* refusal; // empty: accepted
    } cases[] = {
        {"dom 0", 6, 0, "\"dom\""},
        {"mon 0", 7, 0, "\"mon\""},
        {"priority 0", 37, 0, "\"priority\""},
        {"status 0 as a double", 18, 0.0, "\"status\""},
        {"client 0", 1, 0, "\"client_id\""},
        {"minute, hour, day of week 0", 4, 0, ""},
        {"storage capacity 0", 3, 0, ""},
        {"periodic bare number", 38, QStringLiteral("90"), "\"periodic_launch\""},
        {"periodic one colon", 38, QStringLiteral("01:30"), "\"periodic_launch\""},
        {"periodic minutes", 38, QStringLiteral("90 min"), ""},
        {"periodic two colons", 38, QStringLiteral("01:30:00"), ""},
        {"empty resource", 15, QString(), "\"resource\""},
        {"empty group", 24, QString(), "\"notify_normal\""},
        {"empty pool", 2, QString(), "\"pool_id\""},
        {"empty retention", 11, QString(), "\"storage_duration\""},
        {"empty name", 0, QString(), ""},
        {"empty copy addresses", 35, QString(), ""},
        {"empty script", 26, QString(), ""},
        {"validity in UTC", 9, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC),
         "\"validity_start_period\""},
        {"validity not a date", 10, QStringLiteral("soon"), "\"validity_end_period\""},
        {"flag as a word", 12, QStringLiteral("yes"), "\"verify_flag at position 12 is not a boolean\""},
        {"number as a word", 37, QStringLiteral("high"), "\"priority at position 37 is not a number\""},
        {"text as a list", 15, QVariantList{1}, "\"resource at position 15 is not a text\""},
        {"module values not a list", 41, QStringLiteral("x"),
         "\"module values at position 41 is not a list\""},
        {"one value short", -1, QVariant(), "\"43 rule values expected, got 42\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantList values = ruleValues();
        // Taking out position 40 leaves 42 values and moves both lists down to 40 and 41. The
        // message about the size is still expected, so the size has to be checked before the type
        // of those values.
        if (c.position < 0)
            values.removeAt(40);
        else
            values[c.position] = c.value;
        if (*c.refusal) {
            const QString text = thrownText<Assert>([&] { RuleDataManagement().create(values); });
            EXPECT_TRUE(text.startsWith(QStringLiteral("ASSERT failure in : ") + QLatin1String(c.refusal)))
                << text.toStdString();
            EXPECT_TRUE(nothingWritten());
        } else {
            EXPECT_GT(RuleDataManagement().create(values), 0);
            // An accepted case has written a rule, which would trip nothingWritten() in the next
            // refused one. The extension tables are not named here although nothingWritten()
            // checks them, so deleting the rule row has to take its extension rows along.
            ASSERT_TRUE(exec(QStringLiteral("DELETE FROM global_schedule; DELETE FROM global_schedule_log")));
        }
    }
    // An update is checked the same way and changes nothing.
    const int id = addRule();
    QVariantList values = ruleValues();
    values[6] = 0;
    EXPECT_THROW(RuleDataManagement().update(QString::number(id), values), Assert);
    EXPECT_EQ(scalar(QStringLiteral("SELECT dom FROM global_schedule")).toInt(), 999);
    EXPECT_TRUE(transactionReleased());
}

TEST_F(Rules, DeletionIsRefusedWhileATaskOfTheRuleIsLive)
{
    // Every round queues two tasks for a new rule, the second with the final status 5, so only the
    // status under test decides. With status 5 both are final and the rule goes; with 0 the first
    // is live and the rule stays.
    for (uint status = 0; status < 16; ++status) {
        SCOPED_TRACE(status);
        const int id = addRule();
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO task_queue (task_type, status, client, rule) VALUES (1, "
                                        "%1, 3, %2), (1, 5, 3, %2)")
                             .arg(status)
                             .arg(id)));
        const bool final = status == 5 || status == 6 || status == 8 || status == 14 || status == 15;
        EXPECT_EQ(isFinalTaskStatus(status), final);
        if (final) {
            run(KSDbEnum::RemoveRule, {id, false});
            EXPECT_EQ(count(QStringLiteral("global_schedule")), 0);
            EXPECT_EQ(ruleLog().last(),
                      QStringLiteral(
                          "O'Brien-pc { hw-3 }|[KSM] Delete rule from the global schedule for the client: "
                          "O'Brien-pc Rule ID: %1. Rule name: nightly. Resource: /home/o'brien. Resource "
                          "type: File system. Rule was deleted by user:  %2")
                          .arg(id)
                          .arg(mUser));
        } else {
            EXPECT_EQ(thrownText<DBException>([&] {
                          run(KSDbEnum::RemoveRule, {id, false});
                      }),
                      QStringLiteral("Can't delete rule = %1 with live tasks in the task queue").arg(id));
            EXPECT_EQ(count(QStringLiteral("global_schedule")), 1);
            EXPECT_EQ(ruleLog().size(), 1); // the creation's only
        }
        EXPECT_TRUE(transactionReleased());
        // After a refusal the rule and its tasks are still there; the next round expects to find
        // one rule or none, and one audit line, so everything is cleared.
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM task_queue; DELETE FROM global_schedule; "
                                        "DELETE FROM global_schedule_log")));
    }
}

TEST_F(Rules, TheBackupsOfADeletedRuleAreQueuedForDeletionOrDetached)
{
    const int kept = addRule(QStringLiteral("kept"));
    const int dropped = addRule(QStringLiteral("dropped"));
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO repository (record_id, client_hostname, client_hwid, rule, "
                            "resource_type) VALUES (1, 'O''Brien-pc', 'hw-3', %1, 1), (2, 'O''Brien-pc', "
                            "'hw-3', %2, 1), (3, 'O''Brien-pc', 'hw-3', %2, 1)")
                 .arg(kept)
                 .arg(dropped)));
    run(KSDbEnum::RemoveRule, {kept, false});
    EXPECT_EQ(rows(QStringLiteral("SELECT record_id, rule FROM repository WHERE record_id = 1")),
              QStringList{"1|0"});
    EXPECT_EQ(count(QStringLiteral("task_queue")), 0);

    // With true each backup of the rule gets a task of type 6, here for 2 and 3. The id is given
    // as text, which is accepted as long as it is a number.
    run(KSDbEnum::RemoveRule, {QString::number(dropped), true});
    EXPECT_EQ(
        rows(QStringLiteral("SELECT repository_id FROM task_queue WHERE task_type = 6 ORDER BY task_id")),
        (QStringList{"2", "3"}));
    EXPECT_EQ(count(QStringLiteral("global_schedule")), 0);

    // No rule is left by now, so 77 matches nothing and the removal has to fail rather than pass
    // silently.
    EXPECT_TRUE(thrownText<DBException>([] {
                    run(KSDbEnum::RemoveRule, {77, true});
                }).startsWith(QStringLiteral("Incorrect data size in SQL request!")));
    EXPECT_TRUE(thrownText<Critical>([] {
                    run(KSDbEnum::RemoveRule, {QStringLiteral("1 OR 1=1"), true});
                }).contains(QStringLiteral("[RemoveRule]: the id at position 0 is not a number")));
    EXPECT_TRUE(transactionReleased());
}

} // namespace

namespace {

// The audit line is filled in one pass: a name holding a placeholder of its own keeps it, and
// the acting user lands only at the end of the line.
TEST_F(Rules, AuditLinesKeepPlaceholdersInNames)
{
    const QString user = scalar(QStringLiteral("SELECT user")).toString();
    // If the values were put in by chained arg() calls, a name of %1 would be taken for the next
    // free placeholder and replaced by the value that follows it.
    for (const QString& name : {QStringLiteral("%1"), QStringLiteral("50% %2 %6"), QStringLiteral("%0 x %99"),
                                QStringLiteral("it's %1%2")}) {
        SCOPED_TRACE(name.toStdString());
        exec(QStringLiteral("DELETE FROM global_schedule_log"));
        const int id = addRule(name);
        ASSERT_GT(id, 0);
        run(KSDbEnum::RemoveRule, {id, false});
        const QStringList log = ruleLog();
        ASSERT_EQ(log.size(), 2);
        for (const QString& line : log) {
            EXPECT_TRUE(line.contains(QStringLiteral("Rule name: ") + name +
                                      QStringLiteral(". Resource: /home/o'brien.")))
                << line.toStdString();
            EXPECT_TRUE(line.endsWith(QStringLiteral("by user:  ") + user)) << line.toStdString();
        }
    }
}

} // namespace
