// The test mode end to end: ksm runs the project's test list against a server and catalogue of
// this test's own, and the catalogue reset is checked with SQL afterwards.
#include "catalogue_fixture.h"
#include "private_sim_server.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// The reset's tables with the largest key each keeps.
const QList<QPair<QString, int>> baselines{
    {"global_schedule", 0},
    {"repository", 0},
    {"backup_strategies", 0},
    {"remote_replication", 0},
    {"disaster_recovery_plan", 0},
    {"routine_maintenance_plan", 0},
    {"disaster_recovery_plan_clients_autocheck_settings", 0},
    {"dynamic_pool_groups", 0},
    {"storage_local_catalogs", 1},
    {"s3_clouds", 0},
    {"library_slots", 0},
    {"tape_cartriges", 0},
    {"library_tape_drives", 0},
    {"medium_changers", 0},
    {"tape_libraries", 0},
    {"client_bandwidth", 0},
    {"administrators", 0},
    {"maintainers", 0},
    {"supervisors", 0},
    {"client_groups", 1},
    {"report_objects", 0},
    {"reports", 0},
    {"clients", 2},
    {"unauthorised_clients", 0},
    {"users", 1},
    {"user_groups", 4},
    {"media_servers", 1},
    {"pool_list", 1},
};

// The classes of the project's test list, in its order.
QStringList listedClasses()
{
    QFile file(ksmtest::sourceDir() + "/tests/e2e/scenarios/testlists.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QJsonValue& entry : QJsonDocument::fromJson(file.readAll()).array())
        names << entry.toObject().value("classname").toString();
    return names;
}

QString classLine(const QString& name, bool passed)
{
    return QStringLiteral("###### Test : %1 is %2 \n")
        .arg(name, passed ? "completed: OK!" : "incompleted: NOK");
}

// The classes of the list run in parts, each after the login, so that no one test runs the
// whole list's minutes of scenario pauses.
const QList<QStringList> listParts{
    {"UniversalTest", "ClientGroupsTest", "ClientsTest", "UsersGroupsTest"},
    {"UsersTest", "MediaServersTest", "PoolsTest", "LCStorageTest"},
    {"DynamicPoolGroupsTest", "CloudStorageTest", "GlobConfTest", "ReportsTest"},
    {"BandwidthTest", "CheckDisRecPlanTest", "DisasterRecoveryPlanTest", "PoliciesTest"},
    {"RulesTest", "RemoteReplicsTest", "ExportImportTest"},
    {"TapeLibrariesTest"},
    {"UrgentBackupTest"},
};

QStringList partClasses(int part)
{
    return QStringList{"AuthTest"} + listParts.at(part);
}

struct ClassRows
{
    const char* className;
    const char* statement;
};

// Rows the scenarios create, by a name of their own, in the tables of the classes that clean up
// after themselves unless the fill option is on.
const QList<ClassRows> scenarioRows{
    {"ClientGroupsTest", "SELECT count(*) FROM client_groups WHERE name='scenario clients'"},
    {"ClientsTest", "SELECT count(*) FROM clients WHERE hostname='scenario-client'"},
    {"UsersGroupsTest", "SELECT count(*) FROM user_groups WHERE groupname='scenario users'"},
    {"UsersTest", "SELECT count(*) FROM users WHERE username='scenario_user'"},
    {"UsersTest", "SELECT count(*) FROM pg_roles WHERE rolname='scenario_user'"},
    {"MediaServersTest",
     "SELECT count(*) FROM media_servers WHERE hostname IN ('scenario-ms', 'scenario-waiting-ms')"},
    {"PoolsTest", "SELECT count(*) FROM pool_list WHERE pool_name='scenario pool'"},
    {"CloudStorageTest", "SELECT count(*) FROM pool_list WHERE pool_name='scenario cloud pool'"},
    {"LCStorageTest", "SELECT count(*) FROM storage_local_catalogs WHERE path='/srv/scenario'"},
    {"DynamicPoolGroupsTest", "SELECT count(*) FROM dynamic_pool_groups WHERE name='scenario group'"},
    {"CloudStorageTest", "SELECT count(*) FROM s3_clouds WHERE name='scenario cloud'"},
    {"ReportsTest", "SELECT count(*) FROM reports WHERE name='scenario report'"},
    {"BandwidthTest", "SELECT count(*) FROM client_bandwidth"},
    {"CheckDisRecPlanTest", "SELECT count(*) FROM disaster_recovery_plan_clients_autocheck_settings"},
    {"DisasterRecoveryPlanTest", "SELECT count(*) FROM disaster_recovery_plan"},
    {"PoliciesTest", "SELECT count(*) FROM backup_strategies WHERE name='scenario policy'"},
    {"PoliciesTest", "SELECT count(*) FROM strategy_rules"},
};

// What a fill run leaves of the classes that keep or remove their rows regardless: the tape
// library, export/import and urgent-backup scenarios remove theirs all the same, and the backup
// record stays.
struct FillCount
{
    const char* className;
    const char* statement;
    int rows;
};
const QList<FillCount> fillCounts{
    {"RulesTest", "SELECT count(*) FROM global_schedule WHERE name='scenario rule changed'", 1},
    {"RemoteReplicsTest", "SELECT count(*) FROM remote_replication", 1},
    {"TapeLibrariesTest", "SELECT count(*) FROM tape_libraries", 0},
    {"TapeLibrariesTest", "SELECT count(*) FROM pool_list WHERE pool_name='scenario tape pool'", 0},
    {"ExportImportTest", "SELECT count(*) FROM export_import_system_list", 0},
    {"UrgentBackupTest", "SELECT count(*) FROM repository", 1},
    // No deletion was asked for.
    {"UrgentBackupTest", "SELECT count(*) FROM task_queue WHERE task_type=6", 0},
};

struct KsmResult
{
    int status = -1;
    QString out;
    QString err;
};

class ScenarioRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ksmtest::catalogueAvailable());
        mDbName = ksmtest::createFreshDatabase();
        ASSERT_FALSE(mDbName.isEmpty());
        mDb = ksmtest::openDatabase(mDbName, mDbName);
        ASSERT_TRUE(mDb.isOpen());
        dropScenarioRole(); // roles belong to the cluster: an earlier run's may be there
        ASSERT_GT(mServer.start(mDbName), 0) << "the private server did not come up";
        ASSERT_TRUE(mServer.use()) << "the fixture's keys could not be installed";
        const QString lists = QString::fromLocal8Bit(qgetenv("KESTROVA_ROOT")) + "/rc/tests";
        QDir().mkpath(lists);
        QFile::remove(lists + "/testlists.json");
        ASSERT_TRUE(QFile::copy(ksmtest::sourceDir() + "/tests/e2e/scenarios/testlists.json",
                                lists + "/testlists.json"));
        QFile::setPermissions(lists + "/testlists.json", QFile::ReadOwner | QFile::WriteOwner);
    }

    void TearDown() override
    {
        if (mDb.isOpen())
            dropScenarioRole();
    }

    // The users the scenarios add have roles of the cluster, which a run with "fill", or one that
    // failed half-way, keeps.
    void dropScenarioRole()
    {
        for (const char* role : {"scenario_user", "universal_user"}) {
            QSqlQuery query(mDb);
            if (query.exec(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname='%1'").arg(role)) &&
                query.first()) {
                query.exec(QStringLiteral("DROP OWNED BY %1").arg(role));
                query.exec(QStringLiteral("DROP ROLE %1").arg(role));
            }
        }
    }

    // Replaces the list with the one class and its slot's tests.
    void writeList(const QString& className, const QString& slotName, const QJsonArray& tests)
    {
        const QJsonObject slot{{"slotname", slotName}, {"testsnumber", QJsonValue()}, {"tests", tests}};
        const QJsonObject entry{{"classname", className}, {"enabled", 1}, {"slots", QJsonArray{slot}}};
        QFile file(QString::fromLocal8Bit(qgetenv("KESTROVA_ROOT")) + "/rc/tests/testlists.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonArray{entry}).toJson());
    }

    // Keeps only the named classes of the project's test list.
    void keepClasses(const QStringList& names)
    {
        const QString path = QString::fromLocal8Bit(qgetenv("KESTROVA_ROOT")) + "/rc/tests/testlists.json";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonArray kept;
        for (const QJsonValue& entry : QJsonDocument::fromJson(file.readAll()).array())
            if (names.contains(entry.toObject().value("classname").toString()))
                kept.append(entry);
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(kept).toJson());
    }

    QString configuration(const QString& param)
    {
        QSqlQuery query(mDb);
        if (!query.exec(
                QStringLiteral("SELECT value FROM global_configuration WHERE param='%1'").arg(param)) ||
            !query.first())
            return QStringLiteral("(no value)");
        return query.value(0).toString();
    }

    KsmResult ksm(const QStringList& args)
    {
        QProcess process;
        process.setWorkingDirectory(ksmtest::tempDir());
        process.start(ksmtest::binaryDir() + "/src/ksm", args);
        KsmResult run;
        if (!process.waitForFinished(280000)) {
            process.kill();
            process.waitForFinished();
        }
        if (process.exitStatus() == QProcess::NormalExit)
            run.status = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    bool exec(const QString& statement)
    {
        QSqlQuery query(mDb);
        const bool ok = query.exec(statement);
        EXPECT_TRUE(ok) << statement.toStdString() << ": " << query.lastError().text().toStdString();
        return ok;
    }

    int count(const QString& statement)
    {
        QSqlQuery query(mDb);
        if (!query.exec(statement) || !query.first()) {
            ADD_FAILURE() << statement.toStdString() << ": " << query.lastError().text().toStdString();
            return -1;
        }
        return query.value(0).toInt();
    }

    // Rows in the reset's tables: those a reset must keep, and those above the baselines.
    QPair<int, int> rows()
    {
        int kept = 0, above = 0;
        for (const auto& [table, baseline] : baselines) {
            QSqlQuery key(mDb);
            if (!key.exec(QStringLiteral("SELECT a.attname FROM pg_index i JOIN pg_attribute a ON "
                                         "a.attrelid=i.indrelid AND a.attnum=ANY(i.indkey) WHERE "
                                         "i.indrelid='%1'::regclass AND i.indisprimary")
                              .arg(table)) ||
                !key.first()) {
                ADD_FAILURE() << "no key column for " << table.toStdString();
                continue;
            }
            const QString column = key.value(0).toString();
            kept += count(
                QStringLiteral("SELECT count(*) FROM %1 WHERE %2<=%3").arg(table, column).arg(baseline));
            above +=
                count(QStringLiteral("SELECT count(*) FROM %1 WHERE %2>%3").arg(table, column).arg(baseline));
        }
        return {kept, above};
    }

    // Rows above the baselines that wait for the server's work, which the substitute server leaves
    // queued: rules with their queued runs, a record with its queued deletion and the pool holding it.
    int waitingForServer()
    {
        return count("SELECT count(*) FROM global_schedule g WHERE EXISTS (SELECT 1 FROM task_queue t WHERE "
                     "t.rule=g.id AND t.status=1)") +
               count(
                   "SELECT count(*) FROM remote_replication g WHERE EXISTS (SELECT 1 FROM task_queue t WHERE "
                   "t.replication_rule=g.id AND t.status=1)") +
               count("SELECT count(*) FROM repository r WHERE EXISTS (SELECT 1 FROM task_queue t WHERE "
                     "t.task_type=6 AND t.status=1 AND t.repository_id=r.record_id)") +
               count("SELECT count(*) FROM pool_list p WHERE p.id>1 AND EXISTS (SELECT 1 FROM repository r "
                     "WHERE "
                     "r.pool=p.id)");
    }

    QString mDbName;
    QSqlDatabase mDb;
    ksmtest::PrivateSimServer mServer;
};

TEST(ScenarioParts, TogetherHoldTheWholeListInItsOrder)
{
    QStringList joined{"AuthTest"};
    for (const QStringList& part : listParts)
        joined += part;
    const QStringList classes = listedClasses();
    EXPECT_EQ(classes.size(), 22);
    EXPECT_EQ(joined, classes);
}

// A part of the list, by its index in listParts.
class ScenarioPart : public ScenarioRun, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ScenarioRun::SetUp();
        if (HasFatalFailure())
            return;
        classes = partClasses(GetParam());
        keepClasses(classes);
    }

    QStringList classes;
};

TEST_P(ScenarioPart, ResetAfterLoginRemovesScenarioRowsAndOnlyTheRolesTheRunMade)
{
    // What earlier scenarios would have left: rows above the baselines, and an ordinary
    // catalogue user with a role of its own, which the run did not make.
    const QString role = QStringLiteral("ksm_e2e_scenario_%1").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(exec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(role)));
    ASSERT_TRUE(exec("INSERT INTO user_groups (id, groupname) VALUES (1001, 'e2e group')"));
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO users (id, username, group_id) VALUES (1001, '%1', 1001)").arg(role)));
    ASSERT_TRUE(exec("INSERT INTO supervisors (supervisor) VALUES (1001)"));
    ASSERT_TRUE(exec("INSERT INTO client_groups (id, name) VALUES (1001, 'e2e clients')"));
    ASSERT_TRUE(exec(
        "INSERT INTO clients (client_id, hostname, hwid, group_id) VALUES (1001, 'e2e', 'e2e-hw', 1001)"));
    ASSERT_TRUE(exec("INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('e2e', 'x')"));
    ASSERT_TRUE(exec("INSERT INTO unauthorised_media_servers (hostname) VALUES ('e2e')"));
    ASSERT_TRUE(exec("INSERT INTO reports (name) VALUES ('e2e report')"));
    const QPair<int, int> before = rows();
    ASSERT_GE(before.second, 7);

    // Without the developer password "@password" is empty: the login fails, nothing is reset,
    // and the status says so.
    const KsmResult refused = ksm({"kstest", "host", "127.0.0.1", "path", "clear"});
    EXPECT_EQ(refused.status, 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("----------- Total tests result: NOK ----------------"));
    EXPECT_TRUE(refused.err.contains("###### Test : AuthTest is incompleted: NOK \n"));
    EXPECT_EQ(rows(), before);

    const KsmResult passed =
        ksm({"kstest", "host", "127.0.0.1", "path", "clear", "-p", ksmtest::catalogueParams().password});
    EXPECT_EQ(passed.status, 0) << passed.err.toStdString() << passed.out.toStdString();
    EXPECT_TRUE(passed.err.contains("----------- Total tests result: OK! ----------------"))
        << passed.err.toStdString();
    for (const QString& name : classes)
        EXPECT_TRUE(passed.err.contains(classLine(name, true))) << name.toStdString();
    EXPECT_FALSE(passed.err.contains(ksmtest::catalogueParams().password))
        << "the password reached a log line";
    EXPECT_FALSE(passed.out.contains(ksmtest::catalogueParams().password));
    EXPECT_FALSE(passed.out.contains("scenario-secret")) << "a cloud key reached a log line";

    // Without "fill" every scenario removed what it made; only what waits for the server stays,
    // and what the last universal sequence made.
    const bool universal = classes.contains("UniversalTest");
    const QPair<int, int> after = rows();
    const int universalRows[] = {
        count("SELECT count(*) FROM client_groups WHERE name='universal clients'"),
        count("SELECT count(*) FROM reports WHERE name='universal report'"),
        count("SELECT count(*) FROM report_objects o JOIN reports r ON r.id=o.report WHERE "
              "r.name='universal report'"),
    };
    for (int rows : universalRows)
        EXPECT_EQ(rows, universal ? 1 : 0) << "the last universal sequence's rows stay";
    EXPECT_EQ(after.first, before.first) << "rows at or below the baselines are kept";
    EXPECT_EQ(after.second, waitingForServer() + (universal ? 3 : 0)) << "rows above the baselines are gone";
    // The universal user of the first sequence went with the reset before the second, its role too.
    EXPECT_EQ(count("SELECT count(*) FROM users WHERE username='universal_user'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM pg_roles WHERE rolname='universal_user'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM user_groups WHERE groupname='universal users'"), 0);
    for (const ClassRows& made : scenarioRows)
        EXPECT_EQ(count(made.statement), 0) << made.statement;
    EXPECT_EQ(count("SELECT count(*) FROM tape_libraries"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM tape_cartriges"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM export_import_system_list"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM export_rules"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM import_rules"), 0);
    EXPECT_EQ(configuration("done_tasks_remove_period"), "5") << "the configuration is restored";
    EXPECT_EQ(configuration("monitoring_period"), "1");
    // The reset deleted the ordinary user's row, as it deletes every row above the baseline, but
    // its login stays.
    EXPECT_EQ(count("SELECT count(*) FROM users WHERE id=1001"), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname='%1'").arg(role)), 1);
    exec(QStringLiteral("DROP ROLE %1").arg(role));
    EXPECT_EQ(count("SELECT count(*) FROM users WHERE id=1"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM user_groups WHERE id<=4"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM pg_roles WHERE rolname=current_user"), 1);
}

TEST_P(ScenarioPart, FillKeepsTheScenarioRowsAndARefusedServerRequestFailsItsClassOnly)
{
    // The server refuses to run global rules, with a reply of its own.
    mServer.addScriptedReply("EXEC GLOBAL SCHEDULE:", "RULE IS LOCKED BY ANOTHER MANAGER");
    const bool rules = classes.contains("RulesTest");

    const KsmResult run = ksm(
        {"kstest", "host", "127.0.0.1", "path", "clear", "fill", "-p", ksmtest::catalogueParams().password});
    EXPECT_EQ(run.status, rules ? 1 : 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(rules ? "----------- Total tests result: NOK ----------------"
                                       : "----------- Total tests result: OK! ----------------"))
        << run.err.toStdString();
    if (rules) {
        const int rulesLine = run.err.indexOf(classLine("RulesTest", false));
        ASSERT_GE(rulesLine, 0) << run.err.toStdString();
        // The server's text stands under the class's line of the report.
        const QString note = run.err.mid(rulesLine, run.err.indexOf("-----", rulesLine) - rulesLine);
        EXPECT_TRUE(note.contains("RULE IS LOCKED BY ANOTHER MANAGER")) << note.toStdString();
    }
    for (const QString& name : classes) {
        if (name != "RulesTest") {
            EXPECT_TRUE(run.err.contains(classLine(name, true))) << name.toStdString();
        }
    }

    // With "fill" the rows of the part's classes stay.
    for (const ClassRows& made : scenarioRows) {
        if (classes.contains(made.className)) {
            EXPECT_GE(count(made.statement), 1) << made.statement;
        }
    }
    for (const FillCount& left : fillCounts) {
        if (classes.contains(left.className)) {
            EXPECT_EQ(count(left.statement), left.rows) << left.statement;
        }
    }
    EXPECT_EQ(configuration("done_tasks_remove_period"), "5") << "the configuration is restored";
}

INSTANTIATE_TEST_SUITE_P(List, ScenarioPart, ::testing::Range(0, int(listParts.size())));

// A report keeps its clients in a table of its own; the one a fill run keeps names a client at
// the baseline, which the reset keeps, so the reset must remove the report's client rows itself.
TEST_F(ScenarioRun, AClearAfterAFillRemovesTheReportItKept)
{
    const QString password = ksmtest::catalogueParams().password;
    keepClasses({"AuthTest", "ReportsTest"});
    const KsmResult fill = ksm({"kstest", "host", "127.0.0.1", "path", "fill", "-p", password});
    ASSERT_EQ(fill.status, 0) << fill.err.toStdString();
    ASSERT_EQ(count("SELECT count(*) FROM report_objects o JOIN reports r ON r.id=o.report WHERE "
                    "r.name='scenario report' AND o.client<=2"),
              1);

    keepClasses({"AuthTest"});
    const KsmResult clear = ksm({"kstest", "host", "127.0.0.1", "path", "clear", "-p", password});
    EXPECT_EQ(clear.status, 0) << clear.err.toStdString();
    EXPECT_TRUE(clear.err.contains(classLine("AuthTest", true))) << clear.err.toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM reports"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM report_objects"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM clients WHERE client_id<=2"), 2) << "the report's client stays";
}

} // namespace

TEST_F(ScenarioRun, AResetThatCannotFinishChangesNothingAndTheRunGoesOn)
{
    keepClasses({"AuthTest", "GlobConfTest"});
    // A row outside the reset's tables still needs a scenario's pool: the reset cannot finish.
    ASSERT_TRUE(exec("INSERT INTO reports (name) VALUES ('e2e report')"));
    ASSERT_TRUE(exec("INSERT INTO pool_list (id, pool_name, media_server) VALUES (1001, 'e2e pool', 1)"));
    ASSERT_TRUE(exec("CREATE TABLE e2e_blocker (pool integer REFERENCES pool_list (id))"));
    ASSERT_TRUE(exec("INSERT INTO e2e_blocker VALUES (1001)"));
    const QPair<int, int> before = rows();

    const KsmResult run =
        ksm({"kstest", "host", "127.0.0.1", "path", "clear", "-p", ksmtest::catalogueParams().password});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Scenario AuthTest ended with an exception")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("###### Test : AuthTest is incompleted: NOK \n"));
    EXPECT_TRUE(run.err.contains("###### Test : GlobConfTest is completed: OK! \n"));
    EXPECT_TRUE(run.err.contains("########### TESTS DEBUGGING ENDED ##################"));
    EXPECT_EQ(rows(), before) << "the reports row stays although its delete came first";
}

// Two logins, the second with a wrong password, each followed by a reset: the refused login leaves
// the session of the first, so both checks and both resets pass.
TEST_F(ScenarioRun, ARefusedSecondLoginLeavesTheSessionForTheReset)
{
    const QString password = ksmtest::catalogueParams().password;
    auto login = [](const QString& pass) {
        const QJsonObject auth{{"functionname", "auth"},
                               {"parameters", QJsonArray{"@hostname", "kestrova", pass}}};
        return QJsonObject{{"functions", QJsonArray{auth}}};
    };
    // Tests of a slot run from the last listed to the first.
    writeList("AuthTest", "AuthTest2", QJsonArray{login("not-the-password"), login("@password")});
    ASSERT_TRUE(exec("INSERT INTO reports (name) VALUES ('e2e report')"));

    const KsmResult run = ksm({"kstest", "host", "127.0.0.1", "path", "clear", "-p", password});
    EXPECT_EQ(run.status, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(classLine("AuthTest", true))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("is not reopened")) << run.err.toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM reports"), 0);
}
