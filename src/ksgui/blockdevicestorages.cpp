#include "blockdevicestorages.h"

#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {
const QString storagesTable = QStringLiteral("storage_block_devices");
} // namespace

QVariantList getBlockDeviceStorage(uint id)
{
    KSGUI_CHECK(id != 0, QString(), QStringLiteral("id"));
    QSqlQuery query(getDataBase());
    const QString text =
        QStringLiteral("SELECT device, (SELECT pool_name FROM pool_list WHERE "
                       "pool_list.id=storage_block_devices.pool), description, parallel_workers "
                       "FROM %1 WHERE id=%2")
            .arg(storagesTable)
            .arg(id);
    if (!query.exec(text) || !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(storagesTable), query.lastError().text(),
                         query.lastQuery());
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toUInt()};
}

bool updateBlockDeviceStorage(uint id, const QString& description, uint parallelWorkers)
{
    KSGUI_CHECK(id != 0, QString(), QStringLiteral("id"));
    // Both writes or neither: a refused worker count must not leave the description stored.
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    // The description is joined last: a placeholder-like text in it must stay as typed.
    if (!query.exec(QStringLiteral("UPDATE %1 SET description=").arg(storagesTable) + sqlQuoted(description) +
                    QStringLiteral(" WHERE id=%1").arg(id)))
        throwDBException(QStringLiteral("UPDATE %1").arg(storagesTable), query.lastError().text(),
                         query.lastQuery());

    if (!query.exec(
            QStringLiteral("SELECT parallel_workers FROM %1 WHERE id=%2").arg(storagesTable).arg(id)) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(storagesTable), query.lastError().text(),
                         query.lastQuery());
    if (query.value(0).toUInt() != parallelWorkers) {
        SqlPairs pairs;
        pairs << qMakePair(QStringLiteral("parallel_workers"), QString::number(parallelWorkers));
        simpleUpdate(storagesTable, pairs, QStringLiteral("id"), QString::number(id));
    }
    query.commitOrThrow();
    return true;
}

} // namespace KSGUI
