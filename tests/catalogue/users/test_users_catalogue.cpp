// Users, notification groups and roles against a real PostgreSQL: the catalogue role of each user
// read back from pg_roles and has_table_privilege through the commands' whole life, names and
// passwords with quotes, and the refusals that must leave the catalogue as it was.
#include "administration.h"
#include "catalogue_session.h"
#include "customsqlquery.h"
#include "exceptions.h"
#include "ksdbenum.h"
#include "log_capture.h"
#include "notifier.h"
#include "privileges.h"
#include "qt_print.h"
#include "session.h"
#include "sqlbuilders.h"
#include "usergroups.h"
#include "users.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace KSGUI;

namespace {

class Users : public ksmtest::CatalogueSessionTest
{
protected:
    Users() : CatalogueSessionTest(true) {}

    void SetUp() override
    {
        CatalogueSessionTest::SetUp();
        AuthData& a = SessionState::instance().authRef();
        a.super_user_name = a.username;
        a.role_flags = KSGUI::SuperUser | KSGUI::User;
    }

    void TearDown() override
    {
        for (const QString& role : mRoles) {
            if (!roleExists(role))
                continue;
            exec(QStringLiteral("DROP OWNED BY %1").arg(sqlRoleName(role)));
            exec(QStringLiteral("DROP ROLE %1").arg(sqlRoleName(role)));
        }
        CatalogueSessionTest::TearDown();
    }

    static bool exec(const QString& statement)
    {
        QSqlQuery q(getDataBase());
        const bool ok = q.exec(statement);
        if (!ok)
            ADD_FAILURE() << statement.toStdString() << ": " << q.lastError().text().toStdString();
        return ok;
    }

    static QVariant scalar(const QString& statement)
    {
        QSqlQuery q(getDataBase());
        if (!q.exec(statement) || !q.first())
            return QVariant();
        return q.value(0);
    }

    static bool roleExists(const QString& role)
    {
        return scalar(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname=%1").arg(sqlQuoted(role)))
                   .toInt() == 1;
    }

    static bool attribute(const QString& role, const char* column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM pg_roles WHERE rolname=%2")
                          .arg(QLatin1String(column), sqlQuoted(role)))
            .toBool();
    }

    static bool may(const QString& role, const char* table, const char* privilege)
    {
        return scalar(QStringLiteral("SELECT has_table_privilege(%1, %2, %3)")
                          .arg(sqlQuoted(role), sqlQuoted(QLatin1String(table)),
                               sqlQuoted(QLatin1String(privilege))))
            .toBool();
    }

    static int rows(const QString& statement) { return scalar(statement).toInt(); }

    // Roles are cluster-wide: every name carries the process id.
    QString name(const QString& stem = QString())
    {
        static int serial = 0;
        const QString n =
            QStringLiteral("u%1x%2%3").arg(QCoreApplication::applicationPid()).arg(++serial).arg(stem);
        mRoles << n;
        return n;
    }

    static QVariant run(int command, const QVariantList& args)
    {
        return KSDbEnum::getInstance()->exec(command, args);
    }

    static QVariantList userValues(const QString& user, const QString& password,
                                   const QString& group = QStringLiteral("Nobody"))
    {
        return {user,
                group,
                QStringLiteral("Full Name"),
                QStringLiteral("Street 1"),
                QStringLiteral("123"),
                QStringLiteral("Office 2"),
                user + QStringLiteral("@corp.test"),
                password};
    }

    // A PostgreSQL login, as the server tries one for the manager's login.
    bool canLogIn(const QString& user, const QString& password) const
    {
        const ksmtest::CatalogueParams p = ksmtest::catalogueParams();
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("as_user"));
            db.setHostName(p.host);
            db.setPort(p.port);
            db.setDatabaseName(mDbName);
            db.setUserName(user);
            db.setPassword(password);
            ok = db.open();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("as_user"));
        return ok;
    }

    QStringList mRoles;
};

TEST_F(Users, CreateChangeAndDrop)
{
    const QString user = name();
    const QVariant id = run(KSDbEnum::AddUser, userValues(user, QStringLiteral("Pw-1")));
    ASSERT_GT(id.toInt(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT id FROM users WHERE username=%1").arg(sqlQuoted(user))),
              id.toInt());
    ASSERT_TRUE(roleExists(user));
    EXPECT_FALSE(attribute(user, "rolcanlogin"));
    EXPECT_FALSE(attribute(user, "rolcreaterole"));
    EXPECT_TRUE(may(user, "users", "SELECT"));
    EXPECT_FALSE(may(user, "users", "INSERT"));

    const QVariantList stored = run(KSDbEnum::GetUser, {user}).toList();
    ASSERT_EQ(stored.size(), 7);
    EXPECT_EQ(stored.at(1).toString(), QStringLiteral("Nobody"));
    EXPECT_EQ(stored.at(2).toString(), QStringLiteral("Full Name"));

    QVariantList changed = stored;
    changed[2] = QStringLiteral("Other Name");
    EXPECT_TRUE(run(KSDbEnum::UpdateUser, {user, changed}).toBool());
    EXPECT_EQ(scalar(QStringLiteral("SELECT fullname FROM users WHERE username=%1").arg(sqlQuoted(user)))
                  .toString(),
              QStringLiteral("Other Name"));

    // A second user with the same name or the same e-mail is refused before any role statement.
    EXPECT_THROW(UsersDataManagement().create(userValues(user, QStringLiteral("x"))), DBException);
    QVariantList sameMail = userValues(name(), QStringLiteral("x"));
    sameMail[6] = user + QStringLiteral("@corp.test");
    EXPECT_THROW(UsersDataManagement().create(sameMail), DBException);
    EXPECT_FALSE(roleExists(sameMail.at(0).toString()));

    run(KSDbEnum::DeleteUser, {user, true});
    EXPECT_FALSE(roleExists(user));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM users WHERE username=%1").arg(sqlQuoted(user))), 0);
}

// A stored user without an e-mail (as the built-in one) opens for editing; an update must give
// it one, and stores it.
TEST_F(Users, RowWithoutEmailOpensAndUpdateNeedsOne)
{
    const QString user = name();
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO users (username) VALUES (%1)").arg(sqlQuoted(user))));
    const QVariantList stored = UsersDataManagement().get(user);
    ASSERT_EQ(stored.size(), 7);
    EXPECT_TRUE(stored.at(6).toString().isEmpty());

    EXPECT_THROW(UsersDataManagement().update(user, stored), Assert);
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT email FROM users WHERE username=%1").arg(sqlQuoted(user))).isNull());
    QVariantList changed = stored;
    changed[6] = user + QStringLiteral("@corp.test");
    EXPECT_TRUE(UsersDataManagement().update(user, changed));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT email FROM users WHERE username=%1").arg(sqlQuoted(user))).toString(),
        changed.at(6).toString());
    exec(QStringLiteral("DELETE FROM users WHERE username=%1").arg(sqlQuoted(user)));
}

TEST_F(Users, DirectoryPrefixAndServiceRolesAreRefused)
{
    try {
        UsersDataManagement().create(userValues(QStringLiteral("_ald_ivan_corp"), QStringLiteral("p")));
        ADD_FAILURE() << "a directory name was accepted";
    } catch (const Critical& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Username cannot start with one of this prefixes: \"_ms_ad_,_ald_\""));
    }

    // A role without a users row may belong to the backup system: it is never dropped.
    const QString service = name();
    exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'service'").arg(sqlRoleName(service)));
    EXPECT_FALSE(run(KSDbEnum::AddUser, userValues(service, QStringLiteral("new"))).isValid());
    EXPECT_THROW(UsersDataManagement().create(userValues(service, QStringLiteral("new"))), Critical);
    EXPECT_TRUE(roleExists(service));
    EXPECT_TRUE(attribute(service, "rolcanlogin"));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM users WHERE username=%1").arg(sqlQuoted(service))),
              0);
}

// A name the catalogue keeps for itself passes the name check, and its refusal says why in words,
// not only as a code.
TEST_F(Users, AReservedNameIsRefusedInWords)
{
    const int before = rows(QStringLiteral("SELECT count(*) FROM users"));
    EXPECT_TRUE(run(KSDbEnum::IsValidUsername, {QStringLiteral("public")}).toBool());
    QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
    EXPECT_FALSE(
        run(KSDbEnum::AddUser, userValues(QStringLiteral("public"), QStringLiteral("Pw-1"))).isValid());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.at(0).at(0).toString().startsWith(QStringLiteral(
        "Invalid database operation. Error code: 42939. \nThe catalogue keeps this name for its "
        "own use; choose another one.")))
        << errors.at(0).at(0).toString().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM users")), before);
}

TEST_F(Users, FailedRowInsertLeavesNoRole)
{
    const QString user = name();
    EXPECT_FALSE(
        run(KSDbEnum::AddUser, userValues(user, QStringLiteral("p"), QStringLiteral("no such group")))
            .isValid());
    EXPECT_FALSE(roleExists(user));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM users WHERE username=%1").arg(sqlQuoted(user))), 0);
    EXPECT_FALSE(CustomSqlQuery::transactionInProgress());
}

TEST_F(Users, QuotesInNamesAndPasswordsAndNoPasswordInMessages)
{
    ksmtest::LogCapture capture;
    const QString user = name(QStringLiteral("q'u\"ote"));
    const QString first = QStringLiteral("fir'st\"pw\\;--");
    const QString second = QStringLiteral("sec'ond\"pw$$x");
    ASSERT_GT(run(KSDbEnum::AddUser, userValues(user, first)).toInt(), 1);
    ASSERT_TRUE(run(KSDbEnum::AddToSupervisors, {user}).isValid());

    EXPECT_TRUE(canLogIn(user, first));
    run(KSDbEnum::ChangeUserPassword, {user, second});
    EXPECT_TRUE(canLogIn(user, second));
    EXPECT_FALSE(canLogIn(user, first));

    // A password statement that fails names neither its statement nor its password.
    const QString ghost = name();
    try {
        changeUserPassword(ghost, second);
        ADD_FAILURE() << "a password was set for a missing role";
    } catch (const DBException& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(QStringLiteral("Can't change the password"))) << text.toStdString();
        EXPECT_FALSE(text.contains(second)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("ALTER ROLE"))) << text.toStdString();
    }
    run(KSDbEnum::ChangeUserPassword, {ghost, second});
    run(KSDbEnum::AddUser, userValues(ghost, second, QStringLiteral("no such group")));
    for (const QString& line : ksmtest::LogCapture::lines()) {
        EXPECT_FALSE(line.contains(first)) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("sec'ond"))) << line.toStdString();
    }

    EXPECT_FALSE(run(KSDbEnum::DeleteFromSupervisors, {user}).isValid());
    run(KSDbEnum::DeleteUser, {user, false});
    EXPECT_FALSE(roleExists(user));
}

// A password reaches the catalogue only as the verifier the catalogue stores, made with its own
// password_encryption, as PostgreSQL's own clients send it: with every statement of the session
// logged and a failed change among them, the cluster's log never holds a typed password; the
// failed change went once; the new password logs in.
TEST_F(Users, PasswordsReachTheCatalogueOnlyAsVerifiers)
{
    const QString serverLog = ksmtest::catalogueParams().serverLog;
    QFile log(serverLog);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << serverLog.toStdString();
    const qint64 start = log.size();
    ASSERT_TRUE(exec(QStringLiteral("SET log_statement = 'all'")));

    const struct
    {
        const char* encryption;
        const char* stored;
        bool logsIn; // the cluster takes SCRAM logins only
    } cases[] = {{"scram-sha-256", "SCRAM-SHA-256$4096:", true}, {"md5", "md5", false}};
    QStringList typed;
    QStringList ghosts;
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encryption);
        ASSERT_TRUE(exec(QStringLiteral("SET password_encryption = '%1'").arg(QLatin1String(c.encryption))));
        auto password = [&] {
            typed << QStringLiteral("Typed-%1-%2-pw'x").arg(QCoreApplication::applicationPid()).arg(++serial);
            return typed.last();
        };
        auto stored = [&](const QString& role) {
            return scalar(QStringLiteral("SELECT rolpassword FROM pg_authid WHERE rolname=%1")
                              .arg(sqlQuoted(role)))
                .toString();
        };
        auto md5Of = [](const QString& pw, const QString& role) {
            return QStringLiteral("md5") +
                   QString::fromLatin1(
                       QCryptographicHash::hash((pw + role).toUtf8(), QCryptographicHash::Md5).toHex());
        };

        const QString user = name();
        const QString first = password();
        ASSERT_GT(run(KSDbEnum::AddUser, userValues(user, first)).toInt(), 1);
        EXPECT_TRUE(stored(user).startsWith(QLatin1String(c.stored))) << stored(user).toStdString();
        ASSERT_TRUE(exec(QStringLiteral("ALTER ROLE %1 LOGIN").arg(sqlRoleName(user))));
        const QString second = password();
        run(KSDbEnum::ChangeUserPassword, {user, second});
        EXPECT_TRUE(stored(user).startsWith(QLatin1String(c.stored))) << stored(user).toStdString();
        if (c.logsIn) {
            EXPECT_TRUE(canLogIn(user, second));
            EXPECT_FALSE(canLogIn(user, first));
        } else {
            EXPECT_EQ(stored(user), md5Of(second, user));
        }

        // A change the catalogue refuses: the server logs the failed statement.
        ghosts << name();
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        EXPECT_FALSE(run(KSDbEnum::ChangeUserPassword, {ghosts.last(), password()}).isValid());
        EXPECT_EQ(errors.count(), 1);
    }

    log.seek(start);
    const QString text = QString::fromUtf8(log.readAll());
    ASSERT_TRUE(text.contains(QStringLiteral("SET password_encryption = 'md5'")))
        << "the statements were logged";
    // Up to the quote, which a literal would double.
    for (const QString& pw : typed)
        EXPECT_FALSE(text.contains(pw.left(pw.indexOf(QLatin1Char('\''))))) << pw.toStdString();
    for (const QString& ghost : ghosts) {
        const QString sent = QStringLiteral("statement: ALTER ROLE %1 PASSWORD").arg(sqlRoleName(ghost));
        EXPECT_EQ(text.count(sent), 1) << "a failed password change is not sent again";
        EXPECT_TRUE(text.contains(QStringLiteral("role \"%1\" does not exist").arg(ghost)));
    }
}

TEST_F(Users, SupervisorsAloneCarryCreaterole)
{
    const QString user = name();
    ASSERT_GT(run(KSDbEnum::AddUser, userValues(user, QStringLiteral("p"))).toInt(), 1);
    ASSERT_GT(run(KSDbEnum::AddToSupervisors, {user}).toInt(), 0);
    EXPECT_TRUE(attribute(user, "rolcanlogin"));
    EXPECT_TRUE(attribute(user, "rolcreaterole"));
    EXPECT_TRUE(may(user, "users", "INSERT"));
    try {
        addUserToSupervisors(user);
        ADD_FAILURE() << "a second supervisor row was accepted";
    } catch (const DBException& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).contains(user + QStringLiteral(" is in supervisors list already")));
    }
    // A supervisor keeps CREATEROLE through an auditor role of its own coming and going.
    ASSERT_GT(run(KSDbEnum::AddToAuditors, {user}).toInt(), 0);
    run(KSDbEnum::DeleteFromAuditors, {user});
    EXPECT_TRUE(attribute(user, "rolcreaterole"));
    ASSERT_GT(run(KSDbEnum::AddToAuditors, {user}).toInt(), 0);

    // Losing the supervisor role drops CREATEROLE even for an auditor; LOGIN stays with the auditor row.
    run(KSDbEnum::DeleteFromSupervisors, {user});
    EXPECT_FALSE(attribute(user, "rolcreaterole"));
    EXPECT_TRUE(attribute(user, "rolcanlogin"));
    run(KSDbEnum::DeleteFromAuditors, {user});
    EXPECT_FALSE(attribute(user, "rolcanlogin"));
    EXPECT_FALSE(may(user, "users", "INSERT"));
    EXPECT_TRUE(may(user, "users", "SELECT"));

    // An auditor gets no CREATEROLE, and loses one that an older catalogue gave it.
    const QString auditor = name();
    ASSERT_GT(run(KSDbEnum::AddUser, userValues(auditor, QStringLiteral("p"))).toInt(), 1);
    ASSERT_GT(run(KSDbEnum::AddToAuditors, {auditor}).toInt(), 0);
    EXPECT_TRUE(attribute(auditor, "rolcanlogin"));
    EXPECT_FALSE(attribute(auditor, "rolcreaterole"));
    ASSERT_TRUE(exec(QStringLiteral("ALTER USER %1 WITH CREATEROLE").arg(sqlRoleName(auditor))));
    run(KSDbEnum::DeleteFromAuditors, {auditor});
    EXPECT_FALSE(attribute(auditor, "rolcreaterole"));

    // Nobody removes their own supervisor or auditor role: a warning, nothing changes.
    EXPECT_THROW(deleteUserFromSupervisors(KSSess::username()), Warning);
    EXPECT_THROW(deleteUserFromAuditors(KSSess::username()), Warning);
}

TEST_F(Users, MaintainersAdministratorsAndPolicies)
{
    const QString user = name();
    const QString host = name(QStringLiteral("ms"));
    const QString group = name(QStringLiteral("cg"));
    ASSERT_GT(run(KSDbEnum::AddUser, userValues(user, QStringLiteral("p"))).toInt(), 1);
    exec(QStringLiteral("INSERT INTO media_servers (hostname) VALUES (%1)").arg(sqlQuoted(host)));
    exec(QStringLiteral("INSERT INTO client_groups (name) VALUES (%1)").arg(sqlQuoted(group)));
    exec(QStringLiteral("INSERT INTO backup_strategies (strategy_id, name) VALUES (901, 'p1'), (902, 'p2')"));

    const int maintainer = run(KSDbEnum::AddToMaintainers, {user, host}).toInt();
    ASSERT_GT(maintainer, 0);
    EXPECT_TRUE(attribute(user, "rolcanlogin"));
    EXPECT_TRUE(run(KSDbEnum::CheckMaintainer, {user, host}).toBool());
    EXPECT_FALSE(run(KSDbEnum::CheckMaintainer, {user, QStringLiteral("other")}).toBool());
    run(KSDbEnum::DeleteFromMaintainers, {maintainer});
    EXPECT_FALSE(attribute(user, "rolcanlogin"));

    const int first = run(KSDbEnum::AddToAdministrators, {user, QStringLiteral("Default")}).toInt();
    const int second = run(KSDbEnum::AddToAdministrators, {user, group}).toInt();
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_TRUE(run(KSDbEnum::CheckAdministrator, {user, group}).toBool());
    EXPECT_GT(run(KSDbEnum::AddPolicyAdministrator, {user, 901}).toInt(), 0);
    EXPECT_EQ(run(KSDbEnum::GetAvailableAdministratorsList, {902}).toStringList(), QStringList{user});
    EXPECT_TRUE(run(KSDbEnum::GetAvailableAdministratorsList, {901}).toStringList().isEmpty());
    EXPECT_FALSE(run(KSDbEnum::AddPolicyAdministrator, {QStringLiteral("nobody-here"), 902}).isValid());

    const QString attached = QStringLiteral("SELECT count(*) FROM strategy_administrators");
    run(KSDbEnum::DeleteFromAdministrators, {first});
    EXPECT_TRUE(attribute(user, "rolcanlogin"));
    EXPECT_TRUE(may(user, "clients", "UPDATE"));
    EXPECT_EQ(rows(attached), 1);
    run(KSDbEnum::DeleteFromAdministrators, {second});
    EXPECT_FALSE(attribute(user, "rolcanlogin"));
    EXPECT_EQ(rows(attached), 0);

    // The row id of a policy attachment goes unquoted into its statement: only a number passes.
    const int attachment = run(KSDbEnum::AddPolicyAdministrator, {user, 902}).toInt();
    EXPECT_THROW(deletePolicyAdministrator(QStringLiteral("1 OR true"), QStringLiteral("id")), Critical);
    EXPECT_EQ(rows(attached), 1);
    run(KSDbEnum::DeletePolicyAdministrator, {QString::number(attachment)});
    EXPECT_EQ(rows(attached), 0);
}

TEST_F(Users, NotificationGroups)
{
    const QString groupName = name(QStringLiteral("grp"));
    const int group = run(KSDbEnum::AddUsersGroups, {groupName, QStringLiteral("#ffffff"),
                                                     QStringLiteral("#000000"), QStringLiteral("d")})
                          .toInt();
    ASSERT_GT(group, 4);
    EXPECT_EQ(
        run(KSDbEnum::GetUsersGroups, {QString::number(group)}).toList(),
        (QVariantList{groupName, QStringLiteral("#ffffff"), QStringLiteral("#000000"), QStringLiteral("d")}));
    EXPECT_TRUE(run(KSDbEnum::UpdateUsersGroups,
                    {QString::number(group), QVariantList{groupName, QStringLiteral("#eeeeee"),
                                                          QStringLiteral("#111111"), QStringLiteral("e")}})
                    .toBool());
    EXPECT_THROW(UserGroupsManagement().create({QString(), QString(), QString(), QString()}), Assert);

    const QString user = name();
    ASSERT_GT(run(KSDbEnum::AddUser, userValues(user, QStringLiteral("p"), groupName)).toInt(), 1);
    try {
        UserGroupsManagement().remove(QString::number(group), false);
        ADD_FAILURE() << "a group with users was removed";
    } catch (const DBException& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).contains(QStringLiteral("Can't delete user group with users")));
    }
    EXPECT_THROW(UserGroupsManagement().remove(QStringLiteral("4"), false), Assert);
    run(KSDbEnum::DeleteUser, {user, false});
    run(KSDbEnum::DeleteUsersGroups, {QString::number(group), false});
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM user_groups WHERE id=%1").arg(group)), 0);
}

} // namespace

namespace {

// The catalogue keeps 63 bytes of a role name: a longer user name would be cut, and two long
// names would share one role. Such names are refused before anything is written.
TEST_F(Users, NamesLongerThanTheCatalogueKeepsAreRefused)
{
    const QString stem = name();
    struct Case
    {
        const char* what;
        QString user;
        bool accepted;
    };
    const Case cases[] = {
        {"63 bytes", stem + QString(63 - stem.size(), QLatin1Char('a')), true},
        {"64 bytes", stem + QString(64 - stem.size(), QLatin1Char('b')), false},
        {"10,000 characters", stem + QString(10000, QLatin1Char('c')), false},
        {"64 bytes of two-byte letters", stem + QString((64 - stem.size()) / 2 + 1, QChar(0x0436)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The page asks the name check first: it gives the reason too, before it looks further.
        {
            QSignalSpy refusals(Notifier::getInstance(), &Notifier::hasError);
            const QVariant valid = run(KSDbEnum::IsValidUsername, {c.user});
            EXPECT_EQ(valid.toBool(), c.accepted);
            EXPECT_EQ(refusals.count(), c.accepted ? 0 : 1);
            if (!refusals.isEmpty()) {
                EXPECT_TRUE(refusals.at(0).at(0).toString().contains(QLatin1String("at most 63 bytes")));
            }
        }
        mRoles << c.user.left(63);
        const int usersBefore = rows(QStringLiteral("SELECT count(*) FROM users"));
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        const QVariant id = run(KSDbEnum::AddUser, userValues(c.user, QStringLiteral("Pw-1")));
        EXPECT_EQ(id.isValid(), c.accepted);
        EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM users")), usersBefore + (c.accepted ? 1 : 0));
        EXPECT_EQ(roleExists(c.user.left(63)), c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(errors.count(), 1);
            const QString reason = errors.at(0).at(0).toString();
            EXPECT_TRUE(reason.contains(QLatin1String("at most 63 bytes"))) << reason.toStdString();
            EXPECT_LT(reason.size(), 400);
        }
    }
}

} // namespace
