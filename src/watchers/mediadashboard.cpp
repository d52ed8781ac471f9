#include "mediadashboard.h"

#include "authorizer.h"

#include <QSqlDatabase>

#include <algorithm>

MediaDashboard::MediaDashboard(QObject* parent) : QObject(parent)
{
    connect(Authorizer::getInstance(), &Authorizer::loggedOut, this, &MediaDashboard::stop);
}

MediaDashboard::~MediaDashboard()
{
    mWorker.stop();
}

QString MediaDashboard::compose(const std::vector<QueryPart>& parts)
{
    QStringList tables, expressions;
    for (size_t k = 0; k < parts.size(); ++k) {
        const QueryPart& part = parts[k];
        const QString table = QStringLiteral("table%1").arg(k);
        QStringList select;
        for (int i = 0; i < part.keys.size(); ++i)
            select << part.expressions.value(i) + QStringLiteral(" AS ") + part.keys.at(i);
        const QString condition =
            part.conditions.isEmpty()
                ? QString()
                : QStringLiteral("WHERE ") + part.conditions.join(QStringLiteral(" AND "));
        expressions << QStringLiteral("%1 AS (SELECT %2 FROM %3 %4)")
                           .arg(table, select.join(QStringLiteral(", ")),
                                part.from.join(QStringLiteral(", ")), condition);
        tables << table;
    }
    return QStringLiteral("WITH %1 SELECT * FROM %2")
        .arg(expressions.join(QStringLiteral(", ")), tables.join(QStringLiteral(", ")));
}

MediaDashboard::QueryPart MediaDashboard::samplesPart(int mediaServerId, int limit)
{
    // A monitoring period of 0 gives no processor figure instead of a division by zero.
    const QString samples =
        QStringLiteral(
            "(SELECT EXTRACT (EPOCH FROM CAST(event_time AS timestamp with time zone))*1000 AS event_time, "
            "trunc(CAST((cpu_stime + cpu_utime) * 100.0 / NULLIF((SELECT CAST(value as NUMERIC) FROM "
            "global_configuration WHERE param = 'monitoring_period'), 0) AS NUMERIC), 2) AS cpu, "
            "in_block_operations, "
            "out_block_operations, trunc(max_resident/1024.0, 0) AS memory, trunc(net_load/1024.0, 5) AS "
            "net_load "
            "FROM kestrova_server_system_monitoring WHERE media_server = %1 AND MOD(id, 2) = 0 ORDER BY id "
            "DESC "
            "LIMIT %2)monitoringTable")
            .arg(mediaServerId)
            .arg(std::max(0, std::min(limit, mMaxLimit)));
    return {{QStringLiteral("EventTime"), QStringLiteral("Cpu"), QStringLiteral("InBlocks"),
             QStringLiteral("OutBlocks"), QStringLiteral("Memory"), QStringLiteral("NetLoad")},
            {QStringLiteral("array_agg(event_time)"), QStringLiteral("array_agg(cpu)"),
             QStringLiteral("array_agg(in_block_operations)"),
             QStringLiteral("array_agg(out_block_operations)"), QStringLiteral("array_agg(memory)"),
             QStringLiteral("array_agg(net_load)")},
            {samples},
            {}};
}

std::vector<MediaDashboard::QueryPart> MediaDashboard::fullParts(int mediaServerId)
{
    const QString m = QString::number(mediaServerId);
    const QString onServer = QStringLiteral("pool_list.media_server = %1").arg(m);
    const QString cartridges = QStringLiteral("tape_cartriges.pool = pool_list.id");
    const QStringList cartridgeFrom = {QStringLiteral("tape_cartriges"), QStringLiteral("pool_list")};
    const QString count = QStringLiteral("COUNT(*)");
    std::vector<QueryPart> parts;
    parts.push_back({{QStringLiteral("FSTotal"), QStringLiteral("FSAvail"), QStringLiteral("FSUsed")},
                     {QStringLiteral("trunc(SUM(storage_local_catalogs_ext.total)/pow(1024.0,3), 2)"),
                      QStringLiteral("trunc(SUM(storage_local_catalogs_ext.available)/pow(1024.0,3), 2)"),
                      QStringLiteral("trunc(SUM(storage_local_catalogs_ext.total - "
                                     "storage_local_catalogs_ext.available)/pow(1024.0,3), 2)")},
                     {QStringLiteral("storage_local_catalogs_ext"), QStringLiteral("storage_local_catalogs"),
                      QStringLiteral("pool_list")},
                     {QStringLiteral("storage_local_catalogs_ext.filesystem = storage_local_catalogs.id"),
                      QStringLiteral("storage_local_catalogs.pool = pool_list.id"), onServer}});
    const QString bd = QStringLiteral("trunc(SUM(CAST (blockDevicesCalculations(%1, "
                                      "storage_block_devices.id) AS NUMERIC))/pow(1024.0,2), 2)");
    parts.push_back({{QStringLiteral("BDTotal"), QStringLiteral("BDAvail"), QStringLiteral("BDUsed")},
                     {bd.arg(1), bd.arg(2), bd.arg(3)},
                     {QStringLiteral("storage_block_devices"), QStringLiteral("pool_list")},
                     {QStringLiteral("storage_block_devices.pool = pool_list.id"), onServer}});
    parts.push_back(
        {{QStringLiteral("TapeCartTotal"), QStringLiteral("TapeCartAvail"), QStringLiteral("TapeCartUsed")},
         {QStringLiteral("trunc(SUM(free_capacity + used_capacity)/pow(1024.,3), 2)"),
          QStringLiteral("trunc(SUM(free_capacity)/pow(1024.,3), 2)"),
          QStringLiteral("trunc(SUM(used_capacity)/pow(1024.,3), 2)")},
         cartridgeFrom,
         {cartridges, onServer}});
    parts.push_back({{QStringLiteral("TapeLibs")},
                     {count},
                     {QStringLiteral("tape_libraries")},
                     {QStringLiteral("tape_libraries.media_server = %1").arg(m)}});
    parts.push_back({{QStringLiteral("TapeCartridges")}, {count}, cartridgeFrom, {cartridges, onServer}});
    for (int status = 0; status <= 5; ++status)
        parts.push_back({{QStringLiteral("CartStatus%1").arg(status)},
                         {count},
                         cartridgeFrom,
                         {cartridges, onServer, QStringLiteral("tape_cartriges.status = %1").arg(status)}});
    parts.push_back({{QStringLiteral("Clouds")},
                     {count},
                     {QStringLiteral("s3_clouds"), QStringLiteral("pool_list")},
                     {QStringLiteral("s3_clouds.pool = pool_list.id"), onServer}});
    parts.push_back(samplesPart(mediaServerId, mMaxLimit));
    return parts;
}

void MediaDashboard::update(int mediaServerId)
{
    const QString statement = compose(fullParts(mediaServerId));
    mWorker.post([this, statement] { refresh(statement, WatcherSession::WhenBusy::Wait, &MediaDashboard::updated); });
}

void MediaDashboard::updateMonitoringData(int mediaServerId, int limit)
{
    const QString statement = compose({samplesPart(mediaServerId, limit)});
    mWorker.post([this, statement] { refresh(statement, WatcherSession::WhenBusy::Skip, &MediaDashboard::monitoringDataUpdated); });
}

void MediaDashboard::refresh(const QString& statement, WatcherSession::WhenBusy whenBusy, void (MediaDashboard::*done)())
{
    QSqlRecord row;
    {
        std::unique_lock<std::mutex> lock;
        if (!WatcherSession::begin(lock, whenBusy))
            return;
        QSqlDatabase db;
        if (!WatcherSession::openConnection(db) || !mReader.read(db, statement, row))
            return;
    }
    {
        std::lock_guard<std::mutex> lock(mResultMutex);
        mResult = row;
    }
    (this->*done)();
}

QVariant MediaDashboard::getParam(QString key)
{
    std::lock_guard<std::mutex> lock(mResultMutex);
    return mResult.value(key);
}
