// The login and logout of the session object against the substitute server and a real catalogue:
// role flags per role, every failure code, the loaders' gathered messages, the session-closed
// request and the idle timer.
#include "authorizer.h"
#include "catalogue_fixture.h"
#include "eventfilter.h"
#include "globalconfiguration.h"
#include "guiconfig.h"
#include "hang_guard.h"
#include "log_capture.h"
#include "login_fixture.h"
#include "notifier.h"
#include "session.h"
#include "sim_server_fixture.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs whole logins through the Authorizer singleton and judges them by its signals, by the
// AuthData it keeps and by the requests the substitute server has logged. A test usually prepares
// a role or a scripted reply under a name unique to the process, calls login() or auth(), and then
// reads the spies made in SetUp. createUser() works in the shared catalogue, while
// freshCatalogueUser() gives the login a database of its own that a test may damage or
// reconfigure. The authorizer and the notifier outlive a test, so the spies are made anew each
// time and the base TearDown logs out.
const QString host = QStringLiteral("127.0.0.1");
const QString password = QStringLiteral("h15-Login-pass1");
// Stands between the fields of a request. A scripted prefix that ends in it therefore matches a
// complete name and not merely the beginning of a longer one.
const QString SEP = QStringLiteral(":PWD_SEPARATE:");

// Roles are cluster-wide: names carry the process id and end in "x", so no name is the prefix of
// another one in a scripted reply.
QString uniqueName(const QString& base)
{
    // Base "user" in process 4711 gives "h15user4711x". Keep the bases in lower case: PostgreSQL
    // folds the unquoted name in CREATE ROLE, while the quoted one in the users row would keep its
    // capitals.
    return QStringLiteral("h15%1%2x").arg(base).arg(QCoreApplication::applicationPid());
}

void exec(QSqlDatabase db, const QString& statement)
{
    QSqlQuery q(db);
    // A fatal assertion returns from this helper only. The calling test is marked as failed but
    // goes on with its next statement.
    ASSERT_TRUE(q.exec(statement)) << statement.toStdString() << ": " << q.lastError().text().toStdString();
}

QStringList requestsOf(const QString& user)
{
    QStringList out;
    for (const QString& line : ksmtest::requestLogLines())
        if (line.contains(user))
            out << line;
    return out;
}

// The substitute server's answer to a password login that points at database `db`.
QString acceptedReply(const QString& db, const QString& superUser)
{
    const auto p = ksmtest::catalogueParams();
    // The host follows OK without a separator: port 5432, database d and user u give "KSM AUTH
    // OKlocalhost:5432:d:u".
    return QStringLiteral("KSM AUTH OK%1:%2:%3:%4")
        .arg(QStringLiteral("localhost"))
        .arg(p.port)
        .arg(db, superUser);
}

class Login : public LoginFixture
{
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        // A skip in the base SetUp leaves only that function, so this one has to return by itself
        // before it touches the catalogue.
        if (IsSkipped())
            return;
        admin = ksmtest::openDatabase(ksmtest::simServerParams().dbName, QStringLiteral("h15_admin"));
        ASSERT_TRUE(admin.isOpen()) << admin.lastError().text().toStdString();
        errors = std::make_unique<QSignalSpy>(Notifier::getInstance(), &Notifier::hasError);
        loggedIn = std::make_unique<QSignalSpy>(authorizer, &Authorizer::loggedIn);
        loggedOut = std::make_unique<QSignalSpy>(authorizer, &Authorizer::loggedOut);
        failed = std::make_unique<QSignalSpy>(authorizer, &Authorizer::failed);
    }

    void TearDown() override
    {
        // The base logs out and waits for the login's data thread first; the administrative
        // connection goes after that.
        LoginFixture::TearDown();
        // The member's handle must be released before removeDatabase(), which otherwise finds the
        // connection still in use.
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("h15_admin"));
    }

    // A catalogue role that may log in, with its users row and the rows of its manager roles.
    void createUser(const QString& name, const QStringList& roleTables = {}, int group = 1)
    {
        exec(admin, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(name, password));
        // The login reads the catalogue under this role, and the predefined role spares a grant
        // for each table.
        exec(admin, QStringLiteral("GRANT pg_read_all_data TO %1").arg(name));
        exec(admin,
             QStringLiteral("INSERT INTO users (username, group_id) VALUES ('%1', %2)").arg(name).arg(group));
        // A subselect in place of a number: it is pasted into the inserts below and looks the id
        // up there.
        const QString id = QStringLiteral("(SELECT id FROM users WHERE username='%1')").arg(name);
        // A table name that matches none of the branches is passed over without an error, so a
        // misspelt one shows only as a missing role flag.
        for (const QString& table : roleTables) {
            if (table == QLatin1String("supervisors"))
                exec(admin, QStringLiteral("INSERT INTO supervisors (supervisor) VALUES (%1)").arg(id));
            else if (table == QLatin1String("auditors"))
                exec(admin, QStringLiteral("INSERT INTO auditors (auditor) VALUES (%1)").arg(id));
            else if (table == QLatin1String("administrators"))
                exec(admin,
                     QStringLiteral("INSERT INTO administrators (administrator, client_group) VALUES (%1, 1)")
                         .arg(id));
            else if (table == QLatin1String("maintainers")) {
                // The maintainers row refers to a media server, so one is inserted first, named
                // after the user so that the subselect finds exactly this one.
                exec(admin,
                     QStringLiteral("INSERT INTO media_servers (hostname) VALUES ('ms-%1')").arg(name));
                exec(admin, QStringLiteral(
                                "INSERT INTO maintainers (maintainer, media_server) VALUES (%1, (SELECT id "
                                "FROM media_servers WHERE hostname='ms-%2'))")
                                .arg(id, name));
            }
        }
    }

    // A cluster superuser role whose login the server points at a fresh database of its own.
    QString freshCatalogueUser(const QString& base, QString* dbName = nullptr)
    {
        const QString name = uniqueName(base);
        const QString db = ksmtest::createFreshDatabase();
        EXPECT_FALSE(db.isEmpty());
        // Created through the administrative connection although the user logs in to another
        // database, since roles belong to the cluster. As a superuser it needs no users row or
        // grants in the fresh database.
        exec(admin, QStringLiteral("CREATE ROLE %1 SUPERUSER LOGIN PASSWORD '%2'").arg(name, password));
        // This reply alone ties the name to the fresh database, so it must be in place before the
        // login.
        ksmtest::addScriptedReply(QStringLiteral("KSM AUTH:") + name + SEP, acceptedReply(db, name));
        if (dbName)
            *dbName = db;
        return name;
    }

    // Three values make a password login; a fourth, the domain, makes it a directory login.
    void login(const QString& user) { authorizer->auth({host, user, password}); }

    Authorizer* authorizer = Authorizer::getInstance();
    QSqlDatabase admin;
    std::unique_ptr<QSignalSpy> errors, loggedIn, loggedOut, failed;
};

} // namespace

TEST_F(Login, EachRoleGetsItsFlagsAndGroup)
{
    const struct
    {
        QString base;
        QStringList tables;
        // Decides the group name only. Supervisor and auditor share group 4 and still differ in
        // flags, which follow from the manager tables.
        int group;
        // Each case has 0x01; maintainer adds 0x02, administrator 0x04, supervisor 0x08 and
        // auditor 0x20. The last case is therefore 0x01 + 0x02 + 0x04 + 0x20 = 0x27.
        uint8_t flags;
        QString groupName;
        QString role;
    } cases[] = {
        {QStringLiteral("user"), {}, 1, 0x01, QStringLiteral("Nobody"), QStringLiteral("User")},
        {QStringLiteral("maint"),
         {QStringLiteral("maintainers")},
         3,
         0x03,
         QStringLiteral("Maintainers"),
         QStringLiteral("Maintainer")},
        {QStringLiteral("admin"),
         {QStringLiteral("administrators")},
         2,
         0x05,
         QStringLiteral("Administrators"),
         QStringLiteral("Administrator")},
        {QStringLiteral("superv"),
         {QStringLiteral("supervisors")},
         4,
         0x09,
         QStringLiteral("Supervisors"),
         QStringLiteral("Superviser")},
        {QStringLiteral("audit"),
         {QStringLiteral("auditors")},
         4,
         0x21,
         QStringLiteral("Supervisors"),
         QStringLiteral("Auditor")},
        {QStringLiteral("all"),
         {QStringLiteral("maintainers"), QStringLiteral("administrators"), QStringLiteral("auditors")},
         1,
         0x27,
         QStringLiteral("Nobody"),
         QStringLiteral("Maintainer + Administrator + Auditor")},
    };
    int i = 0;
    for (const auto& c : cases) {
        const QString user = uniqueName(c.base);
        createUser(user, c.tables, c.group);
        // Uses i before the increment, so the timeouts run from 100 to 105 and a value left over
        // from the previous login cannot pass. After it, i is the number of logins expected so
        // far.
        const quint32 timeout = 100 + i++;
        ksmtest::addScriptedReply(QStringLiteral("GET CLIENT ALIVE TIMEOUT") + user + SEP,
                                  QStringLiteral("CLIENT ALIVE TIMEOUT") + SEP + QString::number(timeout));
        login(user);
        ASSERT_EQ(loggedIn->size(), i)
            << user.toStdString() << " failed with " << failed->value(0).value(0).toInt();
        const AuthData auth = authorizer->getAuth();
        EXPECT_TRUE(auth.auth_ok);
        EXPECT_EQ(auth.role_flags, c.flags) << user.toStdString();
        EXPECT_EQ(auth.user_group, c.groupName) << user.toStdString();
        EXPECT_EQ(authorizer->getUserRole(), c.role) << user.toStdString();
        EXPECT_FALSE(authorizer->isSuperUser());
        EXPECT_EQ(GuiConfig::getInstance()->username(), user);
        // The alive timeout arrives on its own thread.
        QTRY_COMPARE(authorizer->clientTimeout(), timeout);
        authorizer->logOut();
    }
    EXPECT_EQ(asserts->size(), 0);
    EXPECT_EQ(errors->size(), 0);
    EXPECT_EQ(warnings->size(), 0);
}

TEST_F(Login, SuperUserGetsAllFlagsAndNoGroup)
{
    const auto p = ksmtest::catalogueParams();
    authorizer->auth({host, p.superuser, p.password});
    ASSERT_EQ(loggedIn->size(), 1);
    const AuthData auth = authorizer->getAuth();
    // 0x11 is the 0x01 of an ordinary user plus 0x10 for the superuser. The manager flags 0x02,
    // 0x04, 0x08 and 0x20 stay unset, so the role text names no manager role either.
    EXPECT_EQ(auth.role_flags, 0x11);
    EXPECT_TRUE(auth.user_group.isEmpty());
    EXPECT_TRUE(authorizer->isSuperUser());
    EXPECT_EQ(authorizer->getUserRole(), QStringLiteral("Super user"));
    // The repository helper functions exist now.
    QSqlQuery q(admin);
    // pg_proc lists the functions of the connected database only, so the login must have worked on
    // the same database as the administrative connection. The names are in lower case because
    // PostgreSQL folds unquoted ones.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM pg_proc WHERE proname IN ('walinfoparse', "
                                      "'getincrementalsubtype')")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
}

TEST_F(Login, FailuresReportTheirCodes)
{
    const QString noReply = uniqueName(QStringLiteral("silent"));
    // An entry with a prefix but no reply; the login that meets it has to end in HostNotFound.
    ksmtest::addScriptedEntry({{QStringLiteral("prefix"), QStringLiteral("KSM AUTH:") + noReply + SEP}});
    const QString handshake = uniqueName(QStringLiteral("hs"));
    ksmtest::addScriptedReply(QStringLiteral("KSM AUTH:") + handshake + SEP,
                              QStringLiteral("_handshake_failed_ elsewhere"));
    const QString old = uniqueName(QStringLiteral("old"));
    // Differs in form from acceptedReply() by the colon after OK, and that alone turns an accepted
    // login into OldKsServer.
    ksmtest::addScriptedReply(QStringLiteral("KSM AUTH:") + old + SEP,
                              QStringLiteral("KSM AUTH OK:127.0.0.1:5432:kestrova:kestrova"));
    const QString strange = uniqueName(QStringLiteral("strange"));
    ksmtest::addScriptedReply(QStringLiteral("KSM AUTH:") + strange + SEP, QStringLiteral("WHAT?"));
    const QString noDb = uniqueName(QStringLiteral("nodb"));
    // The server accepts this login but names a database that does not exist, so the failure
    // belongs to the opening of the catalogue.
    ksmtest::addScriptedReply(QStringLiteral("KSM AUTH:") + noDb + SEP,
                              acceptedReply(QStringLiteral("h15_no_such_db"), noDb));
    const QString ldapDomain = uniqueName(QStringLiteral("dom"));
    // Directory replies are matched by the domain, which comes first in the request. What follows
    // "DOESNT OPEN" is handed on as the details, here ": server down".
    ksmtest::addScriptedReply(QStringLiteral("KSM AUTH LDAP:") + ldapDomain + SEP,
                              QStringLiteral("KSM LDAP SERVER DOESNT OPEN: server down"));
    const QString ldapShort = uniqueName(QStringLiteral("domshort"));
    // Four fields after OK, where the accepted directory reply further down has six. The short
    // form is not understood, and the whole reply goes into the details.
    ksmtest::addScriptedReply(QStringLiteral("KSM AUTH LDAP:") + ldapShort + SEP,
                              QStringLiteral("KSM AUTH LDAP OK127.0.0.1:5432:kestrova:someone"));
    const QString wrong = uniqueName(QStringLiteral("wrong"));
    // The role really exists, so in its two cases the wrong password or the unknown host is the
    // only thing at fault.
    createUser(wrong);

    const struct
    {
        QVariantList params;
        AuthorizerEnum::ResultCode code;
        QString details; // empty: not compared
    } cases[] = {
        {{host, noReply, password}, AuthorizerEnum::HostNotFound, {}},
        {{host, handshake, password}, AuthorizerEnum::NoKsServer, {}},
        {{QStringLiteral("h15-no-such-host.invalid"), wrong, password}, AuthorizerEnum::BadIp, {}},
        {{host, wrong, QStringLiteral("not-the-password")}, AuthorizerEnum::BadLoginPass, {}},
        {{host, old, password}, AuthorizerEnum::OldKsServer, {}},
        {{host, strange, password}, AuthorizerEnum::UnknownErrorCode, QStringLiteral("WHAT?")},
        {{host, QStringLiteral("ivan"), password, ldapDomain},
         AuthorizerEnum::LdapServerNotOpen,
         QStringLiteral(": server down")},
        {{host, QStringLiteral("ivan"), password, ldapShort},
         AuthorizerEnum::UnknownErrorCode,
         QStringLiteral("KSM AUTH LDAP OK127.0.0.1:5432:kestrova:someone")},
        {{host, noDb, password}, AuthorizerEnum::FailOpenDb, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params.at(1).toString().toStdString() + " expects " + std::to_string(c.code));
        // The spies gather over the whole test, so they are emptied to let the sizes below count
        // one login.
        asserts->clear();
        warnings->clear();
        failed->clear();
        authorizer->auth(c.params);
        ASSERT_EQ(failed->size(), 1);
        EXPECT_EQ(failed->at(0).at(0).toInt(), c.code);
        // A wrong name or password is the user's to mend: a warning in the user's words, with the
        // step's text in the details. Every other failure is an assertion with the step's text.
        const bool typo = c.code == AuthorizerEnum::BadLoginPass;
        const QSignalSpy& shown = typo ? *warnings : *asserts;
        ASSERT_EQ(shown.size(), 1);
        // The other spy must stay empty: a failure is shown once, either as a warning or as an
        // assertion.
        EXPECT_EQ((typo ? asserts : warnings)->size(), 0);
        EXPECT_EQ(shown.at(0).at(0).toString(),
                  typo ? QStringLiteral("The user name or password is wrong") : resultCodeText(c.code));
        const QString details = shown.at(0).at(1).toString();
        if (typo) {
            EXPECT_EQ(details, resultCodeText(c.code));
        }
        if (!c.details.isEmpty()) {
            EXPECT_EQ(details, c.details);
        }
        if (c.code == AuthorizerEnum::FailOpenDb) {
            EXPECT_TRUE(details.startsWith(
                QStringLiteral("DB name: h15_no_such_db.\nDB host name: 127.0.0.1.\nDB user name: %1.")
                    .arg(noDb)))
                << details.toStdString();
        }
        const AuthData auth = authorizer->getAuth();
        EXPECT_FALSE(auth.auth_ok);
        // The typed values stay, the password does not.
        EXPECT_EQ(auth.host, c.params.at(0).toString());
        EXPECT_TRUE(auth.password.isEmpty());
    }
    EXPECT_EQ(loggedIn->size(), 0);
}

// The separator in a login value would shift the fields after it: the server would read another
// name or password, and the password's tail would stand unmasked in its request log. No server can
// accept such a login: it is refused unsent, as a wrong one, and logged nowhere.
TEST_F(Login, ALoginValueHoldingTheSeparatorIsRefusedUnsent)
{
    // Part of the user name in each case, so a single search of the request log after the loop
    // covers them all.
    const QString marker = uniqueName(QStringLiteral("sep"));
    // Part of the offending value in each case, so finding it in a log line means that the value
    // was written out.
    const QString tail = QStringLiteral("tail-of-the-value");
    const QString bad = SEP + tail;
    const struct
    {
        const char* where;
        QVariantList params;
    } cases[] = {
        {"user name", {host, marker + bad, password}},
        {"password", {host, marker, password + bad}},
        {"directory user name", {host, marker + bad, password, QStringLiteral("corp")}},
        {"directory password", {host, marker, password + bad, QStringLiteral("corp")}},
        {"domain", {host, marker, password, marker + bad}},
        // Forming the separator with the colon beside the value.
        {"user name beginning with its tail",
         {host, QStringLiteral("PWD_SEPARATE:") + marker + tail, password}},
        {"password ending in its head", {host, marker, password + tail + QStringLiteral(":PWD_SEPARATE")}},
    };
    // The last two cases hold no complete separator. "KSM AUTH:" followed by "PWD_SEPARATE:" forms
    // one at the start of the name, and a password ending in ":PWD_SEPARATE" is completed by the
    // first colon of the separator after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        warnings->clear();
        failed->clear();
        ksmtest::LogCapture capture;
        authorizer->auth(c.params);
        ASSERT_EQ(failed->size(), 1);
        EXPECT_EQ(failed->at(0).at(0).toInt(), AuthorizerEnum::BadLoginPass);
        ASSERT_EQ(warnings->size(), 1);
        EXPECT_EQ(warnings->at(0).at(0).toString(), QStringLiteral("The user name or password is wrong"));
        EXPECT_EQ(asserts->size(), 0);
        for (const QString& line : ksmtest::LogCapture::lines())
            EXPECT_FALSE(line.contains(tail)) << line.toStdString();
    }
    EXPECT_TRUE(requestsOf(marker).isEmpty()) << requestsOf(marker).join('\n').toStdString();
    EXPECT_EQ(loggedIn->size(), 0);
}

TEST_F(Login, DirectoryLoginConnectsUnderTheCatalogueUser)
{
    const QString catalogueUser = uniqueName(QStringLiteral("dir"));
    createUser(catalogueUser);
    const QString domain = uniqueName(QStringLiteral("corp"));
    const auto p = ksmtest::catalogueParams();
    // The fourth field names the catalogue user. The connection is opened under that name with the
    // password typed for "ivan".
    ksmtest::addScriptedReply(QStringLiteral("KSM AUTH LDAP:") + domain + SEP,
                              QStringLiteral("KSM AUTH LDAP OKlocalhost:%1:%2:%3:x:y")
                                  .arg(p.port)
                                  .arg(ksmtest::simServerParams().dbName, catalogueUser));
    // The directory password is the catalogue role's password here.
    authorizer->auth({host, QStringLiteral("ivan"), password, domain});
    ASSERT_EQ(loggedIn->size(), 1);
    const AuthData auth = authorizer->getAuth();
    // The name from the reply takes the place of the typed one, which moves to ldap_username.
    EXPECT_EQ(auth.username, catalogueUser);
    EXPECT_EQ(auth.ldap_username, QStringLiteral("ivan"));
    // A password login keeps the last field of the reply here, as the IPv6 test shows; a directory
    // login leaves it empty.
    EXPECT_TRUE(auth.super_user_name.isEmpty());
    EXPECT_TRUE(authorizer->isMsAdUser());
    EXPECT_EQ(authorizer->getUsernameWithDomain(), domain + QStringLiteral("\\ivan"));
    EXPECT_EQ(auth.role_flags, 0x01);
    authorizer->logOut();
    const QStringList closed = requestsOf(QStringLiteral("KSM SESSION CLOSED:") + catalogueUser);
    ASSERT_EQ(closed.size(), 1);
    // The request carries the backslash doubled, so user ivan of domain corp is logged as
    // corp\\ivan, while getUsernameWithDomain() returns corp\ivan.
    EXPECT_TRUE(closed.at(0).endsWith(SEP + domain + QStringLiteral("\\\\ivan")))
        << closed.at(0).toStdString();
}

TEST_F(Login, IPv6CatalogueHostIsOneField)
{
    const QString user = uniqueName(QStringLiteral("six"));
    createUser(user);
    const auto p = ksmtest::catalogueParams();
    // Nothing listens on ::1 for the catalogue, so the connection fails, naming the whole host.
    ksmtest::addScriptedReply(QStringLiteral("KSM AUTH:") + user + SEP,
                              QStringLiteral("KSM AUTH OK::1:%1:%2:%3")
                                  .arg(p.port + 1)
                                  .arg(ksmtest::simServerParams().dbName, user));
    login(user);
    ASSERT_EQ(failed->size(), 1);
    EXPECT_EQ(failed->at(0).at(0).toInt(), AuthorizerEnum::FailOpenDb);
    const AuthData auth = authorizer->getAuth();
    // The fields of the reply stay readable after the failed connection, which is what lets the
    // test look at the parsing.
    EXPECT_EQ(auth.db_host, QStringLiteral("::1"));
    EXPECT_EQ(auth.db_port, QString::number(p.port + 1));
    EXPECT_EQ(auth.db_name, ksmtest::simServerParams().dbName);
    EXPECT_EQ(auth.super_user_name, user);
}

TEST_F(Login, LoaderErrorsAreGatheredLaterFirst)
{
    QString db;
    const QString user = freshCatalogueUser(QStringLiteral("loaders"), &db);
    QSqlDatabase fresh = ksmtest::openDatabase(db, QStringLiteral("h15_fresh"));
    ASSERT_TRUE(fresh.isOpen());
    // The three changes must be made before the login, because its loaders read these tables while
    // it runs.
    exec(fresh,
         QStringLiteral("INSERT INTO global_configuration (param, value) VALUES ('h15_extra', '1')")); // 8
    exec(fresh, QStringLiteral("DELETE FROM disaster_recovery_record_status"));                        // 9
    exec(fresh, QStringLiteral("DROP TABLE block_sizes"));                                             // 10
    fresh.close();
    login(user);
    ASSERT_EQ(loggedIn->size(), 1) << "the login goes on";
    // Three loaders fail but one signal is sent, after their messages have been joined.
    ASSERT_EQ(errors->size(), 1);
    EXPECT_EQ(warnings->size(), 0);
    const QString text = errors->at(0).at(0).toString();
    // One entry per failing loader, the later loader first.
    const int blockSizes = text.indexOf(QStringLiteral("[Error] Table block_sizes doesn't exist"));
    const int statuses =
        text.indexOf(QStringLiteral("[Error] DB doesn't contain data about disaster recovery plan status."));
    const int configuration = text.indexOf(
        QStringLiteral("[Error] We found a difference in global_configuration table\nThere are new "
                       "parameters in the database:\n h15_extra"));
    // indexOf() gives -1 for a missing message, and these comparisons fail on that as well, so
    // presence needs no separate check.
    EXPECT_EQ(blockSizes, 0) << text.toStdString();
    EXPECT_GT(statuses, blockSizes);
    EXPECT_GT(configuration, statuses);
    EXPECT_EQ(text.count(QStringLiteral("[Error]")), 3);
    // The second argument, which names the command when a dispatched command fails, is empty for a
    // login.
    EXPECT_TRUE(errors->at(0).at(1).toString().isEmpty());
    QSqlDatabase::removeDatabase(QStringLiteral("h15_fresh"));
}

TEST_F(Login, LoaderAssertionsEndTheLogin)
{
    const struct
    {
        QString statement;
        QString message; // the beginning of the assertion
    } cases[] = {
        {QStringLiteral("DELETE FROM crypto"), QStringLiteral("DB doesn't contain data about algorithms.")},
        {QStringLiteral("DELETE FROM global_configuration WHERE param='monitoring_period'"),
         QStringLiteral(
             "We found a difference in global_configuration table!\nThere are new parameters in the "
             "database:\n  \n\nThere are no required parameters in the database:\n monitoring_period")},
    };
    int i = 0;
    for (const auto& c : cases) {
        QString db;
        // The counter gives each pass its own role, h15assert0... and h15assert1..., as a second
        // CREATE ROLE of the same name would fail.
        const QString user = freshCatalogueUser(QStringLiteral("assert%1").arg(i++), &db);
        {
            // The inner block ends the handle's life before removeDatabase(), so the connection
            // name is free for the next pass.
            QSqlDatabase fresh = ksmtest::openDatabase(db, QStringLiteral("h15_fresh"));
            exec(fresh, c.statement);
            fresh.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("h15_fresh"));
        asserts->clear();
        failed->clear();
        login(user);
        // Unlike the gathered errors of the test above, these end the login. For
        // global_configuration the difference is the direction: an additional parameter is
        // reported and the login goes on, a missing one stops it.
        ASSERT_EQ(failed->size(), 1);
        EXPECT_EQ(failed->at(0).at(0).toInt(), AuthorizerEnum::UnknownErrorCode);
        ASSERT_EQ(asserts->size(), 1);
        EXPECT_TRUE(asserts->at(0).at(0).toString().startsWith(c.message))
            << asserts->at(0).at(0).toString().toStdString();
        EXPECT_EQ(errors->size(), 0);
        EXPECT_FALSE(authorizer->getAuth().auth_ok);
    }
    EXPECT_EQ(loggedIn->size(), 0);
}

TEST_F(Login, LogoutTellsTheServerOnlyForAnOpenSession)
{
    const QString user = uniqueName(QStringLiteral("bye"));
    createUser(user);
    const QString closedPrefix = QStringLiteral("KSM SESSION CLOSED:") + user;

    authorizer->logOut(); // no session yet
    EXPECT_EQ(requestsOf(closedPrefix).size(), 0);
    // The signal comes even without a session; only the request to the server is left out. That is
    // why the count is already 2 after the real logout.
    EXPECT_EQ(loggedOut->size(), 1);

    login(user);
    ASSERT_EQ(loggedIn->size(), 1);
    EXPECT_TRUE(KSGUI::getDataBase().isOpen());
    authorizer->logOut();
    EXPECT_EQ(loggedOut->size(), 2);
    const QStringList closed = requestsOf(closedPrefix);
    ASSERT_EQ(closed.size(), 1);
    // For user u this is "KSM SESSION CLOSED:u", the masked password and u once more, with
    // separators between. In a directory login the last field holds the domain and the typed name
    // instead.
    EXPECT_EQ(closed.at(0), closedPrefix + SEP + QStringLiteral("******") + SEP + user);

    // A second logout sends nothing more, and nothing reaches the catalogue any longer.
    authorizer->logOut();
    EXPECT_EQ(requestsOf(closedPrefix).size(), 1);
    const AuthData auth = authorizer->getAuth();
    EXPECT_FALSE(auth.auth_ok);
    EXPECT_TRUE(auth.password.isEmpty());
    // The name outlives the logout while the password is wiped.
    EXPECT_EQ(auth.username, user);
    // Asking for the connection after the logout must not open it again, and the refusal must not
    // raise the assertion for a lost connection.
    EXPECT_FALSE(KSGUI::getDataBase().isOpen());
    EXPECT_FALSE(KSGUI::SessionState::instance().tableModelDb().isOpen());
    EXPECT_EQ(asserts->size(), 0) << "a refused reopening is no lost connection";
}

// A second logout asked while the first waits for the server (a double click, a close of the
// window) comes back at once and does nothing: one loggedOut, one session-closed request.
TEST_F(Login, ALogoutAskedWhileOneRunsDoesNothing)
{
    const QString user = uniqueName(QStringLiteral("twice"));
    createUser(user);
    const QString closedPrefix = QStringLiteral("KSM SESSION CLOSED:") + user;
    login(user);
    ASSERT_TRUE(authorizer->getAuth().auth_ok);

    int secondReturned = 0;
    // The zero timer fires when an event loop next turns, here the one in which the outer logOut()
    // waits for the server, so the second call runs inside the first. If it waited for the first
    // to finish, neither could return.
    QTimer::singleShot(0, authorizer, [this, &secondReturned] {
        authorizer->logOut();
        ++secondReturned;
    });
    {
        ksmtest::HangGuard guard("a logout asked during a logout", std::chrono::seconds(60));
        authorizer->logOut();
    }
    EXPECT_EQ(secondReturned, 1) << "the second logout did not run while the first one waited";
    // The nested call sends no loggedOut of its own, unlike a logout that finds no session, which
    // does.
    EXPECT_EQ(loggedOut->size(), 1);
    EXPECT_EQ(requestsOf(closedPrefix).size(), 1);
    EXPECT_FALSE(authorizer->getAuth().auth_ok);
    EXPECT_FALSE(KSGUI::getDataBase().isOpen());
}

// A logout within the pause after a save of the global configuration sets service mode back
// before the connections close, instead of leaving the server in service mode.
TEST_F(Login, ALogoutWithinTheServiceModePauseSetsServiceModeBack)
{
    QString db;
    const QString user = freshCatalogueUser(QStringLiteral("svc"), &db);
    login(user);
    ASSERT_TRUE(authorizer->getAuth().auth_ok);
    // A connection of the test's own, since the logout closes those of the session and the setting
    // still has to be read afterwards.
    QSqlDatabase observer = ksmtest::openDatabase(db, QStringLiteral("h15_service_mode"));
    ASSERT_TRUE(observer.isOpen());
    auto serviceMode = [&observer] {
        QSqlQuery query(observer);
        query.exec(QStringLiteral("SELECT value FROM global_configuration WHERE param='service_mode'"));
        // The substitute text keeps a missing row, or a query that failed, apart from a stored
        // empty value.
        return query.first() ? query.value(0).toString() : QStringLiteral("<no row>");
    };

    // Saved as a page saves: inside the running event loop, where the restore waits on a timer.
    QVariantList values = KSGUI::getGlobalConfiguration();
    values[25] = QString(); // the key password: keep the stored hash
    bool saved = false;
    QEventLoop loop;
    // The save runs once loop.exec() has started. quit() right after it ends the loop before the
    // pause is over, so service mode is still "yes" when the logout comes.
    QTimer::singleShot(0, &loop, [&] {
        saved = KSGUI::updateGlobalConfiguration(values);
        loop.quit();
    });
    loop.exec();
    ASSERT_TRUE(saved);
    EXPECT_EQ(serviceMode(), QStringLiteral("yes"));

    authorizer->logOut();
    // The session's connections are closed by now, so the value must have been written back before
    // that.
    EXPECT_EQ(serviceMode(), QStringLiteral("no"));
    // Drops the handle so that the connection can be removed. serviceMode() refers to this
    // variable and must not be called after it.
    observer = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("h15_service_mode"));
}

// A login that fails while a session is open (the test mode logs in once per test) leaves that
// session whole: its user, password and working connections, whether the server refused or the
// catalogue did after the connections had been replaced.
TEST_F(Login, AFailedLoginLeavesTheOpenSessionWhole)
{
    const QString user = uniqueName(QStringLiteral("stay"));
    createUser(user);
    const QString noDb = uniqueName(QStringLiteral("staynodb"));
    // The scripted reply accepts this name although no role exists for it; the missing database
    // makes the login fail only after the server's consent.
    ksmtest::addScriptedReply(QStringLiteral("KSM AUTH:") + noDb + SEP,
                              acceptedReply(QStringLiteral("h15_no_such_db"), noDb));
    login(user);
    ASSERT_TRUE(authorizer->getAuth().auth_ok);

    const struct
    {
        const char* name;
        QVariantList params;
        AuthorizerEnum::ResultCode code;
    } cases[] = {
        {"refused by the server",
         {host, user, QStringLiteral("not-the-password")},
         AuthorizerEnum::BadLoginPass},
        {"refused by the catalogue", {host, noDb, password}, AuthorizerEnum::FailOpenDb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        failed->clear();
        authorizer->auth(c.params);
        ASSERT_EQ(failed->size(), 1);
        EXPECT_EQ(failed->at(0).at(0).toInt(), c.code);
        const AuthData auth = authorizer->getAuth();
        EXPECT_TRUE(auth.auth_ok);
        EXPECT_EQ(auth.username, user);
        // A login that fails without an open session leaves the password empty. Here the earlier
        // one has to be back, not the one typed last.
        EXPECT_EQ(auth.password, password);
        // Asks the catalogue itself, which proves both that the connection works and that it
        // belongs to the first user and not to the failed login.
        QSqlQuery query(KSGUI::getDataBase());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT current_user")) && query.first())
            << query.lastError().text().toStdString();
        EXPECT_EQ(query.value(0).toString(), user);
    }
    EXPECT_EQ(loggedOut->size(), 0);
}

TEST_F(Login, IdleTimerFollowsTheCatalogueSetting)
{
    QString db;
    const QString user = freshCatalogueUser(QStringLiteral("idle"), &db);
    {
        QSqlDatabase fresh = ksmtest::openDatabase(db, QStringLiteral("h15_fresh"));
        // Set before the login, which reads the setting and starts the timer from it.
        exec(fresh,
             QStringLiteral("UPDATE global_configuration SET value='1' WHERE param='session_idle_timeout'"));
        fresh.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("h15_fresh"));
    login(user);
    ASSERT_EQ(loggedIn->size(), 1);
    const QTimer& timer = authorizer->idleTimer();
    EXPECT_TRUE(GuiConfig::getInstance()->sessionBlocking());
    EXPECT_EQ(GuiConfig::getInstance()->idleTimeout(), 1u);
    EXPECT_TRUE(timer.isActive());
    // The setting counts minutes and the timer milliseconds: 1 * 60 * 1000 = 60000.
    EXPECT_EQ(timer.interval(), 60000);

    // Mouse and key input asks for a restart of the count (a coarse timer's remaining time is too
    // loose to observe the restart itself); other events do not, and every event goes on.
    QSignalSpy restarts(EventFilter::getInstance(), &EventFilter::restartIdleTimer);
    QObject target;
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QEvent paint(QEvent::Paint);
    // False means that the filter does not consume the event, so it still reaches its target.
    EXPECT_FALSE(EventFilter::getInstance()->eventFilter(&target, &move));
    EXPECT_FALSE(EventFilter::getInstance()->eventFilter(&target, &key));
    EXPECT_FALSE(EventFilter::getInstance()->eventFilter(&target, &paint));
    // Three events went through the filter, and the paint event is the one that must not count.
    EXPECT_EQ(restarts.size(), 2);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 60000);

    // A shorter timeout from the global-settings page takes effect at once.
    GuiConfig::getInstance()->setIdleTimeout(2);
    // Two minutes, 2 * 60 * 1000. The running timer takes the new interval without another login.
    EXPECT_EQ(timer.interval(), 120000);
    EXPECT_TRUE(timer.isActive());

    // Expiry logs out and tells the server.
    QMetaObject::invokeMethod(const_cast<QTimer*>(&timer), "timeout");
    EXPECT_EQ(loggedOut->size(), 1);
    EXPECT_FALSE(timer.isActive());
    EXPECT_FALSE(authorizer->getAuth().auth_ok);
    EXPECT_EQ(requestsOf(QStringLiteral("KSM SESSION CLOSED:") + user).size(), 1);

    // Logged out, input does not start the timer again.
    EventFilter::getInstance()->eventFilter(&target, &move);
    // Without this rule, input after a logout would set the count going again with no session left
    // to end.
    EXPECT_FALSE(timer.isActive());

    // With the value 0 session blocking is off and no timer runs.
    QString db0;
    // A second database, because the setting differs and belongs to the catalogue the user logs in
    // to.
    const QString off = freshCatalogueUser(QStringLiteral("idleoff"), &db0);
    {
        QSqlDatabase fresh = ksmtest::openDatabase(db0, QStringLiteral("h15_fresh"));
        exec(fresh,
             QStringLiteral("UPDATE global_configuration SET value='0' WHERE param='session_idle_timeout'"));
        fresh.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("h15_fresh"));
    login(off);
    ASSERT_EQ(loggedIn->size(), 2);
    // The first login had switched blocking on, so this shows that a later login also switches it
    // off. The timer reference still means the same object.
    EXPECT_FALSE(GuiConfig::getInstance()->sessionBlocking());
    EXPECT_FALSE(timer.isActive());
}
