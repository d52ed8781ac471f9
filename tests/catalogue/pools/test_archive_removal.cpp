// Removal of backup records: the deletion tasks and audit lines queued per record, the bulk forms
// by rule, policy, policy rule and client, the owner check and reset, and the dependency search.
#include "archiveremover.h"
#include "catalogue_helpers.h"
#include "catalogue_session.h"
#include "exceptions.h"
#include "qt_print.h"

using namespace KSGUI;
using namespace ksmtest;

namespace {

// Records 1 and 2 belong to rule 7, record 3 to rule 8, and 4 to 7 to policy 1; policy 2 owns
// none. Policy rule 1 covers '/home' of client 3, which is records 4 and 7: record 5 differs in
// the resource and 6 in the client. Record 7 has no pool. The tests spell out these numbers, so a
// changed record means changed expectations.
const char* const ownersSql[] = {
    "INSERT INTO clients (client_id, hostname, hwid) VALUES (3, 'O''Brien-pc', 'hw-3'), (4, 'db', 'hw-4')",
    "INSERT INTO pool_list (id, pool_name) VALUES (2, 'second')",
    "INSERT INTO backup_strategies (strategy_id, name) VALUES (1, 'weekly'), (2, 'monthly')",
    "INSERT INTO strategy_rules (id, strategy_id, client_id, resource_type, resource) VALUES (1, 1, 3, 1, "
    "'/home')",
    // record: host, hwid, rule, policy, resource type, resource, backup type, crypto, pool
    "INSERT INTO repository (record_id, client_hostname, client_hwid, rule, strategy, resource_type, "
    "resource, "
    "backup_type, crypto, pool) VALUES "
    "(1, 'O''Brien-pc', 'hw-3', 7, NULL, 1, '/etc', 1, 1, 1), "
    "(2, 'O''Brien-pc', 'hw-3', 7, NULL, 1, '/etc', 2, 1, 2), "
    "(3, 'db', 'hw-4', 8, NULL, 2, 'main', 1, 2, 1), "
    "(4, 'O''Brien-pc', 'hw-3', NULL, 1, 1, '/home', 1, 1, 2), "
    "(5, 'O''Brien-pc', 'hw-3', NULL, 1, 1, '/srv', 1, 1, 2), "
    "(6, 'db', 'hw-4', NULL, 1, 1, '/home', 1, 1, 2), "
    "(7, 'O''Brien-pc', 'hw-3', NULL, 1, 1, '/home', 2, 1, NULL)",
};

class ArchiveRemoval : public ksmtest::CatalogueSessionTest
{
protected:
    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        if (HasFatalFailure())
            return;
        // The audit lines are expected to carry this host name, so it is fixed here.
        KSGUI::SessionState::instance().authRef().host = QStringLiteral("backup.example");
        for (const char* statement : ownersSql)
            ASSERT_TRUE(exec(QString::fromUtf8(statement)));
        // The audit text ends with the database user, which depends on where the tests run, so it
        // is asked for instead of written down.
        mUser = scalar(QStringLiteral("SELECT user")).toString();
    }

    // Ordered by task id, so the lines come in the order the tasks were created.
    static QStringList tasks()
    {
        return rows(QStringLiteral("SELECT client, task_type, resource_type, resource, backup_type, crypto, "
                                   "repository_id, pool FROM task_queue ORDER BY task_id"));
    }

    QStringList audit() const
    {
        return rows(QStringLiteral("SELECT hostname, message FROM task_log ORDER BY record_id"));
    }

    // Builds the line as rows prints it, with the host name and the message joined by a bar.
    QString auditLine(int record) const
    {
        return QStringLiteral(
                   "backup.example|[KSM] Create task to delete record ID: %1 from repository by user: %2")
            .arg(record)
            .arg(mUser);
    }

    QString mUser;
};

TEST_F(ArchiveRemoval, OneRecordQueuesItsDeletionTaskWithTheAuditLine)
{
    run(KSDbEnum::RemoveArchiveByRecordId, {2});
    run(KSDbEnum::RemoveArchiveByRecordId, {7}); // a record without a pool
    EXPECT_EQ(tasks(),
              (QStringList{QStringLiteral("1|6|1|/etc|2|1|2|2"), QStringLiteral("1|6|1|/home|2|1|7|NULL")}));
    EXPECT_EQ(audit(), (QStringList{auditLine(2), auditLine(7)}));
    EXPECT_TRUE(transactionReleased());
}

TEST_F(ArchiveRemoval, AMissingRecordQueuesNothing)
{
    // A missing record ends in an exception before a task or an audit line is left behind.
    EXPECT_EQ(thrownText<DBException>([] { run(KSDbEnum::RemoveArchiveByRecordId, {99}); }),
              QStringLiteral("SELECT FROM repository"));
    EXPECT_TRUE(tasks().isEmpty());
    EXPECT_TRUE(audit().isEmpty());
    EXPECT_TRUE(transactionReleased());
    // A text that is not a plain number is refused while the arguments are checked, with a message
    // that names the command.
    EXPECT_TRUE(thrownText<Critical>([] {
                    run(KSDbEnum::RemoveArchiveByRecordId, {QStringLiteral("2; --")});
                }).startsWith(QStringLiteral("Command 0 [RemoveArchiveByRecordId]")));
}

TEST_F(ArchiveRemoval, BulkFormsQueueOneTaskPerRecordOfTheOwner)
{
    // Each case holds a call and the records it should queue, in the expected order. Some forms
    // are commands and others plain functions, so the call is wrapped in a std::function.
    const struct
    {
        const char* owner;
        std::function<void()> remove;
        QStringList repositoryIds;
    } cases[] = {
        {"rule 7", [] { run(KSDbEnum::RemoveArchivesByGlobalRuleId, {7}); }, {"1", "2"}},
        {"rule without records", [] { run(KSDbEnum::RemoveArchivesByGlobalRuleId, {9}); }, {}},
        {"policy 1", [] { run(KSDbEnum::RemoveArchivesByPolicyId, {1}); }, {"4", "5", "6", "7"}},
        {"policy rule 1", [] { removeArchivesByPolicyRuleId(1); }, {"4", "7"}},
        {"unknown policy rule", [] { removeArchivesByPolicyRuleId(5); }, {}},
        {"client with a quote in its name",
         [] {
             run(KSDbEnum::RemoveArchivesByClientId, {QStringLiteral("O'Brien-pc"), QStringLiteral("hw-3")});
         },
         {"1", "2", "4", "5", "7"}},
        {"client by another host name",
         [] {
             // The hardware id belongs to client 'db', but the host name has to match as well. The
             // quotes are part of the name searched for, so nothing is found.
             run(KSDbEnum::RemoveArchivesByClientId,
                 {QStringLiteral("db' OR '1'='1"), QStringLiteral("hw-4")});
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        // The cases share one catalogue, so the previous case's tasks and audit lines are cleared.
        // The records stay, because removal just queues tasks; that is how record 4 can turn up
        // for the policy, the policy rule and the client.
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM task_queue; DELETE FROM task_log")));
        c.remove();
        QStringList ids;
        QStringList lines;
        for (const QString& id : c.repositoryIds) {
            ids << id;
            lines << auditLine(id.toInt());
        }
        EXPECT_EQ(
            rows(QStringLiteral("SELECT repository_id FROM task_queue WHERE task_type = 6 AND client = 1 "
                                "ORDER BY task_id")),
            ids);
        // One audit line per task in the same order, and none when the owner has no records.
        EXPECT_EQ(audit(), lines);
        EXPECT_TRUE(transactionReleased());
    }
}

TEST_F(ArchiveRemoval, OwnerCheck)
{
    // The answer is true as soon as one id in the list owns a record: "9" and "8" give true
    // because of record 3 of rule 8. Policy 2 exists without records and policy rule 3 does not
    // exist; both give false. Clients are looked up by hardware id.
    const struct
    {
        ArchiveType type;
        QVariant values;
        bool expected;
    } cases[] = {
        {RuleArchive, QStringLiteral("7"), true}, // a single text is a one-element list
        {RuleArchive, QStringList{"9", "9"}, false},   {RuleArchive, QStringList{"9", "8"}, true},
        {PolicyArchive, QStringList{"2"}, false},      {PolicyArchive, QStringList{"1"}, true},
        {PolicyRuleArchive, QStringList{"1"}, true},   {PolicyRuleArchive, QStringList{"3"}, false},
        {ClientArchive, QStringLiteral("hw-4"), true}, {ClientArchive, QStringList{"hw-9' OR '1'='1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.toStringList().join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(run(KSDbEnum::CheckArchivesBeforeRemoving, {unsigned(c.type), c.values}).toBool(),
                  c.expected);
    }
    // One malformed entry refuses the whole list, although the "7" before it is valid.
    EXPECT_TRUE(thrownText<Critical>([] {
                    run(KSDbEnum::CheckArchivesBeforeRemoving, {0u, QStringList{"7", "7' OR 'x'='x"}});
                }).startsWith(QStringLiteral("Command 4 [CheckArchivesBeforeRemoving]")));
}

TEST_F(ArchiveRemoval, ResetLeavesTheRecordsOfARuleOrPolicyWithoutOwner)
{
    // The first two calls account for the whole result. Rule 7 turns into 0 in records 1 and 2,
    // and policy 1 into 0 in records 4 to 7. Columns that were NULL stay NULL, and record 3 keeps
    // rule 8.
    resetArchive(RuleArchive, 7);
    resetArchive(PolicyArchive, 1);
    resetArchive(PolicyRuleArchive, 1);
    resetArchive(ClientArchive, 3);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT record_id, rule, strategy FROM repository ORDER BY record_id")),
        (QStringList{"1|0|NULL", "2|0|NULL", "3|8|NULL", "4|NULL|0", "5|NULL|0", "6|NULL|0", "7|NULL|0"}));
}

TEST_F(ArchiveRemoval, DependencySearch)
{
    // 1 <- 2, 1 <- 3 <- 4 <- 5 and 6 alone.
    ASSERT_TRUE(exec(
        QStringLiteral("UPDATE repository SET reference_record = CASE record_id WHEN 2 THEN 1 "
                       "WHEN 3 THEN 1 WHEN 4 THEN 3 WHEN 5 THEN 4 END WHERE record_id IN (2, 3, 4, 5)")));
    // Runs the command and sorts the ids, so the expectations do not depend on the order in which
    // the search finds them.
    const auto chain = [](const QStringList& ids) {
        QList<int> result;
        for (const QVariant& id : run(KSDbEnum::BuildArchiveDependencyChain, {ids}).toList())
            result << id.toInt();
        std::sort(result.begin(), result.end());
        return result;
    };
    // The search runs from a record to those that refer to it, directly or through others, and
    // includes the start itself.
    EXPECT_EQ(chain({"1"}), (QList<int>{1, 2, 3, 4, 5}));
    // Records 3 and 1, which 4 builds on, are not part of the result.
    EXPECT_EQ(chain({"4"}), (QList<int>{4, 5}));
    EXPECT_EQ(chain({"6", "2"}), (QList<int>{2, 6}));
    // An unknown id is passed over as long as another one in the list exists. The next check shows
    // that a list of unknown ids alone is an error.
    EXPECT_EQ(chain({"6", "99"}), (QList<int>{6}));
    EXPECT_EQ(
        thrownText<DBException>([] {
            // Just the first line of the message is compared, since more text may follow it.
            buildArchiveDependencyChain({"98", "99"});
        })
            .section(QLatin1Char('\n'), 0, 0)
            .trimmed(),
        QStringLiteral("Incorrect data size in SQL request! Search of archive dependencies ends with error"));
    EXPECT_TRUE(thrownText<Critical>([] {
                    run(KSDbEnum::BuildArchiveDependencyChain, {QStringList{"1", "1)--"}});
                }).startsWith(QStringLiteral("Command 5 [BuildArchiveDependencyChain]")));

    // 3 now refers to 5, closing the circle 3 <- 4 <- 5 <- 3: a search entering it ends and names it.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE repository SET reference_record = 5 WHERE record_id = 3")));
    // From 4 the search reaches 5, then 3, and then 4 again. The message lists the members in
    // ascending order and not in the order they were met.
    EXPECT_EQ(thrownText<Critical>([] { buildArchiveDependencyChain({"4"}); }),
              QStringLiteral("The backup records 3, 4, 5 refer to one another in a cycle"));
    // Record 3 no longer refers to 1, so this search finds 2 and does not enter the circle.
    EXPECT_EQ(chain({"1"}), (QList<int>{1, 2}));
    // A record that refers to itself is the smallest possible circle and has to be reported in the
    // same way.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE repository SET reference_record = 6 WHERE record_id = 6")));
    EXPECT_EQ(thrownText<Critical>([] { buildArchiveDependencyChain({"6"}); }),
              QStringLiteral("The backup records 6 refer to one another in a cycle"));
}

} // namespace
