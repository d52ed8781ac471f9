// The demo catalogue as scripts/run-demo loads it (pg-cluster load): loaded again whenever its
// files change, and readable by every demo user over the tables the pages query.
#include "catalogue_session.h"
#include "demo_users.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

using namespace ksmtest;

namespace {

class DemoLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KSM_REQUIRE_FIXTURE(catalogueAvailable(), "catalogue", "catalogue fixture not running");
        const CatalogueParams p = catalogueParams();
        envFile = QDir(tempDir()).filePath(QStringLiteral("catalogue.env"));
        QFile f(envFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("KSM_CATALOGUE_HOST=%1\nKSM_CATALOGUE_PORT=%2\nKSM_CATALOGUE_SUPERUSER=%3\n"
                               "KSM_CATALOGUE_PASSWORD=%4\n")
                    .arg(p.host)
                    .arg(p.port)
                    .arg(p.superuser, p.password)
                    .toUtf8());
        dbName = QStringLiteral("ksm_demo_load_%1").arg(QCoreApplication::applicationPid());
    }
    void TearDown() override
    {
        if (dbName.isEmpty() || !catalogueAvailable())
            return;
        {
            QSqlDatabase admin = openDatabase(QStringLiteral("postgres"), QStringLiteral("demo_load_admin"));
            QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(dbName));
            // Roles belong to the cluster: the demo users go with the database.
            if (madeUsers)
                for (const demo::DemoUser& u : demo::demoUsers())
                    QSqlQuery(admin).exec(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(u.name));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("demo_load_admin"));
    }

    // Runs "pg-cluster load" on the test's database; its exit code (-1 when it did not finish).
    int load(const QStringList& files)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(sourceDir() + QStringLiteral("/sim/catalogue/pg-cluster"),
                QStringList{QStringLiteral("load"), envFile, dbName} + files);
        if (!p.waitForFinished(180000))
            return -1;
        lastOutput = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // The first value of a statement run as the superuser on the test's database.
    QVariant value(const QString& sql)
    {
        QVariant out;
        {
            QSqlDatabase db = openDatabase(dbName, QStringLiteral("demo_load_db"));
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                out = q.value(0);
            else
                ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("demo_load_db"));
        return out;
    }
    QString file(const QString& name, const QString& text)
    {
        const QString path = QDir(tempDir()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return path;
    }

    // Loads the demo's own files and makes its users through the manager's own commands, as
    // run-demo does.
    void loadDemo()
    {
        const QString dir = sourceDir() + QStringLiteral("/sim/catalogue/");
        ASSERT_EQ(load({dir + QStringLiteral("schema.sql"), dir + QStringLiteral("demo-data.sql")}), 0)
            << lastOutput.toStdString();
        ksmtest::initSettingsOnce();
        const CatalogueParams p = catalogueParams();
        AuthData& a = KSGUI::SessionState::instance().authRef();
        a.super_user_name = p.superuser;
        a.role_flags = KSGUI::User | KSGUI::SuperUser;
        a.auth_ok = true;
        ASSERT_TRUE(ksmtest::openSessionOn(dbName, p.superuser, p.password));
        const QString failure = demo::createDemoUsers(QStringLiteral("demo"));
        KSGUI::SessionState::instance().closeConnections();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        madeUsers = true;
    }

    QString envFile;
    QString dbName;
    bool madeUsers = false;
    QString lastOutput;
};

// A catalogue kept from an older schema lacked the tables newer pages read, and their tables
// never loaded: the database is loaded again when a file changed, and only then.
TEST_F(DemoLoad, LoadsAgainOnlyWhenItsFilesChanged)
{
    const QString schema = file(QStringLiteral("schema.sql"), QStringLiteral("CREATE TABLE kept (x int);\n"));
    const QString data = file(QStringLiteral("data.sql"), QStringLiteral("INSERT INTO kept VALUES (1);\n"));
    ASSERT_EQ(load({schema, data}), 0) << lastOutput.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM kept")).toInt(), 1);

    // Unchanged files: the rows a demo session added stay.
    value(QStringLiteral("INSERT INTO kept VALUES (2) RETURNING x"));
    ASSERT_EQ(load({schema, data}), 0) << lastOutput.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM kept")).toInt(), 2);

    // A table added to the schema arrives, on a database loaded afresh.
    file(QStringLiteral("schema.sql"),
         QStringLiteral("CREATE TABLE kept (x int);\nCREATE TABLE added (y int);\n"));
    ASSERT_EQ(load({schema, data}), 0) << lastOutput.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM added")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM kept")).toInt(), 1);

    // A changed data file counts as well.
    file(QStringLiteral("data.sql"), QStringLiteral("INSERT INTO kept VALUES (1), (3);\n"));
    ASSERT_EQ(load({schema, data}), 0) << lastOutput.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM kept")).toInt(), 2);
}

// A load that stopped on an error leaves no mark of a finished one: the next run tries again
// and fails again, instead of handing the half-loaded database to the demo.
TEST_F(DemoLoad, AFailedLoadIsNotTakenForALoadedDatabase)
{
    const QString schema = file(QStringLiteral("schema.sql"), QStringLiteral("CREATE TABLE kept (x int);\n"));
    const QString data =
        file(QStringLiteral("data.sql"), QStringLiteral("INSERT INTO missing VALUES (1);\n"));
    EXPECT_NE(load({schema, data}), 0);
    EXPECT_NE(load({schema, data}), 0) << lastOutput.toStdString();
    file(QStringLiteral("data.sql"), QStringLiteral("INSERT INTO kept VALUES (1);\n"));
    ASSERT_EQ(load({schema, data}), 0) << lastOutput.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM kept")).toInt(), 1);
}

// The demo's own files, loaded as run-demo loads them, and its users made as run-demo makes
// them: every demo user reads every catalogue table (the table pages query them; where one holds
// a stored secret, its other columns), only the auditor reads the audit journal.
TEST_F(DemoLoad, DemoUsersReadTheTablesThePagesQuery)
{
    loadDemo();
    if (HasFatalFailure())
        return;
    const QString refused =
        value(QStringLiteral(
                  "SELECT coalesce(string_agg(r || ': ' || n.nspname || '.' || c.relname, ', ' ORDER BY r, "
                  "c.relname), '') "
                  "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace, "
                  "unnest(ARRAY['ivanova', 'petrov', 'sidorov', 'smirnova', 'kuznetsov']) r "
                  "WHERE c.relkind IN ('r', 'v', 'm', 'p') AND n.nspname IN ('public', 'kestrova_audit') "
                  "AND NOT has_any_column_privilege(r, c.oid, 'SELECT') "
                  "AND NOT (n.nspname = 'kestrova_audit' AND r <> 'smirnova')"))
            .toString();
    EXPECT_EQ(refused, QString());
    // The catalogue's own grants decide what a role may do: no row-level rule of the substitute's.
    // The one rule is the role commands' own, which keeps the key password's hash aside.
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT coalesce(string_agg(c.relname || '.' || coalesce(p.polname, ''), ', '), '') "
                        "FROM pg_class c LEFT JOIN pg_policy p ON p.polrelid = c.oid WHERE (c.relrowsecurity "
                        "OR p.oid IS NOT NULL) AND NOT (c.relname = 'global_configuration' AND "
                        "coalesce(p.polname, 'key_hash_hidden') = 'key_hash_hidden')"))
                  .toString(),
              QString())
        << "the substitute catalogue holds a row-level rule";
    // The supervisor makes the prepared-resources table from the policy rules (its page is the
    // supervisors' and the super user's).
    {
        QSqlDatabase db = openDatabase(dbName, QStringLiteral("demo_load_supervisor"));
        QSqlQuery q(db);
        for (const char* sql : {"SET ROLE sidorov", "CREATE TABLE public.prepared_resources_tmp (id int)"})
            EXPECT_TRUE(q.exec(QString::fromLatin1(sql)))
                << sql << ": " << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("demo_load_supervisor"));
}

// A full copy has no incremental subtype: the demo's record pages show what the server writes.
TEST_F(DemoLoad, FullRecordsCarryNoIncrementalSubtype)
{
    const QString dir = sourceDir() + QStringLiteral("/sim/catalogue/");
    ASSERT_EQ(load({dir + QStringLiteral("schema.sql"), dir + QStringLiteral("demo-data.sql")}), 0)
        << lastOutput.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM repository r JOIN postgresql_repository_extentions e "
                                   "ON e.record = r.record_id WHERE r.backup_type = 1 "
                                   "AND e.param IN ('incremental_subtype', 'pg_pro_backup_mode')"))
                  .toInt(),
              0);
}

// run-demo greets with each demo user and what the role may do (read by scripts/demo-users.sql):
// the administrator of one client group is named so, not just "administrator".
TEST_F(DemoLoad, DemoUsersAreListedWithWhatTheirRoleMayDo)
{
    loadDemo();
    if (HasFatalFailure())
        return;
    QFile script(sourceDir() + QStringLiteral("/scripts/demo-users.sql"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    QStringList lines;
    {
        QSqlDatabase db = openDatabase(dbName, QStringLiteral("demo_load_users"));
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QString::fromUtf8(script.readAll()))) << q.lastError().text().toStdString();
        while (q.next())
            lines << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("demo_load_users"));
    // kuznetsov has no role, so no login, and is not offered.
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    const char* const expected[] = {
        "ivanova|administrator, listed for client group Office: ",
        "petrov|maintainer of media server ",
        "sidorov|supervisor of every client group and media server",
        "smirnova|auditor: ",
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(lines.at(i).startsWith(QString::fromUtf8(expected[i]))) << lines.at(i).toStdString();
    EXPECT_TRUE(lines.at(1).contains(QLatin1String("backup-ms2"))) << lines.at(1).toStdString();
}

} // namespace
