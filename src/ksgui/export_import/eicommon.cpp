#include "eicommon.h"

#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <mutex>

namespace KSGUI {

QVariantMap idTextList(const QString& statement, const QString& table)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(statement))
        throwDBException(QObject::tr("SELECT from %1").arg(table), query.lastError().text(),
                         query.lastQuery());
    QVariantList ids;
    QStringList data;
    while (query.next()) {
        ids << query.value(0);
        data << query.value(1).toString();
    }
    return {{QStringLiteral("ids"), ids}, {QStringLiteral("data"), data}};
}

int createUnique(DBDataManagementAbstract& management, const QString& table, const QVariantList& values,
                 const QString& message)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("!values.isEmpty()"));
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    // Conflicts with itself and with any insert, so a second creator waits for the first to end
    // and then sees its row.
    query.execOrThrow(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table));
    if (!management.select(values, 1).isEmpty())
        throwDBException(message, QString(), QString());
    const int id = management.DBDataManagementAbstract::create(values);
    query.commitOrThrow();
    return id;
}

} // namespace KSGUI
