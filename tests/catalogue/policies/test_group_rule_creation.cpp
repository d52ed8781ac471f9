// Group rules as they are created: one member per client of the group but client 1, whether
// online or not, each with its own extension rows and no audit line, all in one transaction, and
// the refusals that leave nothing behind.
#include "exceptions.h"
#include "qt_print.h"
#include "rule_fixture.h"

using namespace KSGUI;
using namespace ruletest;

namespace {

// The number in brackets matches the id of the group 'Office' inserted in SetUp. The members are
// expected to carry this whole text as their name.
const QString groupName = QStringLiteral("[Group Rule][5]nightly");

// Group 5 ends up with clients 1, 3, 5 and 6, so a successful AddGroupRule should give three
// members, for 3, 5 and 6. Group 6 stays without clients for the refusal test.
class GroupRuleCreation : public RuleCatalogue
{
protected:
    void SetUp() override
    {
        RuleCatalogue::SetUp();
        if (HasFatalFailure())
            return;
        // Client 1 and the offline client 3 are in the group with two online clients.
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO client_groups (id, name) VALUES (5, 'Office'), (6, 'Empty')")));
        // A last_online of now() is what makes clients 5 and 6 count as online.
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO clients (client_id, hostname, hwid, group_id, last_online) "
                                "VALUES (5, 'a-pc', 'hw-5', 5, now()), (6, 'b-pc', 'hw-6', 5, now())")));
        ASSERT_TRUE(exec(QStringLiteral("UPDATE clients SET group_id = 5 WHERE client_id IN (1, 3)")));
    }

    // Position 1 is the client of a single rule. If the command took it literally, client 4 would
    // show up among the members instead of the clients of the group.
    static QVariantList groupValues(const QString& name = groupName)
    {
        QVariantList v = ruleValues(name);
        v[1] = 4; // not a member: every member gets its own client
        return v;
    }

    // Names the first table that has rows. The log table is in the list too, so a refusal that
    // left just an audit line behind would also fail; the last check is that no transaction stays
    // open.
    static ::testing::AssertionResult nothingWritten()
    {
        for (const char* table : {"global_schedule", "filesystem_rule_extentions",
                                  "common_modules_rule_extentions", "global_schedule_log"})
            if (count(QLatin1String(table)) != 0)
                return ::testing::AssertionFailure() << table << " has rows";
        return transactionReleased();
    }
};

TEST_F(GroupRuleCreation, OneMemberPerClientButClientOneWithItsOwnExtensionRows)
{
    // The command reports 1 although three members are created, so the result is not the number of
    // members.
    EXPECT_EQ(run(KSDbEnum::AddGroupRule, {5, groupValues()}), QVariant(1));
    EXPECT_TRUE(transactionReleased());

    EXPECT_EQ(
        rows(QStringLiteral("SELECT client_id, name, pool_id, move_copy_pool, notify_normal, resource FROM "
                            "global_schedule ORDER BY client_id")),
        (QStringList{QStringLiteral("3|%1|1|2|2|/home/o'brien").arg(groupName),
                     QStringLiteral("5|%1|1|2|2|/home/o'brien").arg(groupName),
                     QStringLiteral("6|%1|1|2|2|/home/o'brien").arg(groupName)}));
    // The LEFT JOIN keeps a member without extension rows in the result, and count(e.id) skips
    // NULL, so such a member would read as "3|0" instead of vanishing.
    const QString perMember = QStringLiteral(
        "SELECT g.client_id, count(e.id) FROM global_schedule g LEFT JOIN %1 e ON e.rule = g.id GROUP BY "
        "g.client_id ORDER BY g.client_id");
    for (const char* table : {"filesystem_rule_extentions", "common_modules_rule_extentions"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(rows(perMember.arg(QLatin1String(table))), (QStringList{"3|1", "5|1", "6|1"}));
    }
    // DISTINCT folds the rows of the three members into one line, so a member with other values
    // would add a second line.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT DISTINCT follow_symlinks, exclude_mask FROM filesystem_rule_extentions")),
        QStringList{"true|*.tmp"});
    EXPECT_EQ(count(QStringLiteral("global_schedule_log")), 0);

    // Each member reads back as a whole rule of its own client.
    const QVariantList member =
        run(KSDbEnum::GetRule, {scalar(QStringLiteral("SELECT id FROM global_schedule WHERE client_id = 3"))})
            .toList();
    // Fatal, because positions 1 and 41 are read next: the client, and the nested list of the
    // module's own values.
    ASSERT_EQ(member.size(), 43);
    EXPECT_EQ(member.at(1).toInt(), 3);
    EXPECT_EQ(member.at(41).toStringList(), (QStringList{"true", "*.tmp"}));
}

TEST_F(GroupRuleCreation, AnOlderRuleOfTheNameKeepsItsOneSetOfExtensionRows)
{
    // A single rule with exactly the name the group rule will use. Extension rows attached by rule
    // name instead of rule id would give this older rule further rows, which the HAVING query
    // below would list.
    const int older = addRule(groupName);
    ASSERT_GT(older, 0);
    EXPECT_EQ(run(KSDbEnum::AddGroupRule, {5, groupValues()}), QVariant(1));
    // One older rule and three members.
    EXPECT_EQ(count(QStringLiteral("global_schedule")), 4);
    for (const char* table : {"filesystem_rule_extentions", "common_modules_rule_extentions"})
        EXPECT_EQ(rows(QStringLiteral("SELECT rule, count(*) FROM %1 GROUP BY rule HAVING count(*) > 1")
                           .arg(QLatin1String(table))),
                  QStringList())
            << table;
    // Four rows for four rules, with no rule having more than one, means each rule has exactly
    // one.
    EXPECT_EQ(count(QStringLiteral("filesystem_rule_extentions")), 4);
}

TEST_F(GroupRuleCreation, RefusalsWriteNothing)
{
    // Moving client 1 into group 7 gives a group whose one client is the skipped one. Group 5
    // keeps clients 3, 5 and 6, so the other cases still fail for their own reason and not for
    // lack of clients.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO client_groups (id, name) VALUES (7, 'Server only')")));
    ASSERT_TRUE(exec(QStringLiteral("UPDATE clients SET group_id = 7 WHERE client_id = 1")));
    // Works on a fresh copy of the valid values, so each case differs from an accepted call in one
    // position.
    const auto changed = [](int position, const QVariant& value) {
        QVariantList v = groupValues();
        v[position] = value;
        return v;
    };
    // The first two cases fail on the group, the rest on one value: position 22 is the move-to
    // pool, 34 a notified group and 41 the module's own values.
    const struct
    {
        const char* what;
        int group;
        QVariantList values;
        QString failure;
    } cases[] = {
        {"only client 1", 7, groupValues(), QStringLiteral("Current client group with Id: 7 has no clients")},
        {"no client", 6, groupValues(), QStringLiteral("Current client group with Id: 6 has no clients")},
        {"unknown move-to pool", 5, changed(22, QStringLiteral("nowhere")),
         QStringLiteral("\"nowhere\" was not found in pool_list")},
        {"unknown notified group", 5, changed(34, QStringLiteral("nobody's")),
         QStringLiteral("\"nobody's\" was not found in user_groups")},
        {"empty module values", 5, changed(41, QVariantList()),
         QStringLiteral(
             "Not empty table filesystem_rule_extentions exists but arguments for module 'File system' "
             "are empty")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = thrownText<Critical>([&] { run(KSDbEnum::AddGroupRule, {c.group, c.values}); });
        // The start of the text is compared, so details appended to the message do not matter.
        EXPECT_TRUE(text.startsWith(c.failure)) << text.toStdString();
        EXPECT_TRUE(nothingWritten());
    }

    // Values a single rule refuses are refused for the group before anything is written.
    for (const auto& [position, value] :
         {std::pair<int, QVariant>{6, 0}, {2, QString()}, {38, QStringLiteral("90")}}) {
        SCOPED_TRACE(position);
        // These failures surface as Assert, whereas the lookups above end in Critical. The
        // interval "90" at position 38 is refused for having no unit.
        EXPECT_THROW(run(KSDbEnum::AddGroupRule, {5, changed(position, value)}), Assert);
        EXPECT_TRUE(nothingWritten());
    }
    // Cutting the list to 41 values drops the module values at position 41 and whatever follows
    // them.
    EXPECT_THROW(run(KSDbEnum::AddGroupRule, {5, groupValues().mid(0, 41)}), Assert);
    EXPECT_TRUE(nothingWritten());
}

// An update rewrites every member in one transaction: a member that fails leaves all as they were.
TEST_F(GroupRuleCreation, AnUpdateThatFailsAtOneMemberChangesNone)
{
    ASSERT_EQ(run(KSDbEnum::AddGroupRule, {5, groupValues()}), QVariant(1));
    // The trigger lets the rows of clients 3 and 5 through and raises at client 6. A member
    // rewritten before that point therefore has to be rolled back for the rows to compare equal
    // afterwards.
    ASSERT_TRUE(
        exec(QStringLiteral("CREATE FUNCTION refuse_six() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
                            "NEW.client_id = 6 THEN RAISE EXCEPTION 'member of client 6'; END IF; "
                            "RETURN NEW; END $$")));
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER refuse_six BEFORE UPDATE ON global_schedule FOR EACH ROW "
                                    "EXECUTE FUNCTION refuse_six()")));
    const QString state = QStringLiteral("SELECT client_id, name, resource FROM global_schedule ORDER BY id");
    const QStringList before = rows(state);
    // The update addresses the whole group through the id of one member. Client 3's is taken, so
    // the failure comes from a member other than the one named.
    const uint representative =
        scalar(QStringLiteral("SELECT id FROM global_schedule WHERE client_id = 3")).toUInt();
    // What GetRule returns for one member serves as the update's value list; position 15 is the
    // resource, which the state query reads back.
    QVariantList values = run(KSDbEnum::GetRule, {representative}).toList();
    values[15] = QStringLiteral("/srv");
    EXPECT_TRUE(thrownText<DBException>([&] {
                    run(KSDbEnum::UpdateGroupRule, {representative, values});
                }).contains(QStringLiteral("member of client 6")));
    EXPECT_EQ(rows(state), before);
    EXPECT_TRUE(transactionReleased());
}

} // namespace
