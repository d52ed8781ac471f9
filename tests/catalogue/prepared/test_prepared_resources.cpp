// Prepared resources: the scratch table made from each starting state, the fill from the
// modules' header labels and resource lines, protection matching, deletion, policy rules made
// from the rows, several policy rules changed at once, and the roles these commands need.
#include "exceptions.h"
#include "guiconfig.h"
#include "notifier.h"
#include "policy_fixture.h"
#include "preparedresources.h"
#include "qt_print.h"
#include "sqlbuilders.h"

#include <QSignalSpy>

using namespace KSGUI;
using namespace policytest;

namespace {

// These module names are the resource_type values of the prepared table and the module part of the
// FakeServer keys. The rule and repository tables hold numbers instead: in the protection test 2
// goes with the PostgreSQL rows and 3 with the OPENSTACK ones.
const QString openstack = QStringLiteral("OPENSTACK");
const QString postgres = QStringLiteral("PostgreSQL universal");

// What a scripted server answers: labels and lines per module, lines per hardware id and module;
// a missing entry is a failed request. Every request is recorded.
struct FakeServer
{
    // Keyed by the module alone, so a header request gets the same answer whichever hardware id it
    // names.
    QHash<QString, QStringList> labels;
    QHash<QString, QStringList> lines; // "hwid|module"
    QStringList asked;

    // The returned function holds a pointer to this object, so the server must outlive it. Entries
    // are looked up when the function is called, not when request() is.
    ModuleListRequest request()
    {
        return [this](ModuleListKind kind, const QString& hwid,
                      const QString& module) -> std::optional<QStringList> {
            const bool header = kind == ModuleListKind::HeaderLabels;
            // Recorded before the lookup, so a request that then fails is still in the list. The
            // tests compare that list with its order.
            asked << QStringLiteral("%1 %2 %3").arg(header ? "273" : "274", hwid, module);
            const QString key = header ? module : hwid + QLatin1Char('|') + module;
            const QHash<QString, QStringList>& table = header ? labels : lines;
            // QHash::value() gives an empty list for a missing key, which would read as a
            // successful answer without lines. This check keeps a failed request apart from an
            // empty one.
            if (!table.contains(key))
                return std::nullopt;
            return table.value(key);
        };
    }
};

class PreparedResources : public PolicyCatalogue
{
protected:
    // The type letter leads the sorted text, so the primary key (p) comes before the unique
    // constraint (u) whatever order they were added in, and the joined list can be compared with
    // bothConstraints.
    static QStringList constraints()
    {
        return rows(
            QStringLiteral("SELECT contype::text || ' ' || conname FROM pg_constraint c JOIN pg_class t ON "
                           "t.oid = c.conrelid WHERE t.relname = 'prepared_resources_tmp' ORDER BY 1"));
    }

    // The serial id gives the order of insertion. A NULL cell reads as "NULL", which lets a test
    // tell rows that were only filled from rows whose protection has been worked out.
    static QStringList prepared()
    {
        return rows(QStringLiteral("SELECT client_id, client_hostname, resource_type, resource, protected, "
                                   "has_backup FROM prepared_resources_tmp ORDER BY id"));
    }

    static void makeTable() { run(KSDbEnum::MakePreparedResourcesTable, {}); }

    // The two protection columns are left to their defaults. ASSERT_TRUE returns only from this
    // helper, so after a failed insert the test is marked as failed but still goes on.
    static void addRow(int client, const QString& module, const QString& resource)
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO prepared_resources_tmp (client_id, client_hostname, "
                                        "resource_type, resource) VALUES (%1, 'h', '%2', '%3')")
                             .arg(client)
                             .arg(module, sqlEscaped(resource))));
    }

    // Finds the row by its exact resource text alone, so the resources within a test must differ.
    // No match gives an empty string and two matches give two parts joined by a semicolon; neither
    // equals an expected value.
    static QString protection(const QString& resource)
    {
        return rows(QStringLiteral(
                        "SELECT protected, has_backup FROM prepared_resources_tmp WHERE resource = '%1'")
                        .arg(sqlEscaped(resource)))
            .join(QLatin1Char(';'));
    }
};

// PostgreSQL gives these names to unnamed constraints by itself, so hand-made tables and completed
// ones can end up alike. The longer name has 59 characters, within the limit of 63, and is
// therefore not cut.
const QString bothConstraints = QStringLiteral(
    "p prepared_resources_tmp_pkey,u prepared_resources_tmp_client_id_resource_type_resource_key");

TEST_F(PreparedResources, TheTableIsMadeOrCompletedFromEachStartingState)
{
    // The id column is left out because the hand-made tables below differ in how they declare it.
    const QString columns =
        QStringLiteral("client_id integer NOT NULL, client_hostname text NOT NULL, resource_type text NOT "
                       "NULL, resource text "
                       "NOT NULL, protected text DEFAULT 'Not protected', has_backup text DEFAULT 'No'");
    struct Case
    {
        const char* state;
        QString setup;
        int rowsKept;
    };
    const Case cases[] = {
        {"absent", QString(), 0},
        {"empty", QStringLiteral("SELECT 1"), 0}, // made by a first command 99 below
        {"filled",
         QStringLiteral("INSERT INTO prepared_resources_tmp (client_id, client_hostname, resource_type, "
                        "resource) VALUES (3, 'h', 'File system', '/etc')"),
         1},
        {"only the key",
         QStringLiteral("CREATE TABLE prepared_resources_tmp (id serial PRIMARY KEY, %1)").arg(columns), 0},
        {"only the unique triple",
         QStringLiteral("CREATE TABLE prepared_resources_tmp (id serial NOT NULL, %1, UNIQUE (client_id, "
                        "resource_type, resource))")
             .arg(columns),
         0},
        {"no constraint",
         QStringLiteral("CREATE TABLE prepared_resources_tmp (id serial NOT NULL, %1)").arg(columns), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The cases share one database, so the table left by the case before has to go first;
        // otherwise "absent" would be true for the first case only.
        ASSERT_TRUE(exec(QStringLiteral("DROP TABLE IF EXISTS prepared_resources_tmp")));
        // These two states start from the command's own table, so the call under test meets a
        // table that is already complete.
        if (QLatin1String(c.state) == QLatin1String("empty") ||
            QLatin1String(c.state) == QLatin1String("filled"))
            makeTable();
        if (!c.setup.isEmpty()) {
            ASSERT_TRUE(exec(c.setup));
        }
        // The call under test. Whatever the start, it must end with the same two constraints, and
        // in the "filled" case the /etc row must survive, which a drop and a new CREATE would not
        // allow.
        makeTable();
        EXPECT_EQ(constraints().join(QLatin1Char(',')), bothConstraints);
        EXPECT_EQ(prepared().size(), c.rowsKept);
    }
    // Made again with both constraints: nothing changes.
    makeTable();
    // The table is the one from the "no constraint" case, so this repeat runs over a table the
    // command completed rather than created.
    EXPECT_EQ(constraints().join(QLatin1Char(',')), bothConstraints);
}

TEST_F(PreparedResources, ASessionWithoutTheRolesMakesNoTableAndIsNotRefused)
{
    // Assigning replaces the whole set of flags, so the session holds Administrator and nothing
    // else.
    SessionState::instance().authRef().role_flags = Administrator;
    QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
    // Called on the database object directly with a third argument of false. An invalid result
    // together with no hasError signal means the command was passed over silently, not reported as
    // a refusal.
    EXPECT_FALSE(KSDbEnum::getInstance()->exec(KSDbEnum::MakePreparedResourcesTable, {}, false).isValid());
    EXPECT_EQ(errors.count(), 0);
    EXPECT_FALSE(tableExists(QStringLiteral("prepared_resources_tmp")));
}

TEST_F(PreparedResources, FillTakesJsonFieldsFromTheLabelsAndSkipsAClientThatFails)
{
    makeTable();
    FakeServer server;
    // No label holds ProjectName: it takes the part at its own position.
    server.labels = {{openstack, {"Status", "VmID", "VmName", "ProjectID"}}, {postgres, {"Cluster", "Port"}}};
    // The OPENSTACK labels put VmID at part 1, VmName at 2 and ProjectID at 3, so
    // "ACTIVE|4f-1|web|p-1" gives 4f-1, web and p-1. "too|short" has two parts for four labels and
    // makes no row, the fifth part "extra" is dropped, and the empty PostgreSQL line makes no row
    // either. hw-4 has no entry, so its request fails.
    server.lines = {{"hw-3|OPENSTACK", {"ACTIVE|4f-1|web|p-1", "too|short", "SHUTOFF|4f-2|db|p-2|extra"}},
                    {"hw-3|PostgreSQL universal", {"main", "it's $$ a 'trap'); DROP TABLE clients; --", ""}}};
    QSignalSpy progress(GuiConfig::getInstance(), &GuiConfig::busyIndicatorPercentChanged);
    QSignalSpy warnings(Notifier::getInstance(), &Notifier::hasWarning);
    // The four lists run in parallel: entry i is one client with its host name, hardware id and
    // module. Client 3 stands twice because it is asked for two modules.
    fillTableForPreparedResources({"3", "4", "3"}, {"O'Brien-pc", "db", "O'Brien-pc"},
                                  {"hw-3", "hw-4", "hw-3"}, {openstack, openstack, postgres},
                                  server.request());

    // Labels are fetched first, once per distinct module and from the first client that has it, so
    // hw-4 is not asked for the OPENSTACK labels again. The resource requests follow in the order
    // of the entries, and the failure of hw-4 does not stop the third.
    EXPECT_EQ(server.asked,
              (QStringList{"273 hw-3 OPENSTACK", "273 hw-3 PostgreSQL universal", "274 hw-3 OPENSTACK",
                           "274 hw-4 OPENSTACK", "274 hw-3 PostgreSQL universal"}));
    // The fill leaves both protection columns NULL instead of letting the defaults apply.
    // PostgreSQL lines are stored as they came, quotes and dollar signs included.
    EXPECT_EQ(
        prepared(),
        (QStringList{
            R"(3|O'Brien-pc|OPENSTACK|{"ProjectID":"p-1","ProjectName":"web","VmID":"4f-1","VmName":"web"}|NULL|NULL)",
            R"(3|O'Brien-pc|OPENSTACK|{"ProjectID":"p-2","ProjectName":"db","VmID":"4f-2","VmName":"db"}|NULL|NULL)",
            "3|O'Brien-pc|PostgreSQL universal|main|NULL|NULL",
            "3|O'Brien-pc|PostgreSQL universal|it's $$ a 'trap'); DROP TABLE clients; --|NULL|NULL"}));
    EXPECT_TRUE(tableExists(QStringLiteral("clients")));
    QList<int> percents;
    for (const QList<QVariant>& signal : progress)
        percents << signal.at(0).toInt();
    // One signal per entry, before it counts as done: 0, 1 and 2 of 3 entries give 0, 33 and 66 in
    // whole numbers. The entry that fails is counted too, and 100 is not sent.
    EXPECT_EQ(percents, (QList<int>{0, 33, 66}));
    ASSERT_EQ(warnings.count(), 1);
    EXPECT_EQ(warnings.at(0).at(0).toString(),
              QStringLiteral("These clients did not give their resources and were skipped:\ndb (OPENSTACK)"));

    // A second fill keeps the rows it repeats, with their keys.
    const QStringList keys = rows(QStringLiteral("SELECT id FROM prepared_resources_tmp ORDER BY id"));
    // "main" is repeated, "reports" is new, and the line with the quotes is no longer given. Its
    // row stays all the same, so four old rows and one new one make five.
    server.lines[QStringLiteral("hw-3|PostgreSQL universal")] = QStringList{"main", "reports"};
    // The host name is not part of the unique triple, so "main" still counts as a repeat under the
    // name "renamed".
    fillTableForPreparedResources({"3"}, {"renamed"}, {"hw-3"}, {postgres}, server.request());
    EXPECT_EQ(rows(QStringLiteral("SELECT id FROM prepared_resources_tmp ORDER BY id")).mid(0, 4), keys);
    EXPECT_EQ(prepared().size(), 5);
    EXPECT_EQ(prepared().last(), "3|renamed|PostgreSQL universal|reports|NULL|NULL");
}

TEST_F(PreparedResources, AutomaticFillAsksOnlyOnlineClientsForTheirNonBrowsableModules)
{
    makeTable();
    // Client 5 is in both module lists below but was last online an hour ago, so it must not be
    // asked when the window argument is 60.
    ASSERT_TRUE(exec("INSERT INTO clients (client_id, hostname, hwid, last_online) VALUES "
                     "(5, 'stale', 'hw-5', now() - interval '1 hour')"));
    ASSERT_TRUE(exec("UPDATE clients SET last_online = now() WHERE client_id IN (1, 3, 4)"));
    ASSERT_TRUE(exec("INSERT INTO filesystem_client_list (client) VALUES (3), (4), (5)"));
    FakeServer server;
    // Only browsable modules online: nothing is asked and the rows are not touched.
    autoFillTableForPreparedResources(60, server.request());
    EXPECT_TRUE(server.asked.isEmpty());

    ASSERT_TRUE(exec("INSERT INTO postgresql_client_list (client) VALUES (4), (5)"));
    // No labels are set, so the header request fails. For this module the fill goes on regardless
    // and stores the line as it is.
    server.lines = {{"hw-4|PostgreSQL universal", {"main"}}};
    autoFillTableForPreparedResources(60, server.request());
    EXPECT_EQ(server.asked, (QStringList{"273 hw-4 PostgreSQL universal", "274 hw-4 PostgreSQL universal"}));
    // The protection update ran.
    EXPECT_EQ(prepared(), QStringList{"4|db|PostgreSQL universal|main|Not protected|No"});
}

TEST_F(PreparedResources, ProtectionShowsTheCoveringRuleAndTheNewestBackup)
{
    makeTable();
    const int policy = addPolicy();
    // The JSON text is also the search key of protection(), so it must be spelled the same in both
    // places.
    const QString vm = R"({"ProjectID":"p-1","ProjectName":"prod","VmID":"4f-1","VmName":"web"})";
    addRow(3, postgres, QStringLiteral("main"));
    addRow(3, postgres, QStringLiteral("reports"));
    // Begins with the text of a covered resource and belongs to another client; it must not pick
    // up the rule for "main".
    addRow(4, postgres, QStringLiteral("main's copy"));
    addRow(3, openstack, vm);
    addRow(3, openstack, R"({"VmID":"4f-9","VmName":"other"})");
    // The rule names two of the four fields of the virtual machine. It covers the row because
    // those two agree; the texts themselves differ.
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO strategy_rules (strategy_id, client_id, resource_type, resource) "
                            "VALUES (%1, 3, 2, 'main'), (%1, 3, 3, '{\"VmID\":\"4f-1\",\"VmName\":\"web\"}')")
                 .arg(policy)));
    // "reports" is covered by a single scheduled rule instead of a policy, which gives the "Rule:"
    // form of the text.
    const int rule = scalar("INSERT INTO global_schedule (name, client_id, resource_type, resource) VALUES "
                            "('pg nightly', 3, 2, 'reports') RETURNING id")
                         .toInt();
    // Two backups of the virtual machine; the newer one names its field in other letter case.
    const QString older =
        scalar("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, "
               "created) VALUES ('h', 'hw-3', 3, '{\"VmID\":\"4f-1\"}', '2025-03-01 10:00:00+00') "
               "RETURNING record_id")
            .toString();
    const QString newer =
        scalar("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, "
               "created) VALUES ('h', 'hw-3', 3, '{\"VmID\":\"4f-1\",\"VMNAME\":\"web\"}', "
               "'2025-03-02 11:30:00+00') RETURNING record_id")
            .toString();
    // Without the older backup the check on the record id would not show that the newest of two is
    // chosen.
    ASSERT_FALSE(older.isEmpty());
    // The database formats the expected time in the GUI's time zone, so the check does not depend
    // on the zone set where the test runs.
    const QString created =
        scalar(QStringLiteral("SELECT TO_CHAR('2025-03-02 11:30:00+00'::timestamptz AT TIME ZONE '%1', "
                              "'YYYY.MM.DD HH24:MI:SS')")
                   .arg(GuiConfig::getInstance()->timeZone()))
            .toString();

    QSignalSpy progress(GuiConfig::getInstance(), &GuiConfig::busyIndicatorPercentChanged);
    EXPECT_FALSE(run(KSDbEnum::UpdatePreparedTableColumn, {}).isValid());
    EXPECT_TRUE(transactionReleased());
    EXPECT_EQ(progress.count(), 3);

    const QString strategy = QStringLiteral("Strategy: O'Brien weekly; ID: %1").arg(policy);
    EXPECT_EQ(protection("main"), strategy + "|No");
    EXPECT_EQ(protection("reports"), QStringLiteral("Rule: pg nightly; ID: %1|No").arg(rule));
    EXPECT_EQ(protection("main's copy"), "Not protected|No");
    EXPECT_EQ(protection(vm), QStringLiteral("%1|Created: %2; Record ID: %3").arg(strategy, created, newer));
    EXPECT_EQ(protection(R"({"VmID":"4f-9","VmName":"other"})"), "Not protected|No");
}

TEST_F(PreparedResources, DeletionOfChosenRowsOrOfAll)
{
    makeTable();
    addRow(3, postgres, "a");
    addRow(3, postgres, "b");
    addRow(3, postgres, "c");
    const QStringList keys = rows("SELECT id FROM prepared_resources_tmp ORDER BY id");
    // With the first value false and no ids, nothing is deleted; an empty choice must not be taken
    // for "all".
    run(KSDbEnum::DeletePreparedResources, {false, QVariantList{}});
    EXPECT_EQ(prepared().size(), 3);
    // Ids are accepted both as text and as numbers.
    run(KSDbEnum::DeletePreparedResources, {false, QVariantList{keys.at(0), keys.at(2).toInt()}});
    EXPECT_EQ(rows("SELECT resource FROM prepared_resources_tmp"), QStringList{"b"});
    EXPECT_EQ(thrownText<Critical>([&] {
                  run(KSDbEnum::DeletePreparedResources, {false, QVariantList{"1 OR true"}});
              }).contains("not a number"),
              true);
    // With the first value true the list is not looked at: "ignored" is no number, yet nothing is
    // thrown.
    run(KSDbEnum::DeletePreparedResources, {true, QVariantList{"ignored"}});
    EXPECT_EQ(prepared().size(), 0);
}

TEST_F(PreparedResources, RulesAreMadeFromRowsWithDefaultsOrGivenValuesUntilOneIsRefused)
{
    const int policy = addPolicy();
    const QVariantList clients{"3", "4", "3"};
    const QVariantList modules{postgres, postgres, postgres};
    // The short form with four values leaves the rest to defaults: priority 100, no script, port
    // 5432. The outer QVariant keeps the whole list as one argument of the command.
    run(KSDbEnum::AddPreparedResourcesToStrategy,
        {QVariant(QVariantList{policy, QVariantList{"3"}, QVariantList{postgres}, QVariantList{"main"}})});
    EXPECT_EQ(rows("SELECT client_id, resource, priority, coalesce(normal_execution_script, '') FROM "
                   "strategy_rules"),
              QStringList{"3|main|100|"});
    EXPECT_EQ(rows("SELECT pg_port, wal_archiving FROM postgresql_strategy_extentions"),
              QStringList{"5432|false"});

    // The third entry repeats the first rule: the two before it stay.
    const QVariantList given{policy,
                             clients,
                             modules,
                             QVariantList{"reports", "reports", "main"},
                             "/opt/ok.sh",
                             "/opt/fail.sh",
                             "/opt/back.sh",
                             250,
                             QVariantList{"6432", "true"},
                             QVariantList{}};
    // Client 3 already has a rule for "main" from the first call. Entries are written one by one,
    // so the refusal of the third does not undo the two "reports" rules.
    EXPECT_EQ(
        thrownText<DBException>([&] { run(KSDbEnum::AddPreparedResourcesToStrategy, {QVariant(given)}); }),
        QStringLiteral("Current policy has the same rule already"));
    EXPECT_EQ(rows("SELECT r.client_id, r.resource, r.priority, r.normal_execution_script, "
                   "r.exception_execution_script, r.restore_script, e.pg_port FROM strategy_rules r JOIN "
                   "postgresql_strategy_extentions e ON e.strategy_rule = r.id WHERE r.resource = 'reports' "
                   "ORDER BY r.id"),
              (QStringList{"3|reports|250|/opt/ok.sh|/opt/fail.sh|/opt/back.sh|6432",
                           "4|reports|250|/opt/ok.sh|/opt/fail.sh|/opt/back.sh|6432"}));
    EXPECT_TRUE(transactionReleased());
}

TEST_F(PreparedResources, SeveralRulesGetTheSameScriptsPriorityAndExtensionValues)
{
    const int policy = addPolicy();
    run(KSDbEnum::AddPreparedResourcesToStrategy,
        {QVariant(QVariantList{policy, QVariantList{"3", "4"}, QVariantList{postgres, postgres},
                               QVariantList{"main", "main"}})});
    const QStringList keys = rows("SELECT id FROM strategy_rules ORDER BY id");
    ASSERT_EQ(keys.size(), 2);
    // The rule ids come first as a nested list, and the values after them go to both rules alike.
    // The empty restore script must be stored as empty text; a NULL would read as "NULL" below.
    const QVariantList change{QVariant(QVariantList(keys.begin(), keys.end())),
                              postgres,
                              "/opt/it's ok.sh",
                              "/opt/fail.sh",
                              QString(),
                              400u,
                              QVariantList{"7000", "true"},
                              QVariantList{"true", "false", "2"}};

    SessionState::instance().authRef().role_flags = Administrator;
    EXPECT_EQ(thrownText<Critical>([&] { run(KSDbEnum::MultiUpdatePolicyRule, {QVariant(change)}); }),
              QStringLiteral("Permission denied"));
    EXPECT_EQ(thrownText<Critical>([&] {
                  run(KSDbEnum::DeletePreparedResources, {true, QVariantList{}});
              }),
              QStringLiteral("Permission denied"));
    // DISTINCT folds equal rows into one, so a single "100|" shows that neither rule was touched
    // by the refused command.
    EXPECT_EQ(rows("SELECT DISTINCT priority, coalesce(normal_execution_script, '') FROM strategy_rules"),
              QStringList{"100|"});

    SessionState::instance().authRef().role_flags = Supervisor;
    run(KSDbEnum::MultiUpdatePolicyRule, {QVariant(change)});
    EXPECT_EQ(
        rows("SELECT r.priority, r.normal_execution_script, r.exception_execution_script, r.restore_script, "
             "e.pg_port, e.wal_archiving FROM strategy_rules r JOIN postgresql_strategy_extentions e ON "
             "e.strategy_rule = r.id ORDER BY r.id"),
        (QStringList{"400|/opt/it's ok.sh|/opt/fail.sh||7000|true",
                     "400|/opt/it's ok.sh|/opt/fail.sh||7000|true"}));
    // The third value of the last list is the thread count, and each of the two rules has its own
    // row for it.
    EXPECT_EQ(rows("SELECT count(*) FROM common_modules_strategy_extentions WHERE threads = 2"),
              QStringList{"2"});
}

} // namespace
