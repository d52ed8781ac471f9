#pragma once
// Work on backup records: verify, copy and restore are queued as task rows for the server, which
// runs them; the manager itself never touches archive files. Also the pools a record may go to,
// the restore chain of a record and the resource types present in the repository.
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace KSGUI {

// Copy and move permission of one (source pool type, destination pool type) pair.
struct PoolTransfer
{
    bool copy = false;
    bool move = false;
};

// Pool types 1 to 6 as source, each with every type 1 to 6 as destination.
const QMap<int, QMap<int, PoolTransfer>>& poolTransferMatrix();

// The task queued, as copyBackup gives its own: the page names it to the user.
int verifyBackup(unsigned recordId);
int copyBackup(unsigned recordId, const QString& destinationPoolName);
// operation: 0 copy, 1 move.
QStringList getAvailableDestinationPools(unsigned poolId, unsigned operation);
// [pool names, for each whether its local-catalogue storage has a path]
QVariantList getAvailableMetaDataPools(unsigned mediaServerId);
// Record ids as texts, the base of the chain first and the given record last. A reference cycle
// is refused with KSGUI::Critical naming the records.
QStringList buildRestoreChain(unsigned recordId);
// The twelve restore parameters; the id of the last task queued. All tasks of the chain are
// written in one transaction, so a failure leaves none of them.
int restoreBackup(const QVariantList& values);
QVariantMap getBackedUpResourceTypes();
QString getRepositoryTableName();

} // namespace KSGUI
