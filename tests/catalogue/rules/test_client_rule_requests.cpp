// Clients' requests for rules: the request as the editor reads it, approval and refusal of
// requests to add and to delete with their audit lines, and a refused rule removal that keeps
// its request.
#include "clientrulerequests.h"
#include "exceptions.h"
#include "qt_print.h"
#include "rule_fixture.h"

using namespace KSGUI;
using namespace ruletest;

namespace {

// The set-up leaves one pending request to add, with id 5, for client 3. Tests resolve requests
// through the commands and compare the log with lines that requestLine builds from the same texts
// as resolution, so the two helpers must be changed together.
class ClientRequests : public RuleCatalogue
{
protected:
    void SetUp() override
    {
        RuleCatalogue::SetUp();
        if (HasFatalFailure())
            return;
        // The resource /srv/o'docs differs on purpose from the one in resolution(), which shows
        // where the audit line takes its text from.
        ASSERT_TRUE(exec(QStringLiteral(
            "INSERT INTO new_rule_requests (id, client_id, rule_name, resource_type, resource, backup_type, "
            "crypto_algorithm, desired_period, desired_backup_time, desired_start_period, "
            "desired_end_period, "
            "comments, created) VALUES (5, 3, 'docs', 'File system', '/srv/o''docs', 'full', 'None', "
            "'weekly', "
            "'22:30', '2026-03-01', '2026-12-31', 'please', '2026-02-01 10:00:00')")));
    }

    // Ordering by record_id gives the lines in the order they were written, which the tests rely
    // on when they compare by position.
    QStringList ruleLog() const
    {
        return rows(QStringLiteral("SELECT hostname, message FROM global_schedule_log ORDER BY record_id"));
    }

    // The seven values are matched by position, with the outcome first. For a request to add it is
    // the id of the new rule, or 0 for declined; for a request to delete it is a bool. The other
    // six are texts for the audit line.
    static QVariantList resolution(const QVariant& outcome, const QString& name)
    {
        return {outcome,
                QStringLiteral("O'Brien-pc"),
                QStringLiteral("hw-3"),
                name,
                QStringLiteral("File system"),
                QStringLiteral("/home/o'brien"),
                QStringLiteral("2026-02-01 10:00:00")};
    }

    // The text before the bar is the hostname column, which joins client name and hwid. The verb
    // follows the kind of request and not its outcome, so a declined request to add still ends
    // with "Rule was added by user".
    QString requestLine(const QString& kind, const QString& outcome, const QString& name,
                        const QString& verb) const
    {
        // All five texts go into one arg call, so a marker such as %2 inside a value would not be
        // replaced in a later pass. The two spaces before the user are part of the expected
        // message.
        return QStringLiteral(
                   "O'Brien-pc { hw-3 }|[KSM2] Request from client to %1 was %2. Rule name: %3. Resource: "
                   "/home/o'brien. Resource type: File system. Request was created at: 2026-02-01 "
                   "10:00:00. Rule was %4 by user:  %5")
            .arg(kind, outcome, name, verb, mUser);
    }
};

TEST_F(ClientRequests, TheRequestToAddReadsAsTwelveTexts)
{
    // Values come back in normal form: 22:30 reads as 22:30:00 and the creation time as ISO text
    // with milliseconds. The stored comment "please" is not among the twelve.
    EXPECT_EQ(run(KSDbEnum::GetClientRuleToAdd, {5}).toStringList(),
              (QStringList{"O'Brien-pc", "hw-3", "docs", "File system", "/srv/o'docs", "full", "None",
                           "weekly", "22:30:00", "2026-03-01", "2026-12-31", "2026-02-01T10:00:00.000"}));
    // A request that does not exist is a database error that names the table, not an empty list.
    EXPECT_TRUE(thrownText<DBException>([] {
                    run(KSDbEnum::GetClientRuleToAdd, {6});
                }).startsWith(QStringLiteral("SELECT from new_rule_requests")));
    // Pasted into a WHERE clause, this text would match every row. It is refused with Critical, a
    // different type from the DBException for a missing id.
    EXPECT_THROW(run(KSDbEnum::GetClientRuleToAdd, {QStringLiteral("5 OR true")}), Critical);
}

TEST_F(ClientRequests, ApprovingOrDecliningARequestToAddDeletesItWithOneAuditLine)
{
    // The line is built from the values passed in, not from the stored row: the row has
    // /srv/o'docs, yet the log shows /home/o'brien.
    run(KSDbEnum::RuleAddingClientRequest, {5, resolution(57, QStringLiteral("docs"))});
    EXPECT_EQ(count(QStringLiteral("new_rule_requests")), 0);
    // A second resolution of the same request finds no row and still writes its line.
    run(KSDbEnum::RuleAddingClientRequest, {QStringLiteral("5"), resolution(0, QStringLiteral("docs"))});
    const QString kind = QStringLiteral("add new rule in the global schedule");
    EXPECT_EQ(ruleLog(),
              (QStringList{requestLine(kind, QStringLiteral("approved. Rule id: 57"), "docs", "added"),
                           requestLine(kind, QStringLiteral("declined"), "docs", "added")}));
    // Approving with 57 creates no rule. The command just writes that id to the log, so the rule
    // has to be added by a separate call.
    EXPECT_EQ(count(QStringLiteral("global_schedule")), 0);
    EXPECT_TRUE(transactionReleased());
}

TEST_F(ClientRequests, RequestsToDeleteAreDeclinedOrApprovedWithTheRule)
{
    const int first = addRule(QStringLiteral("first"));
    const int second = addRule(QStringLiteral("second"));
    const int third = addRule(QStringLiteral("third"));
    // Both tasks of the third rule have statuses, 5 and 14, that do not block its removal. The log
    // is emptied after the rules are added so that the later counts cover the resolutions alone.
    ASSERT_TRUE(
        exec(QStringLiteral("DELETE FROM global_schedule_log; INSERT INTO delete_rule_requests (rule_id) "
                            "VALUES (%1), (%2), (%3); INSERT INTO repository (record_id, client_hostname, "
                            "client_hwid, rule, resource_type) VALUES (1, 'O''Brien-pc', 'hw-3', %3, 1), "
                            "(2, 'O''Brien-pc', 'hw-3', %3, 1); INSERT INTO task_queue (task_type, status, "
                            "client, rule) VALUES (1, 5, 3, %3), (1, 14, 3, %3)")
                 .arg(first)
                 .arg(second)
                 .arg(third)));
    EXPECT_EQ(rows(QStringLiteral("SELECT id, client_id, name, status, resource_type, resource FROM "
                                  "delete_rule_requests_view ORDER BY id"))
                  .size(),
              3);
    const QString kind = QStringLiteral("delete rule from the global schedule");

    // Declined: the requests go, the rules stay.
    run(KSDbEnum::RuleRemovingClientRequest, {first, resolution(false, QStringLiteral("first"))});
    run(KSDbEnum::RuleRemovingClientRequest, {second, resolution(false, QStringLiteral("second"))});
    EXPECT_EQ(rows(QStringLiteral("SELECT rule_id FROM delete_rule_requests")),
              QStringList{QString::number(third)});
    EXPECT_EQ(count(QStringLiteral("global_schedule")), 3);
    EXPECT_EQ(ruleLog(), (QStringList{requestLine(kind, "declined", "first", "deleted"),
                                      requestLine(kind, "declined", "second", "deleted")}));

    // Approved with only ended tasks: the rule goes, its backups get deletion tasks, two lines.
    run(KSDbEnum::RuleRemovingClientRequest, {third, resolution(true, QStringLiteral("third"))});
    EXPECT_EQ(count(QStringLiteral("delete_rule_requests")), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT id FROM global_schedule ORDER BY id")),
              (QStringList{QString::number(first), QString::number(second)}));
    // Type 6 tasks are the deletion tasks, one for each backup record that named the rule, here 1
    // and 2.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT repository_id FROM task_queue WHERE task_type = 6 ORDER BY task_id")),
        (QStringList{"1", "2"}));
    const QStringList lines = ruleLog();
    // Two lines come from the refusals and two from the approval. This must be a fatal check,
    // because at(2) and at(3) below need the list to be that long.
    ASSERT_EQ(lines.size(), 4);
    // The removal writes its own [KSM] line first and the request's [KSM2] line follows, so an
    // approval leaves both in this order.
    EXPECT_TRUE(lines.at(2).contains(QStringLiteral("[KSM] Delete rule from the global schedule")));
    EXPECT_EQ(lines.at(3), requestLine(kind, "approved", "third", "deleted"));
    EXPECT_TRUE(transactionReleased());
}

TEST_F(ClientRequests, ARefusedRemovalKeepsTheRequest)
{
    const int id = addRule();
    // Status 4 counts as live, in contrast to the 5 and 14 of the test above, and a single such
    // task is enough to block the removal.
    ASSERT_TRUE(
        exec(QStringLiteral("DELETE FROM global_schedule_log; INSERT INTO delete_rule_requests (rule_id) "
                            "VALUES (%1); INSERT INTO task_queue (task_type, status, client, rule) VALUES "
                            "(1, 4, 3, %1)")
                 .arg(id)));
    EXPECT_EQ(thrownText<DBException>([&] {
                  run(KSDbEnum::RuleRemovingClientRequest, {id, resolution(true, "n")});
              }),
              QStringLiteral("Can't delete rule = %1 with live tasks in the task queue").arg(id));
    // The request must outlive the error so that it can be resolved again once the task has ended.
    // No audit line may claim an approval that did not happen.
    EXPECT_EQ(count(QStringLiteral("delete_rule_requests")), 1);
    EXPECT_EQ(count(QStringLiteral("global_schedule")), 1);
    EXPECT_TRUE(ruleLog().isEmpty());
    EXPECT_TRUE(transactionReleased());
}

} // namespace
