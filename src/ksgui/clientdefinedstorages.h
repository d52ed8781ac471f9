#pragma once
// Client-defined storages: where a client-defined pool keeps its data, as the method JSON says,
// with the metadata on a file-system pool of the same media server.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class ClientDefinedStoragesManagement : public DBDataManagementAbstract
{
public:
    ClientDefinedStoragesManagement();

    using DBDataManagementAbstract::get;
    using DBDataManagementAbstract::remove;

    // The method, which may hold a cloud's keys, reads as a mask for those who may not edit it.
    QVariantList get(const QString& key) override;

    // Refused while an archive name of the repository names the storage.
    void remove(const QString& key, bool flag) override;
    void validateValues(const QVariantList& values) override;
};

QString getClientDefinedStoragesTableName();

} // namespace KSGUI
