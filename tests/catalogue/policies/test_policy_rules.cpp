// Policy rules: the row and its two extension rows written, read and changed together in one
// transaction, the refusal of a second rule for one client, module and resource in a policy, and
// the backups of a rule found through its row and deleted through tasks.
#include "exceptions.h"
#include "policy_fixture.h"
#include "policyruledatamanagement.h"
#include "qt_print.h"

using namespace KSGUI;
using namespace policytest;

namespace {

// Sets up two policies so that the same rule can be tried in both. ruleValues builds a rule of the
// first, and a test moves it to the second by replacing position 0.
class PolicyRules : public PolicyCatalogue
{
protected:
    void SetUp() override
    {
        PolicyCatalogue::SetUp();
        if (HasFatalFailure())
            return;
        mPolicy = addPolicy();
        mOther = addPolicy(QStringLiteral("monthly"));
        ASSERT_GT(mOther, 0);
    }

    // A File system rule of client 3 with both extension lists.
    QVariantList ruleValues(const QString& resource = QStringLiteral("/home/o'brien"), int client = 3) const
    {
        // Positions 0 to 3 are the policy, client, module and resource, which together identify a
        // rule; 6 is the priority. Positions 8 and 9 each hold a whole list as one value: first
        // the module's own settings, then those common to modules, whose third entry is the number
        // of threads.
        return {mPolicy,
                client,
                QStringLiteral("File system"),
                resource,
                QStringLiteral("/opt/ok.sh"),
                QString(),
                100,
                QString(),
                QVariant(QVariantList{true, QStringLiteral("*.tmp")}),
                QVariant(QVariantList{true, false, 4})};
    }

    // Looks at the rule table and both extension tables, so a partly written rule fails here
    // whichever row was left, and then checks that no transaction stays open.
    static ::testing::AssertionResult noRuleRows()
    {
        for (const char* table :
             {"strategy_rules", "filesystem_strategy_extentions", "common_modules_strategy_extentions"})
            if (count(QLatin1String(table)) != 0)
                return ::testing::AssertionFailure() << table << " has rows";
        return transactionReleased();
    }

    int mPolicy = 0;
    int mOther = 0;
};

TEST_F(PolicyRules, TheRowAndItsExtensionRowsRoundTrip)
{
    const int id = run(KSDbEnum::AddPolicyRule, ruleValues()).toInt();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(transactionReleased());
    const QVariantList stored = run(KSDbEnum::GetPolicyRule, {id}).toList();
    ASSERT_EQ(stored.size(), 10);
    // The eight plain values are compared directly. The two lists are compared as texts below, so
    // it does not matter whether an entry comes back as a bool, a number or a string.
    EXPECT_EQ(stored.mid(0, 8),
              (QVariantList{mPolicy, 3, QStringLiteral("File system"), QStringLiteral("/home/o'brien"),
                            QStringLiteral("/opt/ok.sh"), QString(), 100, QString()}));
    EXPECT_EQ(stored.at(8).toStringList(), (QStringList{"true", "*.tmp"}));
    EXPECT_EQ(stored.at(9).toStringList(), (QStringList{"true", "false", "4"}));

    // The stored list is reused as the update's argument, with one change for each of the three
    // rows: the priority in the rule and both extension lists. The lists go in as texts here,
    // although the insert took typed values.
    QVariantList changed = stored;
    changed[6] = 7;
    changed[8] = QStringList{"false", "*.bak"};
    changed[9] = QStringList{"false", "true", "2"};
    EXPECT_TRUE(run(KSDbEnum::UpdatePolicyRule, {QString::number(id), changed}).toBool());
    // Read again from the catalogue, because the true result alone would not show that all three
    // rows changed.
    const QVariantList updated = run(KSDbEnum::GetPolicyRule, {id}).toList();
    EXPECT_EQ(updated.at(6).toInt(), 7);
    EXPECT_EQ(updated.at(8).toStringList(), (QStringList{"false", "*.bak"}));
    EXPECT_EQ(updated.at(9).toStringList(), (QStringList{"false", "true", "2"}));
    EXPECT_TRUE(transactionReleased());
}

TEST_F(PolicyRules, OneRulePerClientModuleAndResourceInAPolicy)
{
    ASSERT_GT(run(KSDbEnum::AddPolicyRule, ruleValues()).toInt(), 0);
    EXPECT_EQ(thrownText<DBException>([&] { run(KSDbEnum::AddPolicyRule, ruleValues()); }),
              QStringLiteral("Current policy has the same rule already"));
    EXPECT_EQ(count(QStringLiteral("strategy_rules")), 1);
    // Still one extension row, so the refused rule left nothing behind in the module's table
    // either.
    EXPECT_EQ(count(QStringLiteral("filesystem_strategy_extentions")), 1);

    // Each of the three accepted rules differs from the first in one part of its identity: the
    // policy, the client or the resource. Together with the first they make four.
    QVariantList otherPolicy = ruleValues();
    otherPolicy[0] = mOther;
    for (const QVariantList& values :
         {otherPolicy, ruleValues(QStringLiteral("/home/o'brien"), 4), ruleValues(QStringLiteral("/srv"))})
        EXPECT_GT(run(KSDbEnum::AddPolicyRule, values).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("strategy_rules")), 4);
}

TEST_F(PolicyRules, AFailingWriteLeavesNoneOfTheThreeRows)
{
    // An empty list is refused for File system because that module has a table to fill; the test
    // with the module 'Plain' shows the opposite case.
    QVariantList noModuleValues = ruleValues();
    noModuleValues[8] = QVariantList();
    EXPECT_EQ(
        thrownText<DBException>([&] { run(KSDbEnum::AddPolicyRule, noModuleValues); }),
        QStringLiteral("Not empty table filesystem_strategy_extentions exists but arguments for module 'File "
                       "system' are empty"));
    EXPECT_TRUE(noRuleRows());

    QVariantList badCommon = ruleValues();
    // The text "many" stands where the number of threads belongs, so the common settings cannot be
    // stored. The rule and its module settings must not survive that failure; the type of
    // exception is left open.
    badCommon[9] = QVariantList{true, false, QStringLiteral("many")};
    EXPECT_ANY_THROW(run(KSDbEnum::AddPolicyRule, badCommon));
    EXPECT_TRUE(noRuleRows());

    // Values refused before anything is written: a zero priority, client or policy, an empty resource.
    for (const auto& [position, value] : {std::pair<int, QVariant>{6, 0}, {1, 0}, {0, 0}, {3, QString()}}) {
        SCOPED_TRACE(position);
        QVariantList values = ruleValues();
        values[position] = value;
        EXPECT_THROW(run(KSDbEnum::AddPolicyRule, values), Assert);
        EXPECT_TRUE(noRuleRows());
    }
    // Nine values instead of ten: the common settings are missing altogether.
    EXPECT_THROW(run(KSDbEnum::AddPolicyRule, ruleValues().mid(0, 9)), Assert);
    EXPECT_TRUE(noRuleRows());
}

TEST_F(PolicyRules, AModuleWithoutExtensionTablesAndAnUpdateThatReportsFalse)
{
    // Adds a module that has a row in resource_types but no extension table of its own.
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO resource_types (id, name, alias, description) VALUES (9, 'Plain', "
                            "'plainmodule', 'No settings')")));
    // The modules were loaded in SetUp, before this row existed, so the helper has to load them
    // again to know 'Plain'.
    ModuleHelper::getInstance()->loadModules();
    QVariantList values = ruleValues();
    values[2] = QStringLiteral("Plain");
    // Module values with nowhere to go are refused, not dropped from a rule that is saved.
    EXPECT_EQ(thrownText<DBException>([&] { run(KSDbEnum::AddPolicyRule, values); }),
              QStringLiteral("The policy rule was not saved: module 'Plain' keeps no parameters for policies"));
    EXPECT_TRUE(noRuleRows());
    // With nothing to store for the module the rule is accepted, and its common settings still get
    // their row.
    values[8] = QVariantList();
    const int id = run(KSDbEnum::AddPolicyRule, values).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(count(QStringLiteral("common_modules_strategy_extentions")), 1);
    const QVariantList stored = run(KSDbEnum::GetPolicyRule, {id}).toList();
    ASSERT_EQ(stored.size(), 10);
    EXPECT_EQ(stored.at(8).toStringList(), QStringList());

    // Module values for a module without a table: the update reports false and changes nothing.
    QVariantList changed = stored;
    // The resource and the common settings would be valid changes by themselves. They are sent
    // along to show that the unusable module values hold back the whole update.
    changed[3] = QStringLiteral("/changed");
    changed[8] = QStringList{"x"};
    changed[9] = QStringList{"false", "false", "9"};
    // Adding such a rule throws, but updating it returns false, so a caller has to look at the
    // result.
    EXPECT_FALSE(run(KSDbEnum::UpdatePolicyRule, {QString::number(id), changed}).toBool());
    // Reads the rule and its common row together: "/home/o'brien" and 4 are the old values, where
    // "/changed" and 9 were sent.
    EXPECT_EQ(rows(QStringLiteral("SELECT r.resource, c.threads FROM strategy_rules r, "
                                  "common_modules_strategy_extentions c WHERE c.strategy_rule = r.id")),
              QStringList{"/home/o'brien|4"});
    EXPECT_TRUE(transactionReleased());
}

// Adds a rule and six backup records around it. The records name a policy, client, resource type
// and resource but no policy rule, so a rule's backups have to be found by matching those four.
class PolicyRuleBackups : public PolicyRules
{
protected:
    void SetUp() override
    {
        PolicyRules::SetUp();
        if (HasFatalFailure())
            return;
        mRule = run(KSDbEnum::AddPolicyRule, ruleValues()).toInt();
        ASSERT_GT(mRule, 0);
        // Records 1 and 2 are the rule's; the others differ in policy, resource, module or client.
        ASSERT_TRUE(
            exec(QStringLiteral(
                     "INSERT INTO repository (record_id, client_hostname, client_hwid, strategy, "
                     "resource_type, resource) VALUES (1, 'O''Brien-pc', 'hw-3', %1, 1, '/home/o''brien'), "
                     "(2, 'O''Brien-pc', 'hw-3', %1, 1, '/home/o''brien'), (3, 'O''Brien-pc', 'hw-3', %2, "
                     "1, '/home/o''brien'), (4, 'O''Brien-pc', 'hw-3', %1, 1, '/srv'), (5, 'O''Brien-pc', "
                     "'hw-3', %1, 2, '/home/o''brien'), (6, 'db', 'hw-4', %1, 1, '/home/o''brien')")
                     .arg(mPolicy)
                     .arg(mOther)));
    }

    // Sorted by record, so the order in which tasks were queued plays no part.
    QStringList deletionTasks() const
    {
        return rows(QStringLiteral(
            "SELECT repository_id FROM task_queue WHERE task_type = 6 ORDER BY repository_id"));
    }

    int mRule = 0;
};

TEST_F(PolicyRuleBackups, TheRecordIdsOfARule)
{
    EXPECT_EQ(getRecordIdsByPolicyRule(mRule), (QList<int>{1, 2}));
    // An id without a rule gives an empty list, not an exception.
    EXPECT_EQ(getRecordIdsByPolicyRule(mRule + 100), QList<int>());
}

TEST_F(PolicyRuleBackups, RemovalWithAndWithoutTheBackups)
{
    // This rule matches record 4, so the empty task list after its removal is due to the false
    // argument and not to a lack of backups.
    const int second = run(KSDbEnum::AddPolicyRule, ruleValues(QStringLiteral("/srv"))).toInt();
    ASSERT_GT(second, 0);

    EXPECT_EQ(run(KSDbEnum::RemovePolicyRule, {second, false}), QVariant());
    EXPECT_EQ(deletionTasks(), QStringList());
    // Removing a rule without its backups leaves all six records in place.
    EXPECT_EQ(count(QStringLiteral("repository")), 6);

    // With true, the matching records have to be found while the rule's row still exists, since
    // that row says what to match. Records 1 and 2 get tasks.
    EXPECT_EQ(run(KSDbEnum::RemovePolicyRule, {mRule, true}), QVariant());
    EXPECT_EQ(count(QStringLiteral("strategy_rules")), 0);
    EXPECT_EQ(deletionTasks(), (QStringList{"1", "2"}));
    EXPECT_TRUE(transactionReleased());

    // The rule is already gone, so looking for its backups fails. The transaction must be closed
    // after this error too.
    EXPECT_TRUE(thrownText<DBException>([&] {
                    run(KSDbEnum::RemovePolicyRule, {mRule, true});
                }).startsWith(QStringLiteral("Incorrect data size in SQL request! ")));
    EXPECT_TRUE(transactionReleased());
}

} // namespace
