#pragma once
// Cloud storages: the S3 store bound to a cloud pool, with its credentials, proxy and bucket.
// The access keys and the proxy password never reach a log line or a message.
#include "dbdatamanagementabstract.h"
#include "secretstatement.h"
#include "sqlbuilders.h"

#include <QSqlQuery>

namespace KSGUI {

class CloudStoragesManagement : public DBDataManagementAbstract
{
public:
    CloudStoragesManagement();

    using DBDataManagementAbstract::get;

    // The command number of UpdateCloudStorage: a role refused it reads the secrets masked.
    static constexpr int updateCommand = 142;

    // create: refused when no cloud pool is free, or when the named pool is no cloud pool or is
    // bound.
    // remove: refused for an embedded cloud and for one with unfinished cloud tasks.
    KSGUI_TABLE_WRITES;
    // The keys and the proxy password come masked to a role that may not edit the cloud.
    QVariantList get(const QString& key) override;

private:
    // The values as SQL, the keys and the proxy password as placeholders of `secrets`.
    SqlPairs valuePairs(const QVariantList& values, SecretParameters& secrets);
};

QString getCloudStoragesTableName();
// Names of the cloud pools that no cloud is bound to.
QStringList getUnassociatedCloudPools();

} // namespace KSGUI
