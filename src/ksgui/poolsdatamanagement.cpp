#include "poolsdatamanagement.h"

#include "cataloguelog.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "poolcommondatamanagement.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

namespace KSGUI {

namespace {

const QString poolsTable = QStringLiteral("pool_list");

const QStringList& poolParams()
{
    static const QStringList list{QStringLiteral("pool_name"),
                                  QStringLiteral("pool_type"),
                                  QStringLiteral("media_server"),
                                  QStringLiteral("compression_type"),
                                  QStringLiteral("color_bg"),
                                  QStringLiteral("color_fn"),
                                  QStringLiteral("description"),
                                  QStringLiteral("retention_period"),
                                  QStringLiteral("ignore_free_space_check"),
                                  QStringLiteral("archive_part_size")};
    return list;
}

const QHash<QString, ColumnReference>& poolReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("pool_type"),
         ColumnReference(QStringLiteral("id"), QStringLiteral("storage_type"),
                         QStringLiteral("destination_storage_types"), poolsTable)},
        {QStringLiteral("media_server"), ColumnReference(QStringLiteral("id"), QStringLiteral("hostname"),
                                                         QStringLiteral("media_servers"), poolsTable)},
        {QStringLiteral("compression_type"),
         ColumnReference(QStringLiteral("ct_id"), QStringLiteral("compression"),
                         QStringLiteral("compression_type"), poolsTable)},
    };
    return map;
}

struct RemovalGuard
{
    const char* selected;
    const char* from;
    const char* where;
    const char* message;
};

// In the order they run: the first that finds a row names what still uses the pool.
const RemovalGuard removalGuards[] = {
    {"id", "global_schedule", "pool_id",
     QT_TRANSLATE_NOOP("QObject", "Unable to delete pool with rules in the global schedule")},
    {"id", "storage_local_catalogs", "pool",
     QT_TRANSLATE_NOOP("QObject", "Unable to delete pool with associated file systems")},
    {"id", "storage_block_devices", "pool",
     QT_TRANSLATE_NOOP("QObject", "Unable to delete pool with associated block devices")},
    {"tc_id", "tape_cartriges", "pool",
     QT_TRANSLATE_NOOP("QObject", "Unable to delete pool with associated tape cartridges")},
    {"cloud",
     "s3_clouds_embedded INNER JOIN s3_clouds ON cloud = s3_clouds.id INNER JOIN pool_list ON s3_clouds.pool "
     "= "
     "pool_list.id",
     "pool_list.id", QT_TRANSLATE_NOOP("QObject", "Unable to delete pool with embedded clouds")},
    {"id", "s3_clouds", "pool", QT_TRANSLATE_NOOP("QObject", "Unable to delete pool with associated clouds")},
    {"record_id", "repository", "pool",
     QT_TRANSLATE_NOOP("QObject", "Unable to delete pool with live archives")},
    {"id", "pool_block_device_extention", "meta_data_pool",
     QT_TRANSLATE_NOOP("QObject", "Unable to delete pool with metadata of an active block device pool")},
};

// Runs a one-value look-up; a failure throws with extraMessage, and so does no row unless
// notFound says in words what was not found.
QVariant lookUp(const QString& text, const QString& extraMessage, const QString& notFound = QString())
{
    QSqlQuery query(getDataBase());
    if (!query.exec(text))
        throwDBException(extraMessage, query.lastError().text(), query.lastQuery());
    if (!query.first())
        throwDBException(notFound.isEmpty() ? extraMessage : notFound, QString(), query.lastQuery());
    return query.value(0);
}

// Pool ids reach SQL only as numbers.
uint checkedPoolId(const QString& key)
{
    return uint(checkedKey(key, 0, keyMax, QObject::tr("Pool id")));
}

} // namespace

PoolsDataManagement::PoolsDataManagement()
    : DBDataManagementAbstract(poolsTable, QStringLiteral("id"), poolParams(), poolReferences())
{
}

int PoolsDataManagement::create(const QVariantList& values)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("!values.isEmpty()"));
    QVariantList poolValues = values;
    QVariantList extValues = poolValues.takeLast().toList();

    if (!select(poolValues, 1).isEmpty())
        throwDBException(QObject::tr("A pool with this name exists already. Can't add new pool"), QString(),
                         QString());

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();

    const int id = DBDataManagementAbstract::create(poolValues);
    const uint type = getPoolTypeIdByName(poolValues.at(1).toString());
    const QString extTable = getPoolExtentionTableName(type);
    const QStringList extParams = getPoolExtentionParams(type);
    if (id != 0 && !extValues.isEmpty() && !extParams.isEmpty() && !extTable.isEmpty()) {
        extValues[0] = static_cast<uint>(id);
        PoolCommonDataManagement extension(extTable, extParams, getPoolExtentionReferences(type));
        extension.create(extValues);
    }
    query.commitOrThrow();
    return id;
}

QVariantList PoolsDataManagement::get(const QString& key)
{
    const QString id = QString::number(checkedPoolId(key));
    QVariantList values = DBDataManagementAbstract::get(id);
    const uint type = getPoolTypeIdByName(values.at(1).toString());
    const QString extTable = getPoolExtentionTableName(type);
    const QStringList extParams = getPoolExtentionParams(type);
    if (!extParams.isEmpty() && !extTable.isEmpty()) {
        PoolCommonDataManagement extension(extTable, extParams, getPoolExtentionReferences(type));
        values << extension.get(id);
    }
    qCDebug(lcCatalogue) << "PoolsDataManagement::get" << values;
    return values;
}

bool PoolsDataManagement::update(const QString& key, const QVariantList& values)
{
    const uint id = checkedPoolId(key);
    KSGUI_CHECK(id > 0 && !values.isEmpty(), QString(), QStringLiteral("id > 0 && !values.isEmpty()"));
    QVariantList poolValues = values;
    const QVariantList extValues = poolValues.takeLast().toList();
    validateValues(poolValues);
    const uint type = getPoolTypeIdByName(poolValues.at(1).toString());
    // The type picks the extension table: it is checked against the stored one before either row
    // is written, so a changed type is refused rather than written to another type's table.
    QStringList kept{QStringLiteral("pool_type"), QStringLiteral("media_server")};
    if (type == BlockDevicePool)
        kept << QStringLiteral("compression_type");

    SqlPairs pairs;
    for (int i = 0; i < mParamsList.size(); ++i)
        if (!kept.contains(mParamsList.at(i)))
            pairs << qMakePair(mParamsList.at(i), valueExpression(mParamsList.at(i), poolValues.at(i)));

    // Both rows in one transaction: an extension row changed without its pool row would leave
    // the pool half edited.
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    refuseChangesTo(kept, QString::number(id), poolValues);
    const QString extTable = getPoolExtentionTableName(type);
    const QStringList extParams = getPoolExtentionParams(type);
    if (!extValues.isEmpty() && !extParams.isEmpty() && !extTable.isEmpty()) {
        PoolCommonDataManagement extension(extTable, extParams, getPoolExtentionReferences(type));
        if (!extension.update(QString::number(id), extValues))
            return false;
    }
    const bool result = simpleUpdate(mTableName, pairs, mKeyColumn, QString::number(id));
    if (result)
        query.commitOrThrow();
    return result;
}

void PoolsDataManagement::remove(const QString& key, bool flag)
{
    const uint id = checkedPoolId(key);
    // Pool 1 is the built-in pool.
    KSGUI_CHECK(id >= 2, QString(), QStringLiteral("id >= 2"));
    checkPoolBeforeRemoving(id);
    DBDataManagementAbstract::remove(QString::number(id), flag);
}

void PoolsDataManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == mParamsList.size(), QString(),
                QStringLiteral("values.size() == mParamsList.size()"));
    for (int i = 0; i < values.size(); ++i) {
        const QString& column = mParamsList.at(i);
        const QVariant& value = values.at(i);
        const int type = value.userType();
        if ((type == QMetaType::Int || type == QMetaType::Double) &&
            column != QLatin1String("archive_part_size"))
            KSGUI_CHECK(value.toUInt() != 0, QString(), column);
        else if (type == QMetaType::QString &&
                 !column.contains(QLatin1String("color_"), Qt::CaseInsensitive) &&
                 column != QLatin1String("description") && column != QLatin1String("retention_period"))
            KSGUI_CHECK(!value.toString().isEmpty(), QString(), column);
    }
}

QString getPoolsTableName()
{
    return poolsTable;
}

QString getPoolNameById(uint id)
{
    return lookUp(QStringLiteral("SELECT pool_name FROM %1 WHERE id=%2").arg(poolsTable).arg(id),
                  QStringLiteral("SELECT FROM %1").arg(poolsTable))
        .toString();
}

uint getPoolIdByName(const QString& name)
{
    return lookUp(QStringLiteral("SELECT %1 FROM %2 WHERE pool_name=").arg(QStringLiteral("id"), poolsTable) +
                      sqlQuoted(name),
                  QStringLiteral("SELECT FROM %1").arg(poolsTable))
        .toUInt();
}

uint getPoolTypeIdByName(const QString& storageType)
{
    return lookUp(QStringLiteral("SELECT id FROM destination_storage_types WHERE storage_type=") +
                      sqlQuoted(storageType),
                  QStringLiteral("SELECT FROM destination_storage_types"),
                  QObject::tr("The pool type \"%1\" is not known to the catalogue.").arg(storageType))
        .toUInt();
}

uint getPoolTypeById(uint poolId)
{
    return lookUp(QStringLiteral("SELECT pool_type FROM pool_list WHERE id='%1'").arg(poolId),
                  QStringLiteral("SELECT FROM %1").arg(poolsTable))
        .toUInt();
}

void checkPoolBeforeRemoving(uint poolId)
{
    for (const RemovalGuard& guard : removalGuards) {
        QSqlQuery query(getDataBase());
        const QString text =
            QStringLiteral("SELECT %1 FROM %2 WHERE %3='%4'")
                .arg(QLatin1String(guard.selected), QLatin1String(guard.from), QLatin1String(guard.where))
                .arg(poolId);
        if (!query.exec(text))
            throwDBException(QStringLiteral("SELECT from %1").arg(QLatin1String(guard.from)),
                             query.lastError().text(), query.lastQuery());
        if (query.first())
            throwDBException(QObject::tr(guard.message), QString(), QString());
    }
}

} // namespace KSGUI
