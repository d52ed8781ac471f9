#include "rolechecks.h"

#include "dberrors.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

bool hasRow(const QString& table, const QString& column, const QString& user)
{
    QSqlQuery query(getDataBase());
    const QString text =
        QStringLiteral("SELECT id FROM %1 WHERE %2=(SELECT id FROM users WHERE username='%3')")
            .arg(table, column, sqlEscaped(user));
    if (!query.exec(text))
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    return query.next();
}

// One query gives both the user's row count and whether one row names the given object.
std::pair<int, bool> countRows(const QString& table, const QString& userColumn, const QString& objectColumn,
                               const QString& objectTable, const QString& objectName, const QString& user,
                               const QString& object)
{
    QSqlQuery query(getDataBase());
    const QString text =
        QStringLiteral("SELECT count(*), count(*) FILTER (WHERE o.%4='%6') FROM %1 t JOIN %3 o ON o.id=t.%5 "
                       "WHERE t.%2=(SELECT id FROM users WHERE username='%7')")
            .arg(table, userColumn, objectTable, objectName, objectColumn, sqlEscaped(object),
                 sqlEscaped(user));
    if (!query.exec(text) || !query.next())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    return {query.value(0).toInt(), query.value(1).toInt() > 0};
}

} // namespace

bool checkSupervisor(const QString& user)
{
    return hasRow(QStringLiteral("supervisors"), QStringLiteral("supervisor"), user);
}

std::pair<int, bool> checkAdministrator(const QString& user, const QString& clientGroup)
{
    return countRows(QStringLiteral("administrators"), QStringLiteral("administrator"),
                     QStringLiteral("client_group"), QStringLiteral("client_groups"), QStringLiteral("name"),
                     user, clientGroup);
}

std::pair<int, bool> checkMaintainer(const QString& user, const QString& mediaServer)
{
    return countRows(QStringLiteral("maintainers"), QStringLiteral("maintainer"),
                     QStringLiteral("media_server"), QStringLiteral("media_servers"),
                     QStringLiteral("hostname"), user, mediaServer);
}

bool checkAuditor(const QString& user)
{
    return hasRow(QStringLiteral("auditors"), QStringLiteral("auditor"), user);
}

} // namespace KSGUI
