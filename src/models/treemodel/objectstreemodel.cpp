/*
 * Builds the tree of client groups, clients and modules from the database and keeps the clients'
 * status current. loadData fills a fresh Tables and swaps it in, makeTree builds rows from one
 * such snapshot, and updateStatus reads statuses that applyStatuses writes into the cells. The
 * tables and the last status map are shared by the instances of this model, each behind its own
 * mutex, while the nodes belong to the thread of the model.
 */
#include "objectstreemodel.h"

#include "authorizer.h"
#include "exceptions.h"
#include "modulehelper.h"
#include "moduleparametersmanagement.h"
#include "notifier.h"
#include "onlinestatus.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <mutex>

namespace {

std::mutex tablesMutex;
// Never null: it starts as an empty Tables and is replaced as a whole, so a reader can go on using
// the tables it fetched before a reload.
std::shared_ptr<const ObjectsTreeModel::Tables> sharedTables = std::make_shared<ObjectsTreeModel::Tables>();

// Client id -> online flag of the last status pass, shared like the look-up tables.
std::mutex statusMutex;
QMap<int, int> clientStatus;

int statusOf(int clientId)
{
    std::lock_guard<std::mutex> lock(statusMutex);
    return clientStatus.value(clientId, 0);
}

bool anyEmpty(const ObjectsTreeModel::Tables& t)
{
    return t.groups.isEmpty() || t.groupClients.isEmpty() || t.modules.isEmpty();
}

} // namespace

ObjectsTreeModel::ObjectsTreeModel(QObject* parent) : AbstractTreeModel(parent) {}

std::shared_ptr<const ObjectsTreeModel::Tables> ObjectsTreeModel::tables()
{
    std::lock_guard<std::mutex> lock(tablesMutex);
    return sharedTables;
}

void ObjectsTreeModel::loadData()
{
    // Filled without the lock, as no other thread can see it yet; the queries then hold up no
    // reader of the old tables.
    auto next = std::make_shared<Tables>();
    QSqlDatabase db = KSGUI::getDataBase();
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT group_id, client_id, hostname, hwid, description FROM clients "
                                  "WHERE client_id<>1 order by hostname"))) {
        while (query.next())
            next->groupClients[query.value(0).toInt()].append(
                {query.value(1).toInt(), query.value(2).toString(), query.value(3).toString(),
                 query.value(4).toString()});
    } else {
        Notifier::getInstance()->showWarning(QStringLiteral("Permission denied: table clients"),
                                             QStringLiteral("SELECT * FROM clients"), {});
    }
    if (query.exec(QStringLiteral("SELECT id, name, description FROM client_groups"))) {
        while (query.next())
            next->groups.insert(query.value(0).toInt(),
                                {query.value(1).toString(), query.value(2).toString()});
    } else {
        Notifier::getInstance()->showWarning(QStringLiteral("Permission denied: table client_groups"),
                                             QStringLiteral("SELECT * FROM client_groups"), {});
    }
    try {
        next->modules = KSGUI::getAvailableModulesOfAllClients();
        // A client lists its modules in the order of their aliases.
        ModuleHelper* helper = ModuleHelper::getInstance();
        for (QStringList& names : next->modules)
            std::stable_sort(names.begin(), names.end(), [helper](const QString& a, const QString& b) {
                return helper->getSystemModuleName(a) < helper->getSystemModuleName(b);
            });
    } catch (const KSGUI::Critical&) {
        // The clients still appear, without module rows, and the empty map makes the next makeTree
        // load again.
        next->modules.clear();
        Notifier::getInstance()->showWarning(QStringLiteral("Permission denied: table alias_client_list"),
                                             QStringLiteral("SELECT * FROM alias_client_list"), {});
    }
    std::lock_guard<std::mutex> lock(tablesMutex);
    sharedTables = std::move(next);
}

void ObjectsTreeModel::makeTree(const QVariant& params)
{
    const QString filter = params.toString();
    // One empty table, from a failed query or a lack of rows, is enough to query the database
    // again.
    if (anyEmpty(*tables()))
        loadData();
    // Taken after the possible reload and held to the end, so groups, clients and modules come
    // from the same load even if another thread swaps the tables.
    const std::shared_ptr<const Tables> t = tables();

    beginResetModel();
    clearTree();
    TreeItem* root = rootItem();
    // A sole group with id 1 gets no row and its clients sit directly under the root; a sole group
    // with id 5 still gets one.
    if (t->groups.size() == 1 && t->groups.contains(1)) {
        addClients(root, t->groupClients.value(1), *t, filter);
    } else {
        for (auto it = t->groups.constBegin(); it != t->groups.constEnd(); ++it) {
            const int id = it.key();
            auto* group = new TreeItem({makeItem(it.value().first, id, 1, 0), makeItem(QString(), id, 0, 0),
                                        makeItem(it.value().second, id, 0, 0)},
                                       root);
            // Added before the filter is applied, so a group without matching clients still shows.
            root->appendChild(group);
            addClients(group, t->groupClients.value(id), *t, filter);
        }
    }
    endResetModel();
}

void ObjectsTreeModel::addClients(TreeItem* parent, const QList<ClientRecord>& clients, const Tables& t,
                                  const QString& filter)
{
    bool isNumber = false;
    // By id a filter of 12 finds client 12 but not 120, though it also finds a host named pc120.
    // For plain text toInt gives 0, and isNumber keeps that from matching an id.
    const int number = filter.toInt(&isNumber, 10);
    for (const ClientRecord& c : clients) {
        // An empty filter is contained in any text, so it shows each client.
        const bool shown = c.hostname.contains(filter, Qt::CaseInsensitive) || (isNumber && number == c.id) ||
                           c.hwid.contains(filter, Qt::CaseInsensitive) ||
                           c.description.contains(filter, Qt::CaseInsensitive);
        if (!shown)
            continue;
        const int status = statusOf(c.id);
        auto* client = new TreeItem({makeItem(c.hostname, c.id, 2, status), makeItem(c.hwid, c.id, 0, 0),
                                     makeItem(c.description, c.id, 0, 0)},
                                    parent);
        parent->appendChild(client);
        // Module rows carry the client's id but type 0, which keeps them apart from the clients'
        // type 2.
        for (const QString& module : t.modules.value(c.id))
            client->appendChild(
                new TreeItem({makeItem(module, c.id, 0, status), makeItem(QString(), c.id, 0, 0),
                              makeItem(QString(), c.id, 0, 0)},
                             client));
    }
}

void ObjectsTreeModel::updateStatus()
{
    {
        // Cleared first, so if the read below fails, trees built later show 0 instead of an
        // outdated status; cells already built keep theirs.
        std::lock_guard<std::mutex> lock(statusMutex);
        clientStatus.clear();
    }
    if (tables()->groups.isEmpty())
        return;
    QSqlDatabase db = Authorizer::getInstance()->getTableModelDb();
    QMap<int, int> statuses;
    {
        // Held just for the read. The status mutex is taken after this one is released, so the two
        // are not nested here.
        std::lock_guard<std::mutex> lock(Authorizer::getInstance()->getDbMutex());
        if (!readOnlineStatus(db, QStringLiteral("clients"), QStringLiteral("client_id"), statuses))
            return;
    }
    {
        std::lock_guard<std::mutex> lock(statusMutex);
        clientStatus = statuses;
    }
    // The cells belong to the GUI thread: a worker hands the change over to it.
    if (QThread::currentThread() == thread())
        applyStatuses(statuses);
    else
        QMetaObject::invokeMethod(
            this, [this, statuses] { applyStatuses(statuses); }, Qt::QueuedConnection);
}

// Walks the tree as it stands when the call runs and looks clients up by id, so a makeTree between
// queueing and running still gets its new rows updated. A client missing from the map gets 0.
void ObjectsTreeModel::applyStatuses(const QMap<int, int>& statuses)
{
    // Client nodes (type 2) hang under the root in the flat shape and under groups otherwise.
    TreeItem* root = rootItem();
    for (int i = 0; i < root->childCount(); ++i) {
        TreeItem* top = root->child(i);
        QList<TreeItem*> clients;
        if (CustomType* cell = cellOf(top->data(0)); cell && cell->type() == 2)
            clients << top;
        else
            for (int j = 0; j < top->childCount(); ++j)
                clients << top->child(j);
        for (TreeItem* client : clients)
            if (CustomType* cell = cellOf(client->data(0)))
                cell->setStatus(statuses.value(cell->id(), 0));
    }
    emit updateStatusFinished();
}
