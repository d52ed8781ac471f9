#include "users.h"

#include "customsqlquery.h"
#include "dberrors.h"
#include "domainusers.h"
#include "exceptions.h"
#include "privileges.h"
#include "session.h"
#include "sqlbuilders.h"
#include "statements.h"
#include "usernamevalidator.h"
#include "valuechecks.h"

#include <QObject>
#include <QSqlError>

namespace KSGUI {

namespace {

const QString usersTable = QStringLiteral("users");
const QStringList userColumns{QStringLiteral("username"), QStringLiteral("group_id"),
                              QStringLiteral("fullname"), QStringLiteral("address"),
                              QStringLiteral("tel"),      QStringLiteral("office"),
                              QStringLiteral("email")};
const QHash<QString, ColumnReference> userReferences{
    {QStringLiteral("group_id"), ColumnReference(QStringLiteral("id"), QStringLiteral("groupname"),
                                                 QStringLiteral("user_groups"), usersTable)}};

constexpr unsigned char readMask = 17; // SELECT on tables and on sequences

bool roleExists(const QString& userName)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT true FROM pg_roles WHERE rolname=%1").arg(sqlQuoted(userName))))
        throwDBException(QStringLiteral("SELECT FROM pg_roles"), query.lastError().text(), query.lastQuery());
    return query.next();
}

} // namespace

UsersDataManagement::UsersDataManagement()
    : DBDataManagementAbstract(usersTable, QStringLiteral("username"), userColumns, userReferences)
{
}

int UsersDataManagement::create(const QVariantList& args)
{
    KSGUI_CHECK(args.size() == userColumns.size() + 1, QString(), QStringLiteral("values.size()"));
    const QString userName = args.at(0).toString();
    if (checkDomainUsers(userName))
        throw Critical(QObject::tr("Username cannot start with one of this prefixes: \"%1\"")
                           .arg(usersDomainPrefixes().join(QLatin1Char(','))));
    checkIdentifierLength(userName);
    QVariantList values = args;
    const QString password = values.takeLast().toString();
    checkNoNul(password, QObject::tr("The password"));
    const QString email = values.at(6).toString();
    KSGUI_CHECK(!userName.isEmpty() && !email.isEmpty() && !password.isEmpty(), QString(),
                QStringLiteral("user name, e-mail and password"));

    if (!select(values, 1).isEmpty())
        throwDBException(QObject::tr("User %1 was registered already").arg(userName), QString(), QString());

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    query.execOrThrow(QStringLiteral("SELECT %1 FROM %2 WHERE email=%3")
                          .arg(QStringLiteral("username"), usersTable, sqlQuoted(email)));
    if (query.next())
        throwDBException(QObject::tr("E-mail must be unique. This one %1 was used earlier").arg(email),
                         QString(), QString());
    // A role without a users row may be a service role of the backup system: never drop it.
    if (roleExists(userName))
        throw Critical(QObject::tr("The catalogue already has a role named %1 that is not a user of the "
                                   "manager. Choose another name.")
                           .arg(userName));

    execRolePasswordStatement(query, QStringLiteral("CREATE USER %1 WITH NOLOGIN PASSWORD %2"), userName,
                              password,
                              QObject::tr("An error occurred during SQL request! ") +
                                  QObject::tr("Can't create role for %1").arg(userName));
    const int id = DBDataManagementAbstract::create(values);
    if (!manageUserPrivileges(KSGUI::User, GrantPrivileges, readMask, userName))
        throwDBException(QObject::tr("Can't grant privilege for %1 ").arg(userName), QString(), QString());
    query.commitOrThrow();
    return id;
}

bool UsersDataManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("values"));
    validateValues(values);
    KSGUI_CHECK(!values.at(6).toString().isEmpty(), QString(), QStringLiteral("email"));
    return updateAllBut({mParamsList.at(0)}, key, values);
}

void UsersDataManagement::remove(const QString& key, bool flag)
{
    KSGUI_CHECK(!key.isEmpty() && key != QLatin1String("Nobody"), QString(), QStringLiteral("key"));
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    revokeSchemaPrivileges(query, key, QStringLiteral("public"));
    if (schemaExists(auditSchemaName()))
        revokeSchemaPrivileges(query, key, auditSchemaName());
    query.execOrThrow(QStringLiteral("DROP USER %1").arg(sqlRoleName(key)), CustomSqlQuery::NoCheck,
                      QObject::tr("Can't drop user %1").arg(key));
    DBDataManagementAbstract::remove(key, flag);
    query.commitOrThrow();
}

void UsersDataManagement::validateValues(const QVariantList& values)
{
    // Only the name is required of every row: one stored without an e-mail (a built-in or an
    // imported user) must still open, so that it can be given one; writing requires it
    // (create and update).
    checkColumnValues(values, userColumns, {QStringLiteral("username")});
}

void revokeSchemaPrivileges(QSqlQuery& query, const QString& userName, const QString& schema)
{
    const QString s = sqlObjectName(schema);
    const QString u = sqlRoleName(userName);
    const QStringList statements{
        QStringLiteral("alter default privileges in schema %1 revoke all on tables from %2").arg(s, u),
        QStringLiteral("alter default privileges in schema %1 revoke all on sequences from %2").arg(s, u),
        QStringLiteral("REVOKE ALL PRIVILEGES ON ALL SEQUENCES IN SCHEMA %1 FROM %2").arg(s, u),
        QStringLiteral("REVOKE ALL PRIVILEGES ON ALL TABLES IN SCHEMA %1 FROM %2").arg(s, u),
        // Schema usage goes too, or the role could not be dropped afterwards.
        QStringLiteral("REVOKE ALL PRIVILEGES ON SCHEMA %1 FROM %2").arg(s, u),
    };
    for (const QString& statement : statements)
        if (!query.exec(statement))
            throwDBException(QObject::tr("An error occurred during SQL request! "), query.lastError().text(),
                             query.lastQuery());
}

void changeUserPassword(const QString& userName, const QString& password)
{
    KSGUI_CHECK(!password.isEmpty(), QString(), QStringLiteral("password"));
    checkNoNul(password, QObject::tr("The password"));
    if (userName != KSSess::username() && !isSessionSuperUser())
        throw Critical(QStringLiteral("Change user password - Permission denied"));
    QSqlQuery query(getDataBase());
    execRolePasswordStatement(query, QStringLiteral("ALTER ROLE %1 PASSWORD %2"), userName, password,
                              QObject::tr("Can't change the password"));
}

bool isValidUsername(const QString& userName)
{
    // A name the catalogue would cut is refused with the reason, before it is looked at.
    checkIdentifierLength(userName);
    return UsernameValidator(std::string()).isValid(userName.toUtf8().toStdString());
}

unsigned getUserIdByName(const QString& userName)
{
    KSGUI_CHECK(!userName.isEmpty(), QString(), QStringLiteral("userName"));
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT id FROM %1 WHERE %2=%3")
                        .arg(usersTable, QStringLiteral("username"), sqlQuoted(userName))))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(usersTable), query.lastError().text(),
                         query.lastQuery());
    return query.next() ? query.value(0).toUInt() : 0;
}

QString getUserNameById(int id)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE id=%3")
                        .arg(QStringLiteral("username"), usersTable)
                        .arg(id)) ||
        !query.next())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(usersTable), query.lastError().text(),
                         query.lastQuery());
    return query.value(0).toString();
}

QString getUsersTableName()
{
    return usersTable;
}

} // namespace KSGUI
