// Group rules in the substitute server's catalogue, logged in through the server: renaming every
// member, deletion refused by a live task of any member, and running every member with one
// request each, where a member the server refuses is named and the others still run. The
// server's catalogue is shared by the whole run, so every row here is named with the process id.
#include "authorizer.h"
#include "exceptions.h"
#include "notifier.h"
#include "qt_print.h"
#include "rule_fixture.h"
#include "sim_server_fixture.h"
#include "sqlbuilders.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace KSGUI;
using namespace ksmtest;

namespace {

const QString SEP = QStringLiteral(":PWD_SEPARATE:");
const QString host = QStringLiteral("127.0.0.1");
const QString password = QStringLiteral("Group-rules-pass1");
const QString execWire = QStringLiteral("EXEC GLOBAL SCHEDULE:");

QString pid()
{
    return QString::number(QCoreApplication::applicationPid());
}

// The catalogue user of this process, whose login the server points at its own catalogue.
QString processUser()
{
    return serverCatalogueUser(QStringLiteral("grouprules"), password);
}

// The valid rule of the rule tests, with pools the server's catalogue has.
struct RuleValues : ruletest::RuleCatalogue
{
    static QVariantList of(const QString& name)
    {
        QVariantList v = ruleValues(name);
        v[22] = QStringLiteral("Default pool");
        return v;
    }
};

class GroupRulesOnServer : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { initSettingsOnce(); }

    void SetUp() override
    {
        KSM_REQUIRE_FIXTURE(useSimServer() && catalogueAvailable(), "sim_server",
                            "the substitute server or the catalogue is not running");
        Authorizer::getInstance()->auth({host, processUser(), password});
        ASSERT_TRUE(Authorizer::getInstance()->getAuth().auth_ok);

        static int groupsMade = 0;
        mTag = QStringLiteral("%1-%2").arg(pid()).arg(++groupsMade);
        mGroup =
            scalar(
                QStringLiteral("INSERT INTO client_groups (name) VALUES ('rules %1') RETURNING id").arg(mTag))
                .toInt();
        ASSERT_GT(mGroup, 0);
        for (const char* client : {"a", "b", "c"})
            ASSERT_GT(addClient(QLatin1String(client)), 0);
        mName = QStringLiteral("[Group Rule][%1]nightly %2").arg(mGroup).arg(mTag);
        ASSERT_EQ(run(KSDbEnum::AddGroupRule, {mGroup, RuleValues::of(mName)}), QVariant(1));
        mMembers = members(mName);
        ASSERT_EQ(mMembers.size(), 3);
    }

    void TearDown() override
    {
        Authorizer::getInstance()->logOut();
        // The alive timeout of the login is fetched on a thread of its own: the next login waits for its end.
        ASSERT_TRUE(
            QTest::qWaitFor([] { return Authorizer::getInstance()->serverDataThread() == nullptr; }, 120000));
    }

    int addClient(const QString& suffix) const
    {
        return scalar(QStringLiteral(
                          "INSERT INTO clients (hostname, hwid, group_id) VALUES ('%1-%2', 'hw-%1-%2', %3) "
                          "RETURNING client_id")
                          .arg(mTag, suffix)
                          .arg(mGroup))
            .toInt();
    }

    // Member ids in catalogue order, as the group rule operations read them.
    static QStringList members(const QString& name)
    {
        return rows(QStringLiteral("SELECT id FROM global_schedule WHERE name = '%1'").arg(sqlEscaped(name)));
    }

    // The run requests of these members, in the order they were sent.
    QStringList runRequests() const
    {
        QStringList sent;
        for (const QString& line : requestLogLines())
            for (const QString& id : mMembers)
                if (line == execWire + processUser() + SEP + QStringLiteral("******") + SEP + id)
                    sent << id;
        return sent;
    }

    QStringList queuedRuns() const
    {
        return rows(
            QStringLiteral("SELECT t.rule FROM task_queue t JOIN global_schedule g ON g.id = t.rule AND "
                           "g.client_id = t.client WHERE t.task_type = 1 AND t.status = 1 AND t.rule IN (%1) "
                           "ORDER BY t.rule")
                .arg(mMembers.join(QStringLiteral(", "))));
    }

    QString mTag;
    int mGroup = 0;
    QString mName;
    QStringList mMembers;
};

TEST_F(GroupRulesOnServer, RenameReachesEveryMemberButNoLaterClient)
{
    ASSERT_GT(addClient(QStringLiteral("late")), 0);
    QVariantList values = RuleValues::of(QStringLiteral("[Group Rule][%1]renamed %2").arg(mGroup).arg(mTag));
    values[15] = QStringLiteral("/srv");
    // The client sent is that of the member named, as the page sends it.
    values[1] =
        scalar(QStringLiteral("SELECT client_id FROM global_schedule WHERE id = %1").arg(mMembers.at(1)));
    EXPECT_TRUE(run(KSDbEnum::UpdateGroupRule, {mMembers.at(1).toUInt(), values}).toBool());
    EXPECT_EQ(members(mName), QStringList());
    const QString renamed = values.at(0).toString();
    EXPECT_EQ(rows(QStringLiteral("SELECT id, resource FROM global_schedule WHERE name = '%1' ORDER BY id")
                       .arg(sqlEscaped(renamed))),
              (QStringList{mMembers.at(0) + "|/srv", mMembers.at(1) + "|/srv", mMembers.at(2) + "|/srv"}));
    // Every member keeps its own client.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(DISTINCT client_id) FROM global_schedule WHERE name = '%1'")
                         .arg(sqlEscaped(renamed)))
                  .toInt(),
              3);
}

TEST_F(GroupRulesOnServer, ALiveTaskOfAnyMemberRefusesTheWholeDeletion)
{
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO task_queue (task_type, status, rule) VALUES (1, 4, %1)")
                         .arg(mMembers.at(1))));
    EXPECT_EQ(thrownText<DBException>([&] {
                  run(KSDbEnum::DeleteGroupRule, {mMembers.at(0).toUInt(), false});
              }),
              QStringLiteral("Can't delete rule = %1 with live tasks in the task queue").arg(mMembers.at(1)));
    EXPECT_EQ(members(mName), mMembers);
    EXPECT_TRUE(transactionReleased());

    ASSERT_TRUE(exec(QStringLiteral("UPDATE task_queue SET status = 5 WHERE rule = %1").arg(mMembers.at(1))));
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO repository (client_hostname, client_hwid, rule, resource_type, "
                            "resource) VALUES ('%1-c', 'hw-%1-c', %2, 1, '/home')")
                 .arg(mTag, mMembers.at(2))));
    EXPECT_TRUE(run(KSDbEnum::DeleteGroupRule, {mMembers.at(0).toUInt(), false}).toBool());
    EXPECT_EQ(members(mName), QStringList());
    // The backups stay, without their rule.
    EXPECT_EQ(rows(QStringLiteral("SELECT rule FROM repository WHERE client_hwid = 'hw-%1-c'").arg(mTag)),
              QStringList{"0"});
    EXPECT_TRUE(transactionReleased());
}

TEST_F(GroupRulesOnServer, EveryMemberRunsWithOneRequestInCatalogueOrder)
{
    EXPECT_TRUE(run(KSDbEnum::ExecuteGroupRule, {mMembers.at(2).toUInt()}).toBool());
    EXPECT_EQ(runRequests(), mMembers);
    // The server queued a backup task of each member's client.
    EXPECT_EQ(queuedRuns().size(), 3);
}

// Last of the run requests of this process: its scripted refusal matches by prefix.
TEST_F(GroupRulesOnServer, ARefusedMemberIsNamedAndTheOthersStillRun)
{
    const QString refused = mMembers.at(1);
    addScriptedReply(execWire + processUser() + SEP + password + SEP + refused,
                     QStringLiteral("WRONG ARGUMENTS"));
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    const QString text =
        thrownText<Warning>([&] { run(KSDbEnum::ExecuteGroupRule, {mMembers.at(0).toUInt()}); });
    EXPECT_EQ(text, QStringLiteral("The server did not run these rules of the group rule: %1").arg(refused));
    EXPECT_EQ(runRequests(), mMembers);
    QStringList ran = mMembers;
    ran.removeOne(refused);
    EXPECT_EQ(queuedRuns(), ran);
    // The server channel showed the refusal itself.
    EXPECT_EQ(warnings.size(), 1);
}

} // namespace
