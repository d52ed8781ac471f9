// Catalogue privileges and SQL look-up resources against a real PostgreSQL: what each user type
// may do after a grant and after a revoke, read back with has_*_privilege, role names with quotes
// included; and the result shapes of SqlQueryResource::get on a two-row result.
#include "catalogue_session.h"
#include "exceptions.h"
#include "notifier.h"
#include "privileges.h"
#include "qt_print.h"
#include "session.h"
#include "sqlbuilders.h"
#include "sqlqueryresource.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace KSGUI;

namespace {

// Runs grant, revoke and login commands on real roles and asks PostgreSQL itself what they may do
// afterwards. A test gets its roles from makeRole(), which remembers them, and has() puts one
// privilege question to the server; TearDown() then removes the roles, since they would outlive
// the test's database. exec() reports a failed statement as a test failure, while scalar() returns
// the error as text for the caller's comparison to catch.
class Catalogue : public ksmtest::CatalogueSessionTest
{
protected:
    // The base class is torn down last because the DROP statements still need the session's
    // connection.
    void TearDown() override
    {
        for (const QString& role : mRoles) {
            // DROP ROLE is refused while the role still holds privileges, so these are removed
            // first.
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

    // An SQL error and an empty result both give a "<failed: ...>" text, which shows up in the
    // message of the comparison that follows.
    static QVariant scalar(const QString& statement)
    {
        QSqlQuery q(getDataBase());
        if (!q.exec(statement) || !q.first())
            return QStringLiteral("<failed: %1>").arg(q.lastError().text());
        return q.value(0);
    }

    // Roles are cluster-wide: every test makes its own.
    QString makeRole(const QString& stem)
    {
        // Counts on across the tests of one process. Together with the process id it keeps names
        // apart when several test programs use the same cluster.
        static int serial = 0;
        // The stem is filled in last, so nothing in it can be taken for a placeholder. PostgreSQL
        // cuts names after 63 bytes: the longest stem has 36, and with a seven-digit process id
        // and a two-digit serial the name has 58.
        const QString name = QStringLiteral("privileges_%1_%2_%3")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(++serial)
                                 .arg(stem);
        exec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(sqlRoleName(name)));
        mRoles << name;
        return name;
    }

    // The role is passed here as a string literal, not as an identifier, so it is quoted with
    // sqlQuoted() and not with sqlRoleName().
    static bool has(const QString& function, const QString& role, const QString& object,
                    const QString& privilege)
    {
        const QVariant v =
            scalar(QStringLiteral("SELECT %1(%2, %3, %4)")
                       .arg(function, sqlQuoted(role), sqlQuoted(object), sqlQuoted(privilege)));
        // The type is checked because toBool() on the error text of scalar() would give true, and
        // a failed query would then pass for a held privilege.
        EXPECT_EQ(v.type(), QVariant::Bool) << v.toString().toStdString();
        return v.toBool();
    }

    QStringList mRoles;
};

// One privilege question and its answers after the grant and after the revoke.
struct Check
{
    // has_table_privilege, has_any_column_privilege, has_sequence_privilege or has_schema_privilege
    const char* function;
    // Tables and sequences are written with their schema; for has_schema_privilege this is the
    // schema's name itself.
    const char* object;
    // May end in WITH GRANT OPTION, which asks whether the role can pass the privilege on.
    const char* privilege;
    bool afterGrant;
    bool afterRevoke;
};

struct TypeCase
{
    const char* name;
    int userType;
    // Used for the grant only; the revoke uses 0x6e for all types.
    unsigned char grantMask;
    QVector<Check> checks;
};

const char* const T = "has_table_privilege";
// True when the privilege is held on the whole table or on at least one column, so it also answers
// for grants made column by column.
const char* const C = "has_any_column_privilege";
const char* const S = "has_sequence_privilege";
const char* const N = "has_schema_privilege";

// Reading stays after a revoke: 0x6e has no bit in common with 0x11, the mask that gives SELECT,
// and 0x7f is the two together. That is why the SELECT rows on granted tables are true twice while
// writing goes from true to false. Rows that are false twice mark what a type must not get at all.
const QVector<TypeCase> typeCases = {
    {"user",
     User,
     0x11,
     {
         {C, "public.clients", "SELECT", true, true},
         {T, "public.clients", "INSERT", false, false},
         {S, "public.clients_client_id_seq", "SELECT", true, true},
         {S, "public.clients_client_id_seq", "USAGE", false, false},
     }},
    {"supervisor",
     Supervisor,
     0x7f,
     {
         {T, "public.clients", "INSERT", true, false},
         {T, "public.clients", "INSERT WITH GRANT OPTION", true, false},
         {C, "public.clients", "SELECT", true, true},
         {T, "public.supervisors", "SELECT", true, true},
         {T, "public.supervisors", "INSERT", false, false},
         // Only the supervisors list is taken back; the check keeps the others' commands from them.
         {T, "public.auditors", "INSERT", true, false},
         {T, "public.secret_methods", "UPDATE", true, false},
         {T, "public.global_configuration", "UPDATE", true, false},
         {N, "public", "CREATE", true, false},
         {S, "public.pool_list_id_seq", "USAGE", true, false},
         {S, "public.pool_list_id_seq", "SELECT", true, true},
     }},
    {"maintainer",
     Maintainer,
     0x7f,
     {
         {T, "public.pool_list", "INSERT", true, false},
         {T, "public.pool_list", "SELECT", true, true},
         {T, "public.tape_cartriges", "DELETE", true, false},
         {S, "public.tape_cartriges_tc_id_seq", "USAGE", true, false},
         {T, "public.media_servers_log", "INSERT", true, false},
         {T, "public.media_servers_log", "UPDATE", false, false},
         {S, "public.media_servers_log_record_id_seq", "UPDATE", true, false},
         {T, "public.clients", "INSERT", false, false},
         {T, "public.global_configuration", "UPDATE", true, false},
         {S, "public.global_configuration_id_seq", "USAGE", true, false},
     }},
    {"administrator",
     Administrator,
     0x7f,
     {
         {T, "public.clients", "UPDATE", true, false},
         {T, "public.clients", "INSERT", false, false},
         {T, "public.task_queue", "INSERT", true, false},
         {S, "public.task_queue_task_id_seq", "USAGE", true, false},
         {T, "public.filesystem_rule_extentions", "INSERT", true, false},
         {T, "public.filesystem_rule_extentions", "SELECT", true, true},
         {S, "public.filesystem_rule_extentions_id_seq", "USAGE", true, false},
         {T, "public.pool_list", "INSERT", false, false},
         {T, "public.global_configuration", "UPDATE", false, false},
         {T, "public.routine_maintenance_plan", "UPDATE", false, false},
         {S, "public.routine_maintenance_plan_clients_id_seq", "USAGE", false, false},
     }},
    {"auditor",
     Auditor,
     0x7f,
     {
         {N, "kestrova_audit", "USAGE", true, false},
         {C, "kestrova_audit.logged_actions", "SELECT WITH GRANT OPTION", true, true},
         {T, "kestrova_audit.logged_actions", "DELETE", false, false},
         {T, "kestrova_audit.logged_actions", "UPDATE", false, false},
         {C, "public.clients", "SELECT", false, false},
     }},
};

// Plain, single-quoted and double-quoted role names; the last one would end the statement if
// written verbatim.
const QStringList roleStems = {QStringLiteral("plain"), QStringLiteral("o'brien"), QStringLiteral("say\"hi"),
                               QStringLiteral("x\" TO PUBLIC; DROP TABLE clients; --")};

TEST_F(Catalogue, GrantAndRevokePerUserType)
{
    for (const TypeCase& c : typeCases) {
        for (const QString& stem : roleStems) {
            SCOPED_TRACE(std::string(c.name) + " / " + stem.toStdString());
            // A new role for each pair of type and name, because privileges left from an earlier
            // pair would hide a missing grant.
            const QString role = makeRole(stem);

            EXPECT_TRUE(manageUserPrivileges(c.userType, GrantPrivileges, c.grantMask, role));
            for (const Check& check : c.checks)
                EXPECT_EQ(has(QString::fromLatin1(check.function), role, QString::fromLatin1(check.object),
                              QString::fromLatin1(check.privilege)),
                          check.afterGrant)
                    << "after grant: " << check.object << " " << check.privilege;

            // The mask spares SELECT, so this checks that the revoke takes away writing without
            // also taking away reading.
            EXPECT_TRUE(manageUserPrivileges(c.userType, RevokePrivileges, 0x6e, role));
            for (const Check& check : c.checks)
                EXPECT_EQ(has(QString::fromLatin1(check.function), role, QString::fromLatin1(check.object),
                              QString::fromLatin1(check.privilege)),
                          check.afterRevoke)
                    << "after revoke: " << check.object << " " << check.privilege;
        }
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM clients")).toString(),
              scalar(QStringLiteral("SELECT count(*) FROM public.clients")).toString());
}

TEST_F(Catalogue, NewUsersDefaultPrivilegesReachLaterTables)
{
    const QString role = makeRole(QStringLiteral("late"));
    ASSERT_TRUE(manageUserPrivileges(User, GrantPrivileges, 0x11, role));
    // Created after the grant, so the role can read it only through default privileges. Those
    // apply to tables made by the role that set them, which holds here because the same session
    // does both.
    exec(QStringLiteral("CREATE TABLE made_after_grant (id serial PRIMARY KEY)"));
    EXPECT_TRUE(has(QStringLiteral("has_table_privilege"), role, QStringLiteral("public.made_after_grant"),
                    QStringLiteral("SELECT")));
    EXPECT_FALSE(has(QStringLiteral("has_table_privilege"), role, QStringLiteral("public.made_after_grant"),
                     QStringLiteral("INSERT")));
}

TEST_F(Catalogue, FailedRevokeIsReported)
{
    // This role is not created, so statements that name it fail on the server; the process id
    // keeps the name from matching a real one.
    const QString missing = QStringLiteral("no_such_role_%1").arg(QCoreApplication::applicationPid());
    for (int type : {int(User), int(Maintainer), int(Administrator), int(Supervisor), int(Auditor)}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(manageUserPrivileges(type, RevokePrivileges, 0x6e, missing));
    }
    // 3 is neither the grant nor the revoke action, and the call must answer false.
    EXPECT_FALSE(manageUserPrivileges(User, 3, 0x6e, missing));
    EXPECT_FALSE(manageUserPrivileges(Auditor, GrantPrivileges, 0x7f, missing));
    // This function reports failure by throwing, unlike manageUserPrivileges, which returns false.
    EXPECT_THROW(manageTableGroupPrivileges(Supervisor, GrantPrivileges, missing), std::runtime_error);
}

// A supervisor grant whose REVOKE on the supervisors list fails answers false, and the
// statements after it still run: the role may create in the public schema all the same.
TEST_F(Catalogue, AFailedSupervisorsRevokeStillLetsTheGrantFinish)
{
    const QString role = makeRole(QStringLiteral("sup"));
    // The grant's REVOKE statement names the table "supervisors", so renaming it makes just that
    // statement fail.
    ASSERT_TRUE(exec(QStringLiteral("ALTER TABLE supervisors RENAME TO supervisors_away")));
    EXPECT_FALSE(manageUserPrivileges(Supervisor, GrantPrivileges, 0x7f, role));
    EXPECT_TRUE(has(QStringLiteral("has_schema_privilege"), role, QStringLiteral("public"),
                    QStringLiteral("CREATE")));
    EXPECT_TRUE(has(QStringLiteral("has_table_privilege"), role, QStringLiteral("public.clients"),
                    QStringLiteral("INSERT")));
}

TEST_F(Catalogue, LoginSwitchAndSchemaTest)
{
    // Holds both kinds of quote: the double one matters where the name is an identifier, the
    // single one where it is a string, as in the query below.
    const QString role = makeRole(QStringLiteral("lo\"g'in"));
    const QString canLogin =
        QStringLiteral("SELECT rolcanlogin FROM pg_roles WHERE rolname = %1").arg(sqlQuoted(role));
    setUserLoginAllowed(role, 1);
    EXPECT_TRUE(scalar(canLogin).toBool());
    setUserLoginAllowed(role, 2);
    EXPECT_FALSE(scalar(canLogin).toBool());
    // Login is switched on again first; otherwise the check after the 7 would only see the state
    // left by the 2.
    setUserLoginAllowed(role, 1);
    // A value other than 1 and 2 switches login off, as 2 does.
    setUserLoginAllowed(role, 7);
    EXPECT_FALSE(scalar(canLogin).toBool());

    try {
        // The name has no role behind it, so the ALTER fails. The message must name the user; only
        // its fixed beginning is compared, since the process id varies.
        setUserLoginAllowed(QStringLiteral("nobody_%1").arg(QCoreApplication::applicationPid()), 1);
        ADD_FAILURE() << "nothing thrown";
    } catch (const DBException& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).contains(QStringLiteral("Can't manage access to DB for nobody")))
            << e.what();
    }

    EXPECT_EQ(auditSchemaName(), QStringLiteral("kestrova_audit"));
    EXPECT_TRUE(schemaExists(auditSchemaName()));
    EXPECT_TRUE(schemaExists(QStringLiteral("public")));
    // The quote must reach the query escaped: the answer is a plain "no such schema" and not an
    // SQL error.
    EXPECT_FALSE(schemaExists(QStringLiteral("no'such")));
}

TEST_F(Catalogue, StatementTextsKeepTheirForm)
{
    const QString u = QStringLiteral("user1");
    // The texts are compared to the character, double spaces included. 1 gives GRANT ... TO and 2
    // gives REVOKE ... FROM; the mask 0x7f yields four privileges for tables but three for
    // sequences.
    EXPECT_EQ(
        PrivilegeText::defaultOnTables(1, 0x7f, u, QStringLiteral("public")),
        QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT, INSERT, UPDATE, DELETE  ON "
                       "TABLES TO \"user1\""));
    // The fourth argument adds WITH GRANT OPTION; when it is false, as in the next check, the text
    // ends in a single space.
    EXPECT_EQ(
        PrivilegeText::allSequences(1, 0x7f, u, true, QStringLiteral("public")),
        QStringLiteral("GRANT SELECT, UPDATE, USAGE  ON ALL SEQUENCES IN SCHEMA public TO \"user1\"  WITH "
                       "GRANT OPTION"));
    EXPECT_EQ(PrivilegeText::allTables(2, 0x11, u, false, QStringLiteral("public")),
              QStringLiteral("REVOKE SELECT  ON ALL TABLES IN SCHEMA public FROM \"user1\" "));
    EXPECT_EQ(PrivilegeText::revokeSupervisorsChanges(u),
              QStringLiteral("REVOKE INSERT, UPDATE, DELETE ON supervisors FROM \"user1\""));
    EXPECT_EQ(PrivilegeText::createInPublic(1, u),
              QStringLiteral("GRANT CREATE ON SCHEMA public TO \"user1\""));
    // 115 is 0x73, and 0x73 & 0x6e leaves 0x62. The SELECT bits are gone and INSERT is the one
    // privilege left.
    EXPECT_EQ(PrivilegeText::onObject(2, privilegeList(TablePrivileges, 115 & 0x6e),
                                      QStringLiteral("media_servers_log"), u),
              QStringLiteral("REVOKE INSERT  ON media_servers_log FROM \"user1\""));
    // A double quote inside an identifier is written twice, so a"b becomes "a""b".
    EXPECT_EQ(PrivilegeText::login(QStringLiteral("a\"b"), 1),
              QStringLiteral("ALTER USER \"a\"\"b\" WITH LOGIN"));
    // None of these low bits names a sequence privilege on its own, so the list is empty and not
    // an error.
    EXPECT_EQ(privilegeList(SequencePrivileges, 0x0f), QString());
    EXPECT_THROW(privilegeList(3, 0x7f), std::runtime_error);
    // A zero character cannot be part of a PostgreSQL name, so it is refused before a statement is
    // built.
    EXPECT_THROW(sqlRoleName(QStringLiteral("a") + QChar(0)), Critical);
}

class Resources : public Catalogue
{
protected:
    void SetUp() override
    {
        // The base class opens the session first; exec() below needs its connection.
        Catalogue::SetUp();
        exec(QStringLiteral("CREATE TABLE resource_items (id integer PRIMARY KEY, name text)"));
        exec(QStringLiteral("INSERT INTO resource_items VALUES (1, 'a'), (2, 'b')"));
    }
};

TEST_F(Resources, GetShapes)
{
    SqlQueryResource r(QStringLiteral("SELECT id, name FROM resource_items ORDER BY id"));
    const QString error = QStringLiteral("Error");
    struct Case
    {
        QVariant var;
        QVariant expected;
    };
    // The number of entries chooses the kind of answer. One plain name gives the first row's
    // value; a list of one gives the whole column; two give the zero-based row where the column
    // has that value, so id 2 gives 1 and no match gives -1; three look the row up and return the
    // third column, so id 2 gives "b". An unknown column gives "Error" once per row.
    const Case cases[] = {
        {QStringLiteral("name"), QStringLiteral("a")},
        {QStringLiteral("missing"), error},
        {QVariantList{QStringLiteral("name")}, QStringList{QStringLiteral("a"), QStringLiteral("b")}},
        {QVariantList{QStringLiteral("missing")}, QStringList{error, error}},
        {QVariantList{QStringLiteral("id"), 2}, 1},
        {QVariantList{QStringLiteral("id"), QStringLiteral("1")}, 0},
        {QVariantList{QStringLiteral("id"), 3}, -1},
        {QVariantList{QStringLiteral("id"), 2, QStringLiteral("name")}, QStringLiteral("b")},
        {QVariantList{QStringLiteral("id"), 3, QStringLiteral("name")}, error},
        {QVariantList{}, QStringLiteral("Error: empty list")},
        {QVariant(), QStringLiteral("Error: empty list")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.var.toString().toStdString() + " " +
                     QVariant(c.var.toStringList()).toString().toStdString());
        const QVariant got = r.get(c.var);
        EXPECT_EQ(got, c.expected) << got.toString().toStdString();
    }
    // A search leaves the position behind; the next get starts again at the first row.
    EXPECT_EQ(r.get(QStringLiteral("name")), QVariant(QStringLiteral("a")));

    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    SqlQueryResource empty{QString()};
    EXPECT_TRUE(empty.update());
    EXPECT_EQ(empty.get(QStringLiteral("name")), QVariant(error));
    // With no rows a column still comes back as a list holding one "Error", not as an empty list.
    EXPECT_EQ(empty.get(QVariantList{QStringLiteral("name")}), QVariant(QStringList{error}));
    EXPECT_EQ(empty.get(QVariantList{QStringLiteral("id"), 1}), QVariant(-1));
}

TEST_F(Resources, PostWritesOneValueAndRefusesStrangeNames)
{
    SqlQueryResource r(QStringLiteral("SELECT id, name FROM resource_items ORDER BY id"));
    QSignalSpy errors(Notifier::getInstance(), &Notifier::hasError);
    const QString hostile = QStringLiteral("z'; DROP TABLE resource_items; --");

    // The list reads: table, column, new value, key column, key value. Here the name in the row
    // with id 2 is set to the text with the quote.
    EXPECT_FALSE(r.post(QStringList{QStringLiteral("resource_items"), QStringLiteral("name"), hostile,
                                    QStringLiteral("id"), QStringLiteral("2")})
                     .isValid());
    // post() returns an invalid value even when it succeeds, so the absence of an error signal is
    // what shows that it worked.
    EXPECT_EQ(errors.count(), 0);
    // get() answers from the rows already fetched. The old "b" stays until update() runs the query
    // again.
    EXPECT_EQ(r.get(QVariantList{QStringLiteral("id"), 2, QStringLiteral("name")}),
              QVariant(QStringLiteral("b")));
    ASSERT_TRUE(r.update());
    EXPECT_EQ(r.get(QVariantList{QStringLiteral("id"), 2, QStringLiteral("name")}), QVariant(hostile));

    // Three refusals: a table name that is more than a name, a list too short to hold key and
    // value, and a table that does not exist. Each sends one error signal.
    r.post(QStringList{QStringLiteral("resource_items; DROP TABLE resource_items"), QStringLiteral("name"),
                       QStringLiteral("x"), QStringLiteral("id"), QStringLiteral("1")});
    r.post(QStringList{QStringLiteral("resource_items"), QStringLiteral("name")});
    r.post(QStringList{QStringLiteral("no_such_table"), QStringLiteral("name"), QStringLiteral("x"),
                       QStringLiteral("id"), QStringLiteral("1")});
    ASSERT_EQ(errors.count(), 3);
    // The first argument of the signal names the method that reported the error.
    for (const auto& e : errors)
        EXPECT_EQ(e[0].toString(), QStringLiteral("SqlQueryResource::post"));
    ASSERT_TRUE(r.update());
    // Row 1 still reads "a", so none of the refused calls wrote its "x", and the table itself is
    // still there.
    EXPECT_EQ(r.get(QVariantList{QStringLiteral("name")}),
              QVariant(QStringList{QStringLiteral("a"), hostile}));
}

} // namespace
