#include "administration.h"

#include "customsqlquery.h"
#include "dberrors.h"
#include "domainusers.h"
#include "exceptions.h"
#include "privileges.h"
#include "rolechecks.h"
#include "session.h"
#include "sqlbuilders.h"
#include "users.h"

#include <QObject>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

constexpr unsigned char grantMask = 127;
constexpr unsigned char revokeMask = 110; // read access survives the loss of a role

QString userById(const QString& name)
{
    return QStringLiteral("(SELECT id FROM users WHERE username=%1)").arg(sqlQuoted(name));
}

// The user's key for a new row: an unknown name is refused before anything is written.
QString userKey(const QString& name)
{
    return sqlKeyOfName(QStringLiteral("users"), QStringLiteral("id"), QStringLiteral("username"), name);
}

// Supervisors and auditors differ only in their table, user type and messages; auditors' grants
// exist only where the audit schema does.
struct SingleRole
{
    QString table;
    QString column;
    int userType;
    const char* alreadyText;
    const char* ownRoleText;
};

const SingleRole supervisorRole{QStringLiteral("supervisors"), QStringLiteral("supervisor"),
                                KSGUI::Supervisor,
                                QT_TRANSLATE_NOOP("QObject", "%1 is in supervisors list already"),
                                QT_TRANSLATE_NOOP("QObject", "You cannot remove your own supervisor role")};
const SingleRole auditorRole{QStringLiteral("auditors"), QStringLiteral("auditor"), KSGUI::Auditor,
                             QT_TRANSLATE_NOOP("QObject", "%1 is in auditors list already"),
                             QT_TRANSLATE_NOOP("QObject", "You cannot remove your own auditor role")};

bool privilegesApply(const SingleRole& role)
{
    return role.userType != KSGUI::Auditor || schemaExists(auditSchemaName());
}

bool holdsRole(const SingleRole& role, const QString& name)
{
    return role.userType == KSGUI::Auditor ? checkAuditor(name) : checkSupervisor(name);
}

unsigned addSingleRole(const SingleRole& role, const QString& name)
{
    KSGUI_CHECK(!name.isEmpty(), QString(), QStringLiteral("name"));
    if (holdsRole(role, name))
        throwDBException(QObject::tr(role.alreadyText).arg(makeDomainUserName(name)), QString(), QString());
    const QString userId = userKey(name);
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    // Supervisors make users and set their passwords; an auditor only reads the journal, and
    // CREATEROLE would let it take any role but a superuser's.
    if (role.userType == KSGUI::Supervisor)
        query.execOrThrow(QStringLiteral("ALTER USER %1 WITH CREATEROLE").arg(sqlRoleName(name)),
                          CustomSqlQuery::NoCheck, QObject::tr("Can't create role."));
    if (privilegesApply(role) && !manageUserPrivileges(role.userType, GrantPrivileges, grantMask, name))
        throwDBException(QObject::tr("Can't grant privileges for: %1").arg(makeDomainUserName(name)),
                         QString(), QString());
    const int id = simpleInsert(role.table, {qMakePair(role.column, userId)}, QString());
    setUserLoginAllowed(name, 1);
    query.commitOrThrow();
    return static_cast<unsigned>(id);
}

void deleteSingleRole(const SingleRole& role, const QString& name)
{
    KSGUI_CHECK(!name.isEmpty(), QString(), QStringLiteral("name"));
    if (name == KSSess::username())
        throw Warning(QObject::tr(role.ownRoleText));
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    if (privilegesApply(role) && !manageUserPrivileges(role.userType, RevokePrivileges, revokeMask, name))
        throwDBException(QObject::tr("Can't revoke privileges for: %1").arg(makeDomainUserName(name)),
                         QString(), QString());
    // An auditor of an older catalogue may still hold CREATEROLE; a supervisor keeps its own.
    if (role.userType == KSGUI::Supervisor || !checkSupervisor(name))
        query.execOrThrow(QStringLiteral("ALTER USER %1 WITH NOCREATEROLE").arg(sqlRoleName(name)),
                          CustomSqlQuery::NoCheck, QObject::tr("Can't drop role."));
    const QString shownName = role.userType == KSGUI::Auditor ? makeDomainUserName(name) : name;
    query.execOrThrow(
        QStringLiteral("DELETE FROM %1 WHERE %2=%3").arg(role.table, role.column, userById(name)),
        CustomSqlQuery::NoCheck, QObject::tr("Can't delete from %1: %2").arg(role.table, shownName));
    if (!hasAnyRole(name))
        setUserLoginAllowed(name, 0);
    query.commitOrThrow();
}

// Maintainers and client-group administrators: one row per media server or client group.
struct ObjectRole
{
    QString table;
    QString userColumn;
    QString objectColumn;
    QString objectTable;
    QString objectNameColumn;
    int userType;
    const char* alreadyText;
};

const ObjectRole maintainerRole{QStringLiteral("maintainers"),
                                QStringLiteral("maintainer"),
                                QStringLiteral("media_server"),
                                QStringLiteral("media_servers"),
                                QStringLiteral("hostname"),
                                KSGUI::Maintainer,
                                QT_TRANSLATE_NOOP("QObject", "%1 for %2 is in maintainers list already")};
const ObjectRole administratorRole{
    QStringLiteral("administrators"),
    QStringLiteral("administrator"),
    QStringLiteral("client_group"),
    QStringLiteral("client_groups"),
    QStringLiteral("name"),
    KSGUI::Administrator,
    QT_TRANSLATE_NOOP("QObject", "%1 for %2 is in administrators list already")};

std::pair<int, bool> roleRows(const ObjectRole& role, const QString& name, const QString& object)
{
    return role.userType == KSGUI::Maintainer ? checkMaintainer(name, object)
                                              : checkAdministrator(name, object);
}

unsigned addObjectRole(const ObjectRole& role, const QString& name, const QString& object)
{
    KSGUI_CHECK(!name.isEmpty() && !object.isEmpty(), QString(), QStringLiteral("name and object"));
    const auto [count, holds] = roleRows(role, name, object);
    if (holds)
        throwDBException(QObject::tr(role.alreadyText).arg(makeDomainUserName(name), object), QString(),
                         QString());
    const QString objectId =
        sqlKeyOfName(role.objectTable, QStringLiteral("id"), role.objectNameColumn, object);
    const QString userId = userKey(name);
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    if (count == 0 && !manageUserPrivileges(role.userType, GrantPrivileges, grantMask, name))
        throwDBException(QObject::tr("Can't grant privileges for: %1").arg(makeDomainUserName(name)),
                         QString(), QString());
    const int id = simpleInsert(
        role.table, {qMakePair(role.objectColumn, objectId), qMakePair(role.userColumn, userId)}, QString());
    setUserLoginAllowed(name, 1);
    query.commitOrThrow();
    return static_cast<unsigned>(id);
}

QString roleUserName(const ObjectRole& role, int id)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT username FROM users WHERE id=(SELECT %3 FROM %1 WHERE id=%2)")
                        .arg(role.table)
                        .arg(id)
                        .arg(role.userColumn)) ||
        !query.next())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(role.table), query.lastError().text(),
                         query.lastQuery());
    return query.value(0).toString();
}

void deletePolicyAdministratorsWhere(const QString& column, const QString& expression)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("DELETE FROM %1 WHERE %2=%3")
                        .arg(QStringLiteral("strategy_administrators"), column, expression)))
        throwDBException(QStringLiteral("DELETE FROM %1").arg(QStringLiteral("strategy_administrators")),
                         query.lastError().text(), query.lastQuery());
}

void deleteObjectRole(const ObjectRole& role, int id)
{
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    const QString name = roleUserName(role, id);
    const int count = roleRows(role, name, QString()).first;
    if (count <= 1 && !manageUserPrivileges(role.userType, RevokePrivileges, revokeMask, name))
        throwDBException(QObject::tr("Can't revoke privileges for: %1").arg(makeDomainUserName(name)),
                         QString(), QString());
    if (role.userType == KSGUI::Administrator && count == 1)
        deletePolicyAdministratorsWhere(
            QStringLiteral("administrator"),
            QStringLiteral("(SELECT administrator FROM %1 WHERE id=%2)").arg(role.table).arg(id));
    query.execOrThrow(QStringLiteral("DELETE FROM %1 WHERE id=%2").arg(role.table).arg(id),
                      CustomSqlQuery::NoCheck, QObject::tr("Can't delete this user from %1").arg(role.table));
    if (!hasAnyRole(name))
        setUserLoginAllowed(name, 0);
    query.commitOrThrow();
}

} // namespace

unsigned addUserToSupervisors(const QString& name)
{
    return addSingleRole(supervisorRole, name);
}

unsigned addUserToAuditors(const QString& name)
{
    return addSingleRole(auditorRole, name);
}

void deleteUserFromSupervisors(const QString& name)
{
    deleteSingleRole(supervisorRole, name);
}

void deleteUserFromAuditors(const QString& name)
{
    deleteSingleRole(auditorRole, name);
}

unsigned addUserToMaintainers(const QString& name, const QString& mediaServer)
{
    return addObjectRole(maintainerRole, name, mediaServer);
}

unsigned addUserToAdministrators(const QString& name, const QString& clientGroup)
{
    return addObjectRole(administratorRole, name, clientGroup);
}

void deleteUserFromMaintainers(int id)
{
    deleteObjectRole(maintainerRole, id);
}

void deleteUserFromAdministrators(int id)
{
    deleteObjectRole(administratorRole, id);
}

bool hasAnyRole(const QString& name)
{
    const QString user = sqlEscaped(name);
    QSqlQuery query(getDataBase());
    const QString text =
        QStringLiteral(
            "SELECT %1.id FROM %1 WHERE %1.administrator=(SELECT id FROM users WHERE username='%5') "
            "UNION SELECT %2.id FROM %2 WHERE %2.maintainer=(SELECT id FROM users WHERE username='%5') "
            "UNION SELECT %3.id FROM %3 WHERE %3.auditor=(SELECT id FROM users WHERE username='%5') "
            "UNION SELECT %4.id FROM %4 WHERE %4.supervisor=(SELECT id FROM users WHERE username='%5')")
            .arg(QStringLiteral("administrators"), QStringLiteral("maintainers"), QStringLiteral("auditors"),
                 QStringLiteral("supervisors"), user);
    if (!query.exec(text))
        throwDBException(QStringLiteral("SELECT FROM user tables"), query.lastError().text(),
                         query.lastQuery());
    return query.next();
}

QString getMaintainerNameById(int id)
{
    return roleUserName(maintainerRole, id);
}

QString getAdministratorNameById(int id)
{
    return roleUserName(administratorRole, id);
}

unsigned addPolicyAdministrator(const QString& name, int policyId)
{
    const unsigned userId = getUserIdByName(name);
    if (userId == 0)
        throwDBException(QStringLiteral("Where is no such user in users table"), QString(), QString());
    const int id = simpleInsert(QStringLiteral("strategy_administrators"),
                                {qMakePair(QStringLiteral("strategy"), QString::number(policyId)),
                                 qMakePair(QStringLiteral("administrator"), QString::number(userId))},
                                QString());
    return static_cast<unsigned>(id);
}

void deletePolicyAdministrator(const QString& value, const QString& column)
{
    // The value goes into the statement unquoted: only a number is accepted, in a known column.
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    if (!(column == QLatin1String("id") || column == QLatin1String("administrator")) ||
        !number.match(value).hasMatch())
        throw Critical(QStringLiteral("DELETE FROM strategy_administrators: invalid %1").arg(column));
    deletePolicyAdministratorsWhere(column, value);
}

QStringList getAvailableAdministratorsList(int policyId)
{
    QSqlQuery query(getDataBase());
    const QString text =
        QStringLiteral("SELECT distinct users.username FROM administrators, users WHERE "
                       "administrator=users.id AND administrator not in (SELECT administrator FROM "
                       "%1 WHERE strategy=%2) ORDER BY username")
            .arg(QStringLiteral("strategy_administrators"))
            .arg(policyId);
    if (!query.exec(text))
        throwDBException(QStringLiteral("SELECT distinct FROM %1").arg(QStringLiteral("administrators")),
                         query.lastError().text(), query.lastQuery());
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace KSGUI
