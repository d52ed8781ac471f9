// Every manager user holds a catalogue login of its own. Logged in with it the way psql logs in
// (libpq, the user's name and password), each demo user may do in the catalogue only what its
// role's pages need: no auditor takes a role or sets another user's password, and no stored
// secret is read by a role whose pages never show or edit it. The same holds for users an
// earlier load of the demo made with wider grants, once the demo users are made again.
#include "catalogue_session.h"
#include "demo_users.h"
#include "ksdbenum.h"
#include "ksfdhelper.h"
#include "modulehelper.h"
#include "privileges.h"
#include "session.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

using namespace KSGUI;

namespace {

const QString password = QStringLiteral("demo");

QString suffix()
{
    return QStringLiteral("l") + QString::number(QCoreApplication::applicationPid());
}

QString demoName(const char* stem)
{
    return QLatin1String(stem) + suffix();
}

bool execAs(QSqlDatabase db, const QString& statement)
{
    QSqlQuery q(db);
    if (q.exec(statement))
        return true;
    ADD_FAILURE() << statement.toStdString() << ": " << q.lastError().text().toStdString();
    return false;
}

struct ConnectionCloser
{
    void operator()(PGconn* c) const { PQfinish(c); }
};
using Connection = std::unique_ptr<PGconn, ConnectionCloser>;

// A catalogue login as psql makes it.
Connection loginAs(const QString& db, const QString& user)
{
    const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
    const QByteArray port = QByteArray::number(p.port);
    const QByteArray host = p.host.toUtf8(), name = db.toUtf8(), role = user.toUtf8(),
                     secret = password.toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* values[] = {host.constData(), port.constData(),   name.constData(),
                            role.constData(), secret.constData(), nullptr};
    return Connection(PQconnectdbParams(keys, values, 0));
}

// Whether the statement ran; what it changed is rolled back.
bool allowed(PGconn* c, const QString& statement, std::string* error)
{
    PQclear(PQexec(c, "BEGIN"));
    PGresult* r = PQexec(c, statement.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(r);
    *error = PQresultErrorMessage(r);
    PQclear(r);
    PQclear(PQexec(c, "ROLLBACK"));
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// The list query of a table page, its filter's place left empty.
QString pageQuery(const QString& file)
{
    QFile page(ksmtest::sourceDir() + file);
    if (!page.open(QIODevice::ReadOnly))
        return QStringLiteral("<no page %1>").arg(file);
    const QString text = QString::fromUtf8(page.readAll());
    const QString start = QStringLiteral("query: \"");
    const int from = text.indexOf(start) + start.size();
    return text.mid(from, text.indexOf(QLatin1Char('"'), from) - from)
        .replace(QStringLiteral("%1"), QString());
}

// A statement that fails unless `statement` gives a row: a row the catalogue hides reads as none.
QString someRow(const QString& statement)
{
    return QStringLiteral("WITH r AS (%1) SELECT 1 / count(*) FROM r").arg(statement);
}

struct Attempt
{
    const char* what;
    QString statement; // %1 the user's own role, %2 another user's
    // Allowed for: administrator, maintainer, supervisor, auditor.
    bool allowedFor[4];
};

const char* const roleNames[] = {"ivanova", "petrov", "sidorov", "smirnova"};

std::vector<Attempt> attempts()
{
    return {
        // CREATEROLE, which a supervisor needs to make users and set their passwords.
        {"take a server-side role",
         QStringLiteral("GRANT pg_execute_server_program TO %1"),
         {false, false, true, false}},
        {"set another user's password",
         QStringLiteral("ALTER ROLE %2 PASSWORD 'taken-by-another'"),
         {false, false, true, false}},
        // The secrets: the clouds' for those who may change a cloud, the bind password for those
        // who set up the directory connection, a method's token for the super user alone.
        {"read a cloud's secret key",
         QStringLiteral("SELECT secret_key_access FROM s3_clouds"),
         {false, true, true, false}},
        {"read a cloud's proxy password",
         QStringLiteral("SELECT proxy_password FROM s3_clouds"),
         {false, true, true, false}},
        {"read the bind password",
         QStringLiteral("SELECT password FROM ldap_configuration"),
         {false, false, true, false}},
        {"read a method's token",
         QStringLiteral("SELECT token FROM secret_methods"),
         {false, false, false, false}},
        {"read the whole cloud rows", QStringLiteral("SELECT * FROM s3_clouds"), {false, true, true, false}},
        {"read the whole method rows",
         QStringLiteral("SELECT * FROM secret_methods"),
         {false, false, false, false}},
        // What the pages read of those tables stays readable.
        {"read the clouds list",
         pageQuery(QStringLiteral("/src/qml/Storages/CloudsTableView.qml")),
         {true, true, true, true}},
        {"read the methods list as all but the super user",
         QStringLiteral(
             "SELECT id, name, storage, (SELECT name FROM secret_storages WHERE id = "
             "secret_methods.storage), '********' AS token, method, description FROM secret_methods"),
         {true, true, true, true}},
        {"count the clouds", QStringLiteral("SELECT count(*) FROM s3_clouds"), {true, true, true, true}},
        {"read the directory connection",
         QStringLiteral("SELECT domain, login, protocol, address, port FROM ldap_configuration"),
         {true, true, true, true}},
        // The key password's hash, a client's password hash and a client-defined storage's
        // method (it may hold a cloud's secret key): no page of these roles shows them, but the
        // storage editor of the supervisor.
        {"read the key password's hash",
         someRow(QStringLiteral("SELECT value FROM global_configuration WHERE param = 'ks_key_hash'")),
         {false, false, false, false}},
        {"read the settings",
         someRow(QStringLiteral("SELECT param, value FROM global_configuration")),
         {true, true, true, true}},
        {"switch service mode",
         someRow(QStringLiteral("UPDATE global_configuration SET value = value WHERE param = 'service_mode' "
                                "RETURNING param")),
         {false, true, true, false}},
        {"read a client's password hash",
         QStringLiteral("SELECT hash FROM clients"),
         {false, false, false, false}},
        {"read the whole client rows", QStringLiteral("SELECT * FROM clients"), {false, false, false, false}},
        {"read a client's properties",
         QStringLiteral("SELECT client_id, hostname, hwid, mac, ipv4, ipv6, last_online, storage_capacity, "
                        "centralized_restore, version, os_type_id, os_distributor FROM clients"),
         {true, true, true, true}},
        {"read a storage's method",
         QStringLiteral("SELECT method FROM client_defined_storages"),
         {false, false, true, false}},
        {"read the client-defined storages list",
         QStringLiteral("SELECT id, name, pool, metadata_fs_pool, description FROM client_defined_storages"),
         {true, true, true, true}},
        // The audit log copies whole changed rows, the key password's hash among them; its page
        // shows who changed what, and the statement, which carries no secret.
        {"read the audit log's copies of rows",
         QStringLiteral("SELECT original_data, new_data FROM kestrova_audit.logged_actions"),
         {false, false, false, false}},
        {"read the audit log",
         QStringLiteral("SELECT id, schema_name, table_name, user_name, inet_client_addr, inet_server_addr, "
                        "action_tstamp, action, query FROM kestrova_audit.logged_actions"),
         {false, false, false, true}},
    };
}

class RoleLogins : public ::testing::TestWithParam<bool>
{
protected:
    static void SetUpTestSuite()
    {
        ksmtest::initSettingsOnce();
        KSDbEnum::getInstance();
        if (!ksmtest::catalogueAvailable())
            return;
        const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
        db = ksmtest::createFreshDatabase();
        ASSERT_FALSE(db.isEmpty());
        {
            QSqlDatabase load = ksmtest::openDatabase(db, QStringLiteral("role_logins_load"));
            ASSERT_TRUE(load.isOpen());
            ASSERT_TRUE(execAs(load, ksmtest::demoDataSql()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("role_logins_load"));
        makeDemoUsers();
    }

    static void makeDemoUsers()
    {
        const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
        AuthData& a = SessionState::instance().authRef();
        a.host = QStringLiteral("127.0.0.1");
        a.super_user_name = p.superuser;
        a.role_flags = User | SuperUser;
        a.auth_ok = true;
        ASSERT_TRUE(ksmtest::openSessionOn(db, p.superuser, p.password));
        ModuleHelper::getInstance()->loadModules();
        KsfdHelper::getInstance()->loadParams();
        const QString failure = demo::createDemoUsers(password, suffix());
        SessionState::instance().closeConnections();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    static void TearDownTestSuite()
    {
        SessionState::instance().closeConnections();
        if (db.isEmpty())
            return;
        {
            QSqlDatabase admin =
                ksmtest::openDatabase(QStringLiteral("postgres"), QStringLiteral("role_logins"));
            QSqlQuery q(admin);
            q.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(db));
            for (const demo::DemoUser& u : demo::demoUsers(suffix()))
                q.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(sqlRoleName(u.name)));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("role_logins"));
    }

    // The grants an earlier load gave: every table whole to every user, CREATEROLE to the auditor.
    static void widenGrantsAsBefore()
    {
        QSqlDatabase admin = ksmtest::openDatabase(db, QStringLiteral("role_logins_widen"));
        for (const demo::DemoUser& u : demo::demoUsers(suffix()))
            execAs(
                admin,
                QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO %1").arg(sqlRoleName(u.name)));
        execAs(admin, QStringLiteral("ALTER USER %1 WITH CREATEROLE").arg(sqlRoleName(demoName("smirnova"))));
        admin.close();
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("role_logins_widen"));
    }

    static QString db;
};

QString RoleLogins::db;

TEST_P(RoleLogins, EachRoleDoesWithItsOwnLoginOnlyWhatItsPagesNeed)
{
    if (!ksmtest::catalogueAvailable())
        GTEST_SKIP() << "the catalogue fixture is not running";
    if (GetParam()) {
        widenGrantsAsBefore();
        makeDemoUsers();
    }
    const QString other = sqlRoleName(demoName("kuznetsov"));
    // A user without a role has no login at all.
    EXPECT_NE(PQstatus(loginAs(db, demoName("kuznetsov")).get()), CONNECTION_OK);
    for (int role = 0; role < 4; ++role) {
        const QString user = demoName(roleNames[role]);
        SCOPED_TRACE(user.toStdString());
        Connection c = loginAs(db, user);
        ASSERT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
        for (const Attempt& a : attempts()) {
            SCOPED_TRACE(a.what);
            const QString self = sqlRoleName(user);
            QString statement = a.statement;
            statement.replace(QStringLiteral("%1"), self).replace(QStringLiteral("%2"), other);
            std::string error;
            const bool ran = allowed(c.get(), statement, &error);
            EXPECT_EQ(ran, a.allowedFor[role]) << error;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, RoleLogins, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("MadeAgainOverWiderGrants")
                                               : std::string("MadeAnew");
                         });

} // namespace
