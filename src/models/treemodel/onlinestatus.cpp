/*
 * Runs one fixed select over a whole table and maps each row's key to 1 or 0; the caller's map is
 * only added to, never cleared.
 */
#include "onlinestatus.h"

#include "authorizer.h"
#include "modelslog.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

bool readOnlineStatus(QSqlDatabase& db, const QString& table, const QString& keyColumn, QMap<int, int>& out)
{
    // Only the two fixed tables are ever named here.
    if (!(table == QLatin1String("clients") && keyColumn == QLatin1String("client_id")) &&
        !(table == QLatin1String("media_servers") && keyColumn == QLatin1String("id")))
        return false;
    // With a timeout of 60, a contact 45 seconds ago gives true and one 75 seconds ago false. A
    // null last_online makes the comparison null, which coalesce turns into false.
    const QString statement =
        QStringLiteral(
            "select %1, coalesce(EXTRACT(EPOCH FROM now()-last_online) <= %2, false) as online from %3")
            .arg(keyColumn, QString::number(Authorizer::getInstance()->clientTimeout()), table);
    QSqlQuery query(db);
    if (!query.exec(statement) || !query.next()) {
        qCWarning(lcModels).noquote()
            << QStringLiteral("SELECT from %1").arg(table) << query.lastError().text() << statement;
        return false;
    }
    // The check above already moved to the first row, so it must be read before next is called
    // again.
    do
        out.insert(query.value(0).toInt(), query.value(1).toBool() ? 1 : 0);
    while (query.next());
    return true;
}
