#include "ksbackup.h"

#include "actionlog.h"
#include "cataloguelog.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "extensionparams.h"
#include "ksfdhelper.h"
#include "ksfdparametersmanagement.h"
#include "modulehelper.h"
#include "poolsdatamanagement.h"
#include "restoreextensions.h"
#include "session.h"
#include "sqlbuilders.h"
#include "utils.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

namespace KSGUI {

namespace {

const QString repositoryTable = QStringLiteral("repository");

// A stored value as a quoted literal; a database null stays NULL.
QString textLiteral(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("NULL") : sqlQuoted(value.toString());
}

QString idLiteral(unsigned id)
{
    return id ? QString::number(id) : QStringLiteral("NULL");
}

// Whether an owner row still exists; a statement that fails counts as a missing owner.
bool ownerStillExists(const QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    return query.exec(statement) && query.first();
}

// The same check where a failing statement is an error.
bool ownerStillExists(CustomSqlQuery& query, const QString& statement)
{
    query.execOrThrow(statement);
    return query.first();
}

QString ruleCheck(unsigned rule)
{
    return QStringLiteral("SELECT id FROM global_schedule WHERE id=%1 FOR UPDATE").arg(rule);
}

QString cycleMessage(const QStringList& records)
{
    return QObject::tr("The backup records %1 refer to one another in a cycle")
        .arg(records.join(QStringLiteral(", ")));
}

// The restore's module row: the caller's names must be columns of the module's restore table.
// The values may hold credentials, so neither they nor the statement reach a log or a message.
int insertModuleRestoreRow(int resourceTypeId, int taskId, const QStringList& names,
                           const QStringList& values)
{
    const QString systemName = ModuleHelper::getInstance()->getSystemModuleNameById(resourceTypeId);
    const QString moduleName = ModuleHelper::getInstance()->getModuleNameById(resourceTypeId);
    const QString table = systemName + QStringLiteral("_restore_task_extentions");
    if (!isPlainIdentifier(systemName))
        throw Critical(
            QObject::tr("Table %1 is missing. Please check your data base configuration for module: %2")
                .arg(table, moduleName));
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT column_name FROM INFORMATION_SCHEMA.COLUMNS WHERE table_name = '%1' "
                           "ORDER BY ordinal_position OFFSET 2")
                .arg(table)))
        throwDBException(QStringLiteral("SELECT FROM INFORMATION_SCHEMA.COLUMNS"), query.lastError().text(),
                         query.lastQuery());
    QStringList columns;
    while (query.next())
        columns << query.value(0).toString();
    if (columns.isEmpty())
        throw Critical(
            QObject::tr("Table %1 is missing. Please check your data base configuration for module: %2")
                .arg(table, moduleName));

    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("task"), QString::number(taskId));
    for (int i = 0; i < values.size(); ++i) {
        if (!columns.contains(names.at(i)))
            throw Critical(
                QObject::tr("Restore parameter has incorrect name for current module.\nRestore params "
                            "names from server: \n%1. \nRestore params from DB : \n%2.")
                    .arg(names.join(QLatin1Char('\n')), columns.join(QLatin1Char('\n'))));
        pairs << qMakePair(names.at(i), sqlQuoted(values.at(i)));
    }
    QSqlQuery insert(getDataBase());
    if (!insert.exec(SqlText::simpleInsert(table, pairs, getTablePrimaryKey(table))) || !insert.first())
        throwDBException(QObject::tr("Error is occurred during inserting to ") + table,
                         QStringLiteral("SQLSTATE %1").arg(insert.lastError().nativeErrorCode()), QString());
    return insert.value(0).toInt();
}

} // namespace

const QMap<int, QMap<int, PoolTransfer>>& poolTransferMatrix()
{
    static const QMap<int, QMap<int, PoolTransfer>> matrix = [] {
        QMap<int, QMap<int, PoolTransfer>> m;
        for (int source = 1; source <= 6; ++source)
            for (int destination = 1; destination <= 6; ++destination)
                m[source][destination] = PoolTransfer{};
        for (int source : {1, 2, 3})
            for (int destination : {1, 2, 3})
                m[source][destination] = PoolTransfer{true, true};
        m[4][4] = PoolTransfer{true, true};
        m[4][1] = PoolTransfer{true, false};
        m[4][2] = PoolTransfer{true, false};
        return m;
    }();
    return matrix;
}

int verifyBackup(unsigned recordId)
{
    KSGUI_CHECK(recordId != 0, QString(), QStringLiteral("recordId"));
    TransactionGuard transaction;
    QSqlDatabase& db = transaction.db();
    CustomSqlQuery& query = transaction.query();
    query.execOrThrow(
        QStringLiteral("SELECT resource_type, resource, backup_type, crypto, pool, rule, strategy FROM "
                       "%1 WHERE record_id=%2 FOR UPDATE")
            .arg(repositoryTable)
            .arg(recordId),
        CustomSqlQuery::FirstRow);
    QStringList record;
    for (int i = 0; i < 5; ++i)
        record << textLiteral(query.value(i));
    const unsigned rule = query.value(5).toUInt();
    const unsigned strategy = query.value(6).toUInt();
    const bool ruleValid = rule != 0 && ownerStillExists(db, ruleCheck(rule));
    const bool strategyValid =
        strategy != 0 &&
        ownerStillExists(
            db, QStringLiteral("SELECT strategy_id FROM backup_strategies WHERE strategy_id=%1 FOR UPDATE")
                    .arg(strategy));

    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("client"), QStringLiteral("1"))
          << qMakePair(QStringLiteral("task_type"), QStringLiteral("5"))
          << qMakePair(QStringLiteral("resource_type"), record.at(0))
          << qMakePair(QStringLiteral("resource"), record.at(1))
          << qMakePair(QStringLiteral("backup_type"), record.at(2))
          << qMakePair(QStringLiteral("crypto"), record.at(3))
          << qMakePair(QStringLiteral("repository_id"), QString::number(recordId))
          << qMakePair(QStringLiteral("pool"), record.at(4));
    if (ruleValid)
        pairs << qMakePair(QStringLiteral("rule"), QString::number(rule));
    if (strategyValid)
        pairs << qMakePair(QStringLiteral("strategy"), QString::number(strategy));
    const int task = insertTaskToQueue(pairs);
    if (task == 0)
        throwDBException(QStringLiteral("INSERT INTO task_queue"), QString(), QString());

    writeActionLog(
        QStringLiteral("task_log"),
        QStringLiteral("'[KSM2] Create task to verify record ID: %1 from repository by user:  %2'"),
        KSSess::hostname(), {QString::number(recordId)});
    query.commitOrThrow();
    return task;
}

int copyBackup(unsigned recordId, const QString& destinationPoolName)
{
    KSGUI_CHECK(recordId != 0 && !destinationPoolName.isEmpty(), QString(),
                QStringLiteral("recordId && !destinationPoolName.isEmpty()"));
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    const uint poolId = getPoolIdByName(destinationPoolName);
    if (poolId < 1)
        throwDBException(QStringLiteral("SELECT FROM %1").arg(repositoryTable), query.lastError().text(),
                         query.lastQuery());
    query.execOrThrow(
        QStringLiteral("SELECT resource_type, resource, backup_type, crypto, pool FROM %1 WHERE "
                       "record_id=%2 FOR UPDATE")
            .arg(repositoryTable)
            .arg(recordId),
        CustomSqlQuery::FirstRow);
    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("client"), QStringLiteral("1"))
          << qMakePair(QStringLiteral("task_type"), QStringLiteral("9"))
          << qMakePair(QStringLiteral("resource_type"), textLiteral(query.value(0)))
          << qMakePair(QStringLiteral("resource"), textLiteral(query.value(1)))
          << qMakePair(QStringLiteral("backup_type"), textLiteral(query.value(2)))
          << qMakePair(QStringLiteral("crypto"), textLiteral(query.value(3)))
          << qMakePair(QStringLiteral("repository_id"), QString::number(recordId))
          << qMakePair(QStringLiteral("pool"), textLiteral(query.value(4)))
          << qMakePair(QStringLiteral("arguments"), QString::number(poolId));
    const int taskId = insertTaskToQueue(pairs);
    if (taskId < 1)
        throwDBException(QStringLiteral("INSERT INTO task_queue"), QString(), QString());

    writeActionLog(
        QStringLiteral("task_log"),
        QStringLiteral(
            "'[KSM2] Create task to copy record ID: %1 to pool ID: %2 from repository by user:  %3'"),
        KSSess::hostname(), {QString::number(recordId), QString::number(poolId)});
    query.commitOrThrow();
    qCDebug(lcCatalogue) << "Copy backup. Created task id number = " << taskId;
    return taskId;
}

QStringList getAvailableDestinationPools(unsigned poolId, unsigned operation)
{
    KSGUI_CHECK(poolId != 0, QString(), QStringLiteral("poolId"));
    struct Pool
    {
        QString name;
        unsigned type, algorithm, blockSize, hashLength, mediaServer;
    };
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral(
            "SELECT id, pool_name, pool_type, (SELECT algorithm FROM pool_block_device_extention where "
            "pool_list.id = "
            "pool_block_device_extention.pool) as algorithm, (SELECT block_size FROM "
            "pool_block_device_extention where "
            "pool_list.id = pool_block_device_extention.pool) as block_size, (SELECT hash_length FROM "
            "pool_block_device_extention where pool_list.id = pool_block_device_extention.pool) as "
            "hash_length, "
            "media_server FROM pool_list ORDER BY id;")))
        throwDBException(QStringLiteral("SELECT FROM pool_list"), query.lastError().text(),
                         query.lastQuery());
    QMap<unsigned, Pool> pools;
    while (query.next())
        pools.insert(query.value(0).toUInt(),
                     Pool{query.value(1).toString(), query.value(2).toUInt(), query.value(3).toUInt(),
                          query.value(4).toUInt(), query.value(5).toUInt(), query.value(6).toUInt()});

    // An unknown source pool, or a type without a matrix row, offers nothing.
    QStringList names;
    if (!pools.contains(poolId) || !poolTransferMatrix().contains(int(pools.value(poolId).type)))
        return names;
    const Pool source = pools.value(poolId);
    const QMap<int, PoolTransfer>& row = poolTransferMatrix().value(int(source.type));
    for (auto it = pools.cbegin(); it != pools.cend(); ++it) {
        const Pool& pool = it.value();
        if (it.key() == poolId || !row.contains(int(pool.type)))
            continue;
        const PoolTransfer transfer = row.value(int(pool.type));
        if (!(operation == 0 ? transfer.copy : transfer.move))
            continue;
        if (source.type == 4) {
            if (pool.type == 4 && (pool.algorithm != source.algorithm || pool.blockSize != source.blockSize ||
                                   pool.hashLength != source.hashLength))
                continue;
            if ((pool.type == 2 || pool.type == 6) && pool.mediaServer != source.mediaServer)
                continue;
        }
        names << pool.name;
    }
    return names;
}

QVariantList getAvailableMetaDataPools(unsigned mediaServerId)
{
    KSGUI_CHECK(mediaServerId != 0, QString(), QStringLiteral("mediaServerId"));
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT DISTINCT ON(pool_name) pool_name, storage_local_catalogs.path IS NOT NULL "
                           "AND storage_local_catalogs.path != '' FROM pool_list LEFT JOIN "
                           "storage_local_catalogs ON pool_list.id = storage_local_catalogs.pool WHERE "
                           "pool_list.media_server=%1 AND pool_type=%2")
                .arg(mediaServerId)
                .arg(1)))
        throwDBException(QStringLiteral("SELECT FROM pool_list"), query.lastError().text(),
                         query.lastQuery());
    QVariantList names;
    QVariantList flags;
    while (query.next()) {
        names << query.value(0).toString();
        flags << query.value(1).toBool();
    }
    return {QVariant(names), QVariant(flags)};
}

QStringList buildRestoreChain(unsigned recordId)
{
    KSGUI_CHECK(recordId != 0, QString(), QStringLiteral("recordId"));
    const QString text =
        QStringLiteral("SELECT reference_record FROM %1 WHERE record_id=%2").arg(repositoryTable);
    QSqlQuery query(getDataBase());
    auto reference = [&](unsigned id, bool* found) {
        if (!query.exec(text.arg(id)))
            throwDBException(QStringLiteral("SELECT FROM %1").arg(repositoryTable), query.lastError().text(),
                             query.lastQuery());
        *found = query.first();
        return *found ? query.value(0).toUInt() : 0u;
    };
    QStringList chain{QString::number(recordId)};
    bool found = false;
    unsigned next = reference(recordId, &found);
    while (found && next != 0) {
        const QString id = QString::number(next);
        // A reference back into the chain would never end: report the records of the cycle.
        if (chain.contains(id))
            throw Critical(cycleMessage(chain.mid(0, chain.indexOf(id) + 1)));
        chain.prepend(id);
        next = reference(next, &found);
    }
    return chain;
}

int restoreBackup(const QVariantList& values)
{
    KSGUI_CHECK(!values.isEmpty(), QString(), QStringLiteral("!values.isEmpty()"));
    const QString hwid = values.value(0).toString();
    const QString destinationPath = values.value(1).toString();
    const QString resType = values.value(2).toString();
    const QString resource = values.value(3).toString();
    const QString deploymentPrefix =
        values.value(4).toBool() ? QString() : QStringLiteral("WITHOUT_DEPLOYMENT:");
    const QStringList restorationChain = values.value(5).toStringList();
    const QStringList granularList = values.value(6).toStringList();
    const QStringList paramNames = values.value(7).toStringList();
    const QStringList paramValues = values.value(8).toStringList();
    const QString script = values.value(9).toString();
    const QVariantList ksfdParams = values.value(10).toList();
    const QVariantList extraParams = values.value(11).toList();
    const bool granular = !granularList.isEmpty();

    const bool noPathModule =
        Utils::getInstance()->moduleInSpecialList(resType, Utils::DestinationPathInRestore);
    KSGUI_CHECK(!hwid.isEmpty() && !restorationChain.isEmpty() && (destinationPath.isEmpty() == noPathModule),
                QString(),
                QStringLiteral(
                    "!HWID.isEmpty() && !restorationChain.isEmpty() && ((destinationPath.isEmpty() && "
                    "Utils::getInstance()->moduleInSpecialList(resType, Utils::DestinationPathInRestore)) "
                    "|| (!destinationPath.isEmpty() && !Utils::getInstance()->moduleInSpecialList(resType, "
                    "Utils::DestinationPathInRestore)))"));

    // Module restore values may hold credentials: only their count is logged.
    qCDebug(lcCatalogue).noquote() << "HWID: " << hwid << "destinationPath: " << destinationPath
                                   << "resType: " << resType << "resource: " << resource
                                   << "deploymentFlag: " << deploymentPrefix
                                   << "restorationChain: " << restorationChain
                                   << "granularRestorationDataList: "
                                   << granularList.join(QStringLiteral(", ")).left(500)
                                   << "restoreParamsNames: " << paramNames << "restoreParamsValues: "
                                   << QStringLiteral("(%1 values)").arg(paramValues.size()) << "ksfdParams"
                                   << ksfdParams << "restoreBackupExtraParams" << extraParams;

    if (paramNames.isEmpty() != paramValues.isEmpty() || paramNames.size() != paramValues.size())
        throw Critical(QObject::tr("Something is wrong with restore parameters."));
    if (ksfdParams.isEmpty())
        throw Critical(QObject::tr("Restore parameters contain no common modules extentions"));

    // One transaction for the whole chain: the server never sees the first tasks of a restore
    // whose later ones failed.
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    int taskId = 0;
    for (int position = 0; position < restorationChain.size(); ++position) {
        const unsigned recordId = restorationChain.at(position).toUInt();
        const bool last = position + 1 == restorationChain.size();

        query.execOrThrow(
            QStringLiteral("SELECT client_id FROM clients WHERE hwid='%1' FOR UPDATE").arg(sqlEscaped(hwid)),
            CustomSqlQuery::FirstRow);
        const unsigned clientId = query.value(0).toUInt();
        query.execOrThrow(
            QStringLiteral("SELECT resource_type, backup_type, crypto, pool, rule, strategy FROM %1 "
                           "WHERE record_id=%2 FOR UPDATE")
                .arg(repositoryTable)
                .arg(recordId),
            CustomSqlQuery::FirstRow);
        const unsigned resourceType = query.value(QStringLiteral("resource_type")).toUInt();
        const unsigned backupType = query.value(QStringLiteral("backup_type")).toUInt();
        const unsigned crypto = query.value(QStringLiteral("crypto")).toUInt();
        const unsigned pool = query.value(QStringLiteral("pool")).toUInt();
        unsigned rule = query.value(QStringLiteral("rule")).toUInt();
        unsigned strategy = query.value(QStringLiteral("strategy")).toUInt();
        if (rule != 0 && !ownerStillExists(query, ruleCheck(rule)))
            rule = 0;
        if (strategy != 0 &&
            !ownerStillExists(query,
                              QStringLiteral("SELECT id FROM strategy_rules WHERE strategy_id=%1 FOR UPDATE")
                                  .arg(strategy)))
            strategy = 0;

        QString arguments = deploymentPrefix +
                            (last ? QStringLiteral("THE_LAST:") : QStringLiteral("NOT_LAST:")) +
                            destinationPath;
        if (!script.isEmpty())
            arguments += QLatin1Char(':') + script;
        SqlPairs pairs;
        pairs << qMakePair(QStringLiteral("client"), QString::number(clientId))
              << qMakePair(QStringLiteral("resource_type"), QString::number(resourceType))
              << qMakePair(QStringLiteral("resource"), sqlQuoted(resource))
              << qMakePair(QStringLiteral("backup_type"), QString::number(backupType))
              << qMakePair(QStringLiteral("crypto"), QString::number(crypto))
              << qMakePair(QStringLiteral("normal_execution_script"), QStringLiteral("'none'"))
              << qMakePair(QStringLiteral("repository_id"), QString::number(recordId))
              << qMakePair(QStringLiteral("priority"), QString::number(position))
              << qMakePair(QStringLiteral("pool"), idLiteral(pool));
        if (rule != 0)
            pairs << qMakePair(QStringLiteral("rule"), QString::number(rule));
        else if (strategy != 0)
            pairs << qMakePair(QStringLiteral("strategy"), QString::number(strategy));
        pairs << qMakePair(QStringLiteral("task_type"), granular ? QStringLiteral("8") : QStringLiteral("3"))
              << qMakePair(QStringLiteral("arguments"), sqlQuoted(arguments));
        taskId = insertTaskToQueue(pairs);
        if (taskId == 0)
            throwDBException(QStringLiteral("INSERT INTO task_queue"), QString(), QString());

        KsfdParametersManagement(unsigned(taskId), CommonModuleExtentionType::RestoreTaskKsfdExtention)
            .create(ksfdParams);
        if (granular)
            addGranularRestoreData(granularList, int(resourceType), taskId, last);
        int moduleRowId = 0;
        if (!paramNames.isEmpty() && !paramValues.isEmpty())
            moduleRowId = insertModuleRestoreRow(int(resourceType), taskId, paramNames, paramValues);
        addExtraRestoreParams(extraParams, int(resourceType), taskId, moduleRowId);
    }
    query.commitOrThrow();
    qCDebug(lcCatalogue) << "Restore backup. Created task id number = " << taskId;
    return taskId;
}

QVariantMap getBackedUpResourceTypes()
{
    QSqlQuery query(getDataBase());
    if (!query.exec(
            QStringLiteral("SELECT resource_types.resource_type, resource_types.alias FROM %1 LEFT JOIN "
                           "resource_types ON %1.resource_type = resource_types.id")
                .arg(repositoryTable)))
        throwDBException(QStringLiteral("SELECT FROM ") + repositoryTable, QString(), QString());
    QVariantMap types;
    while (query.next())
        types.insert(query.value(0).toString(), query.value(1).toString());
    return types;
}

QString getRepositoryTableName()
{
    return repositoryTable;
}

} // namespace KSGUI
