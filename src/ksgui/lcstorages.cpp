#include "lcstorages.h"

#include "actionlog.h"
#include "dberrors.h"
#include "exceptions.h"
#include "mediaserverlookups.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace KSGUI {

namespace {

const QString logTable = QStringLiteral("media_servers_log");

void writeStorageLog(const QString& action, const QString& path, const QString& poolName)
{
    writeActionLog(logTable,
                   QStringLiteral("'[KSM2] %1 storage_local_catalogs. Path: %2. Pool: %3 by user: %4'"),
                   getMediaServerByPoolName(poolName), {action, path, poolName});
}

} // namespace

LCStoragesManagement::LCStoragesManagement()
    : DBDataManagementAbstract(
          getLCStoragesTableName(), QStringLiteral("id"),
          {QStringLiteral("path"), QStringLiteral("pool"), QStringLiteral("description")},
          {{QStringLiteral("pool"), ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"),
                                                    QStringLiteral("pool_list"), getLCStoragesTableName())}})
{
}

int LCStoragesManagement::create(const QVariantList& values)
{
    const int id = DBDataManagementAbstract::create(values);
    if (id != 0)
        writeStorageLog(QStringLiteral("Add to"), values.at(0).toString(), values.at(1).toString());
    return id;
}

bool LCStoragesManagement::update(const QString& key, const QVariantList& values)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("!key.isEmpty()"));
    validateValues(values);
    return updateAllBut({QStringLiteral("path"), QStringLiteral("pool")}, key, values);
}

void LCStoragesManagement::remove(const QString& key, bool flag)
{
    KSGUI_CHECK(!key.isEmpty(), QString(), QStringLiteral("!key.isEmpty()"));
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT st.pool, st.path, pool_list.pool_name FROM %1 st JOIN pool_list ON "
                           "pool_list.id = st.pool WHERE st.id = %2")
                .arg(mTableName)
                .arg(key.toUInt())) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM %1").arg(mTableName), query.lastError().text(),
                         query.lastQuery());
    const uint pool = query.value(0).toUInt();
    const QString path = query.value(1).toString();
    const QString poolName = query.value(2).toString();

    // Backups of this pool, and block-device metadata of any pool, may lie under the path.
    if (!query.exec(QStringLiteral("SELECT EXISTS(SELECT record_id FROM repository WHERE info_file LIKE '") +
                    directoryContentPattern(path) +
                    QStringLiteral("' AND (pool = %1 OR (SELECT pool_type=4 FROM pool_list WHERE "
                                   "pool_list.id=repository.pool)))")
                        .arg(pool)) ||
        !query.first())
        throwDBException(QStringLiteral("SELECT FROM repository"), query.lastError().text(),
                         query.lastQuery());
    if (query.value(0).toBool())
        throwDBException(
            QObject::tr(
                "Current storage can't be deleted because it contains several backups or metadata inside."),
            QString(), QString());

    DBDataManagementAbstract::remove(key, flag);
    writeStorageLog(QStringLiteral("Delete from"), path, poolName);
}

void LCStoragesManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList, [](const QString&) { return false; },
        [](const QString& column) { return column == QLatin1String("description"); }, __FILE__);
}

QString getLCStoragesTableName()
{
    return QStringLiteral("storage_local_catalogs");
}

QString directoryContentPattern(const QString& path)
{
    const QString directory = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    return sqlLikeEscaped(directory) + QLatin1Char('%');
}

} // namespace KSGUI
