// The directory-service connection against the substitute server: the test of a configuration in
// its accepted, refused and unreachable forms, what is stored after each, the bind password kept
// out of the request log and of our own log, the group refresh and the group-to-role mapping.
#include "catalogue_session.h"
#include "exceptions.h"
#include "ksdbenum.h"
#include "log_capture.h"
#include "msadmanagement.h"
#include "notifier.h"
#include "qt_print.h"
#include "session.h"
#include "sim_server_fixture.h"
#include "sqlbuilders.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace KSGUI;

namespace {

// Sends directory-service commands through the command dispatcher and checks each by its result
// and by what it leaves in the catalogue and in the logs. SetUp first fills the shared session
// state with a host and superuser flags. configuration() builds the argument list for a connection
// test, run() sends it, and stored() and row() bring the table and that list to the same text for
// comparison. The server's request log is shared between processes, so the connection tests of
// this run are picked out by the process id in their user search base.
const QString SEP = QStringLiteral(":PWD_SEPARATE:");
// The single and the double quote would break a statement the value is pasted into unescaped;
// comparing the stored row shows that it came through unchanged.
const QString bindPassword = QStringLiteral("Bind-s3cret'\"x"); // the fixture's account corp\binder

class Ldap : public ksmtest::CatalogueSessionTest
{
protected:
    Ldap() : CatalogueSessionTest(true) {}

    void SetUp() override
    {
        KSM_REQUIRE_FIXTURE(ksmtest::useSimServer(), "sim_server", "the substitute server is not running");
        CatalogueSessionTest::SetUp();
        AuthData& a = SessionState::instance().authRef();
        a.host = QStringLiteral("127.0.0.1");
        // Takes the user name already in the session, so it has to follow the base SetUp.
        a.super_user_name = a.username;
        a.role_flags = KSGUI::SuperUser | KSGUI::User;
    }

    static QVariant run(int command, const QVariantList& args = {})
    {
        // A command refused inside the dispatcher comes back as an invalid QVariant together with
        // a Notifier::hasError signal, not as an exception; the role test below relies on this.
        return KSDbEnum::getInstance()->exec(command, args);
    }

    // A configuration whose user search base marks this process's requests in the shared log.
    static QVariantList configuration(const QString& password, const QString& address,
                                      const QString& port = QStringLiteral("389"))
    {
        // The order is that of the columns stored() selects: 1 is domain_type, the two values
        // after the port are the certificates, and marker() is user_search_base. Change both lists
        // together.
        return {1,
                QStringLiteral("corp"),
                QStringLiteral("binder"),
                password,
                QStringLiteral("ldap"),
                address,
                port,
                QString(),
                QString(),
                marker(),
                QStringLiteral("ou=groups")};
    }

    static QString marker() { return QStringLiteral("ou=users%1").arg(QCoreApplication::applicationPid()); }

    static QStringList stored()
    {
        // There is no WHERE, so a second row would show up as a second list entry. If the query
        // fails the list is empty, which fails the comparisons with a single expected row.
        QSqlQuery q(getDataBase());
        q.exec(QStringLiteral(
            "SELECT domain_type, domain, login, password, protocol, address, port, client_cert, "
            "root_cert, user_search_base, group_search_base FROM ldap_configuration"));
        QStringList rows;
        while (q.next()) {
            QStringList row;
            // The 11 must equal the number of columns in the SELECT above.
            for (int i = 0; i < 11; ++i)
                row << q.value(i).toString();
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    }

    static QString row(const QVariantList& values)
    {
        QStringList row;
        for (const QVariant& v : values)
            row << v.toString();
        return row.join(QLatin1Char('|'));
    }
};

TEST_F(Ldap, TestedConfigurationIsStoredOnlyWhenAccepted)
{
    // Opened before the first command, because the last loop searches the captured lines for both
    // passwords.
    ksmtest::LogCapture capture;
    EXPECT_TRUE(run(KSDbEnum::GetLDAPConfiguration).toMap().isEmpty());

    const QVariantList accepted = configuration(bindPassword, QStringLiteral("dc1.corp.test"));
    EXPECT_TRUE(run(KSDbEnum::ConnectMsAdServer, accepted).toBool());
    EXPECT_EQ(stored(), QStringList{row(accepted)});

    // The process id ties the text to this run, so another process's line in the shared log is not
    // taken for a leak.
    const QString wrongPassword = QStringLiteral("wrong-%1").arg(QCoreApplication::applicationPid());
    const struct
    {
        const char* mode;
        QVariantList values;
    } refused[] = {
        {"wrong bind password", configuration(wrongPassword, QStringLiteral("dc2.corp.test"))},
        {"server does not open", configuration(bindPassword, QStringLiteral("dc-down.corp.test"))},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(run(KSDbEnum::ConnectMsAdServer, c.values).toBool()) << c.mode;
        // The refused addresses differ from the accepted dc1, so an overwritten row is noticed
        // here as well as an added one.
        EXPECT_EQ(stored(), QStringList{row(accepted)}) << c.mode;
    }

    const QVariantMap map = run(KSDbEnum::GetLDAPConfiguration).toMap();
    EXPECT_EQ(map.value(QStringLiteral("bind_user")).toString(), QStringLiteral("corp\\binder"));
    // The stored number 1 comes back as a name, the same one GetDomainControllers lists at index
    // 1.
    EXPECT_EQ(map.value(QStringLiteral("domain_type")).toString(), QStringLiteral("Active Directory"));
    EXPECT_EQ(map.value(QStringLiteral("address")).toString(), QStringLiteral("dc1.corp.test"));
    // The exact size makes any additional key fail, even one that carried the password under
    // another name.
    EXPECT_EQ(map.size(), 9);
    EXPECT_FALSE(map.contains(QStringLiteral("password")));

    // The server saw three tests, each with the bind password masked.
    int tests = 0;
    for (const QString& line : ksmtest::requestLogLines()) {
        if (!line.startsWith(QStringLiteral("KSM AUTH LDAP TEST:")) || !line.contains(marker()))
            continue;
        ++tests;
        // Counted from 0, field 5 holds the password. For a line with fewer fields value() gives
        // an empty string, which fails the comparison instead of reading out of range.
        EXPECT_EQ(line.split(SEP).value(5), QStringLiteral("******")) << line.toStdString();
        // Only the part before the quotes is searched for, so a leak is found even if the quotes
        // were escaped on the way.
        EXPECT_FALSE(line.contains(QStringLiteral("Bind-s3cret"))) << line.toStdString();
        EXPECT_FALSE(line.contains(wrongPassword)) << line.toStdString();
    }
    // One accepted and two refused tests. Without this count the loop would also pass if no line
    // had matched.
    EXPECT_EQ(tests, 3);
    for (const QString& line : ksmtest::LogCapture::lines()) {
        EXPECT_FALSE(line.contains(QStringLiteral("Bind-s3cret"))) << line.toStdString();
        EXPECT_FALSE(line.contains(wrongPassword)) << line.toStdString();
    }
}

TEST_F(Ldap, FailedInsertKeepsTheOldConfigurationAndHidesThePassword)
{
    const QVariantList old = configuration(bindPassword, QStringLiteral("dc1.corp.test"));
    ASSERT_TRUE(run(KSDbEnum::ConnectMsAdServer, old).toBool());

    const QString secret = QStringLiteral("Secret-%1").arg(QCoreApplication::applicationPid());
    // Answers in place of the server and accepts the configuration, so the call gets as far as
    // storing it.
    auto accept = [](int, const QVariantList&, const QVariantList&) {
        return QVariant(QStringLiteral("OK"));
    };
    ksmtest::LogCapture capture;
    try {
        // Called directly instead of through run(): the reply function can be passed in, and the
        // DBException reaches the test. The port text is what the insert fails on.
        connectMsAdServer(
            configuration(secret, QStringLiteral("dc3.corp.test"), QStringLiteral("not a port")), accept);
        ADD_FAILURE() << "a port that is no number was stored";
    } catch (const DBException& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(QStringLiteral("Can't add new connection configuration")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(secret)) << text.toStdString();
        // The statement's text must stay out of the message too, since it could carry the password
        // with it.
        EXPECT_FALSE(text.contains(QStringLiteral("INSERT"))) << text.toStdString();
    }
    for (const QString& line : ksmtest::LogCapture::lines())
        EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    // The old row has to survive the failed insert, so replacing a configuration must be all or
    // nothing.
    EXPECT_EQ(stored(), QStringList{row(old)});
}

TEST_F(Ldap, GroupsRefreshedAndMappedToRoles)
{
    {
        ksmtest::LogCapture capture;
        EXPECT_FALSE(run(KSDbEnum::UpdateLdapGroupList).isValid());
        // The command returns no value, so the group names are looked for in the captured log.
        const QString groups =
            ksmtest::LogCapture::lines().filter(QStringLiteral("outLust")).join(QLatin1Char('\n'));
        for (const char* group : {"Backup operators", "Domain admins", "Kestrova auditors"})
            EXPECT_TRUE(groups.contains(QLatin1String(group))) << groups.toStdString();
    }
    EXPECT_TRUE(ksmtest::requestLogLines().filter(QStringLiteral("KSM GET GROUPS LDAP")).size() > 0);

    const QVariantList types = run(KSDbEnum::GetDomainControllers).toList();
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types.at(1).toList().value(0).toString(), QStringLiteral("Active Directory"));

    // The apostrophe would end an SQL literal early if the name were pasted in unescaped.
    const QString admins = QStringLiteral("Domain o'admins");
    EXPECT_TRUE(run(KSDbEnum::CheckMsAdGroupsUnique, {admins}).toBool());
    EXPECT_TRUE(run(KSDbEnum::AddMsAdGroupAssociation, {admins, QStringLiteral("supervisor")}).toBool());
    // The known group stands second, so a check that looked at the first name alone would miss it.
    EXPECT_FALSE(run(KSDbEnum::CheckMsAdGroupsUnique, {QStringLiteral("a"), admins}).toBool());
    EXPECT_TRUE(
        run(KSDbEnum::CheckMsAdGroupsUnique, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            .toBool());
    EXPECT_FALSE(run(KSDbEnum::GetUnmappedRolesList).toStringList().contains(QStringLiteral("supervisor")));
    EXPECT_FALSE(run(KSDbEnum::GetUnmappedLdapGroupsList).toStringList().contains(admins));

    // A role that does not exist is refused before anything is written: no group without its role.
    const auto groupsAndMappings = [] {
        QSqlQuery q(getDataBase());
        // The left joins keep a group without a role, shown as "grp-x=", so a half-written
        // association changes the snapshot. A complete one reads "Domain o'admins=supervisor".
        q.exec(
            QStringLiteral("SELECT g.name, coalesce(r.name, '') FROM ldap_groups g LEFT JOIN "
                           "ldap_groups_mapping m ON m.id_ldap = g.id LEFT JOIN roles r ON r.id = m.id_role "
                           "ORDER BY 1, 2"));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return rows;
    };
    // One name this test has not added and one that already has a role: neither a new group nor a
    // changed mapping may result.
    for (const QString& group : {QStringLiteral("grp-x"), admins}) {
        SCOPED_TRACE(group.toStdString());
        const QStringList before = groupsAndMappings();
        // Made anew in each pass, so its size counts the errors of one command.
        QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
        EXPECT_FALSE(
            run(KSDbEnum::AddMsAdGroupAssociation, {group, QStringLiteral("no such ' name")}).isValid());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.at(0).at(1).toString(), QStringLiteral("Command: 192 [AddMsAdGroupAssociation]"));
        EXPECT_TRUE(errors.at(0).at(0).toString().contains(QStringLiteral("no such ' name")))
            << errors.at(0).at(0).toString().toStdString();
        EXPECT_EQ(groupsAndMappings(), before);
    }

    // Removing the association frees both sides but keeps the group itself, which is why it is
    // listed as unmapped again.
    run(KSDbEnum::DeleteMsAdGroupAssociation, {admins});
    EXPECT_TRUE(run(KSDbEnum::GetUnmappedLdapGroupsList).toStringList().contains(admins));
    EXPECT_TRUE(run(KSDbEnum::GetUnmappedRolesList).toStringList().contains(QStringLiteral("supervisor")));
}

} // namespace
