#pragma once
// Client-defined storages: where a client-defined pool keeps its data, as the method JSON says,
// with the metadata on a file-system pool of the same media server.
#include "dbdatamanagementabstract.h"
#include "secretstatement.h"
#include "sqlbuilders.h"

namespace KSGUI {

class ClientDefinedStoragesManagement : public DBDataManagementAbstract
{
public:
    ClientDefinedStoragesManagement();

    using DBDataManagementAbstract::get;

    // create, update: the method travels as a parameter of the statement, never in its text.
    // remove: refused while an archive name of the repository names the storage.
    KSGUI_TABLE_WRITES;
    // The method, which may hold a cloud's keys, reads as a mask for those who may not edit it.
    QVariantList get(const QString& key) override;

private:
    SqlPairs valuePairs(const QVariantList& values, SecretParameters& secrets);
};

QString getClientDefinedStoragesTableName();

} // namespace KSGUI
