/*
 * Builds a three-level tree from the catalogue, bottom up: storages are read first, then pools,
 * which take the storages that name them, then servers, which take their pools. The two lists of
 * id and node pairs serve only this matching and are emptied when the constructor ends. Later
 * updateStatus calls refresh just the online state of the server rows, reading on the caller's
 * thread and writing on the model's.
 */
#include "serverstreemodel.h"

#include "authorizer.h"
#include "modelslog.h"
#include "onlinestatus.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <mutex>

ServersTreeModel::ServersTreeModel(QObject* parent) : AbstractTreeModel(parent)
{
    // Must come before init, which attaches the pools it finds in mPoolsByServer.
    initPools();
    init();
    // Nodes never attached (pools without their server, storages without their pool) are not
    // part of the tree: free them now, storages first, since a dropped pool takes its own along.
    for (const auto& s : mStoragesByPool)
        if (s.second->parentItem() == rootItem())
            delete s.second;
    for (const auto& p : mPoolsByServer)
        if (p.second->parentItem() == rootItem())
            delete p.second;
    mPoolsByServer.clear();
    mStoragesByPool.clear();
}

ServersTreeModel::~ServersTreeModel() = default;

// Each node gets the root as its parent but is not appended to it, so a node whose parent is still
// the root after loading was never claimed by a pool. A failed query is only logged, and the other
// storage tables still load.
void ServersTreeModel::addStorages(const QString& statement, const QString& place, bool withDescription)
{
    QSqlQuery query(KSGUI::getDataBase());
    if (!query.exec(statement)) {
        qCDebug(lcModels).noquote() << place << query.lastError().text();
        return;
    }
    // The pool id is the last selected column: index 3 in "id, path, description, pool" and index
    // 2 in "id, name, pool".
    const int poolColumn = withDescription ? 3 : 2;
    while (query.next()) {
        const int id = query.value(0).toInt();
        const QString description = withDescription ? query.value(2).toString() : QString();
        auto* node = new TreeItem({makeItem(query.value(1).toString(), id, 0, 0),
                                   makeItem(QString(), id, 0, 0), makeItem(description, id, 0, 0)},
                                  rootItem(), 2);
        mStoragesByPool.append({query.value(poolColumn).toInt(), node});
    }
}

void ServersTreeModel::initLCStorages()
{
    addStorages(
        QStringLiteral("select id, path, description, pool from storage_local_catalogs ORDER BY id"),
        QStringLiteral("[Error] ServersTreeModel::initLCStorages, select from storage_local_catalogs"), true);
}

void ServersTreeModel::initBDStorages()
{
    addStorages(QStringLiteral("select id, device, description, pool from storage_block_devices ORDER BY id"),
                QStringLiteral("[Error] ServersTreeModel::initBDStorages, select from storage_block_devices"),
                true);
}

void ServersTreeModel::initS3CloudsStorages()
{
    addStorages(QStringLiteral("select id, name, pool from s3_clouds ORDER BY id"),
                QStringLiteral("[Error] ServersTreeModel::initS3CloudsStorages, select from s3_clouds"),
                false);
}

void ServersTreeModel::initTC()
{
    addStorages(
        QStringLiteral("select tc_id, volume_tag, description, pool from tape_cartriges ORDER BY tc_id"),
        QStringLiteral("[Error] ServersTreeModel::initTC, select from tape_cartriges"), true);
}

void ServersTreeModel::initPools()
{
    mStoragesByPool.clear();
    // The order of these four calls is the order of the storages within a pool; inside each table
    // they go by id.
    initLCStorages();
    initBDStorages();
    initS3CloudsStorages();
    initTC();
    QSqlQuery query(KSGUI::getDataBase());
    if (!query.exec(QStringLiteral(
            "select pool_list.id, pool_list.pool_name, pool_list.description, pool_list.media_server, "
            "destination_storage_types.storage_type from pool_list, destination_storage_types where "
            "pool_list.pool_type = destination_storage_types.id order by pool_type"))) {
        qCDebug(lcModels).noquote() << "[Error] ServersTreeModel::initPools, select from pool_list"
                                    << query.lastError().text();
        // No pool has been listed at this point, so init shows the servers without pools and the
        // constructor frees all storages read above.
        return;
    }
    mPoolsByServer.clear();
    while (query.next()) {
        const int id = query.value(0).toInt();
        auto* pool = new TreeItem({makeItem(query.value(1).toString(), id, 2, 0),
                                   makeItem(query.value(4).toString(), id, 0, 0),
                                   makeItem(query.value(2).toString(), id, 0, 0)},
                                  rootItem(), 1);
        mPoolsByServer.append({query.value(3).toInt(), pool});
        // For pool id 7, each storage pair whose first value is 7 goes below this pool; a pair
        // that matches no pool keeps the root as its parent.
        for (const auto& storage : mStoragesByPool)
            if (storage.first == id) {
                pool->appendChild(storage.second);
                // Needed besides appendChild: the constructor's clean-up tests parentItem and
                // would delete a storage that still points at the root while the pool lists it.
                storage.second->setParent(pool, 0);
            }
    }
}

void ServersTreeModel::init()
{
    QSqlQuery query(KSGUI::getDataBase());
    if (!query.exec(
            QStringLiteral("select id, hostname, description, version from media_servers ORDER BY id"))) {
        qCDebug(lcModels).noquote() << "[Error] ServersTreeModel::init, select from media_servers"
                                    << query.lastError().text();
        return;
    }
    TreeItem* root = rootItem();
    while (query.next()) {
        const int id = query.value(0).toInt();
        auto* server = new TreeItem({makeItem(query.value(1).toString(), id, 1, 0),
                                     makeItem(query.value(3).toString(), id, 0, 0),
                                     makeItem(query.value(2).toString(), id, 0, 0)},
                                    root);
        root->appendChild(server);
        // The pools were read in pool_type order, so they appear in that order under their server.
        for (const auto& pool : mPoolsByServer)
            if (pool.first == id) {
                server->appendChild(pool.second);
                pool.second->setParent(server, 0);
            }
    }
}

void ServersTreeModel::updateStatus()
{
    QSqlDatabase db = Authorizer::getInstance()->getTableModelDb();
    QMap<int, int> statuses;
    {
        // The lock covers only the read and is released before any cell is changed.
        std::lock_guard<std::mutex> lock(Authorizer::getInstance()->getDbMutex());
        // On failure the rows keep the status they had.
        if (!readOnlineStatus(db, QStringLiteral("media_servers"), QStringLiteral("id"), statuses))
            return;
    }
    // The cells belong to the GUI thread: a worker hands the change over to it.
    if (QThread::currentThread() == thread())
        applyStatuses(statuses);
    else
        QMetaObject::invokeMethod(
            this, [this, statuses] { applyStatuses(statuses); }, Qt::QueuedConnection);
}

// Only the top-level rows, the servers, are updated. A server that is not in the map, for example
// one removed from media_servers after the tree was built, gets 0 and so counts as offline.
void ServersTreeModel::applyStatuses(const QMap<int, int>& statuses)
{
    TreeItem* root = rootItem();
    for (int i = 0; i < root->childCount(); ++i)
        if (CustomType* cell = cellOf(root->child(i)->data(0)))
            cell->setStatus(statuses.value(cell->id(), 0));
}
