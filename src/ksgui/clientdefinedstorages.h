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
    using DBDataManagementAbstract::remove;
    using DBDataManagementAbstract::update;

    // The method travels as a parameter of the statement, never in its text.
    int create(const QVariantList& values) override;
    bool update(const QString& key, const QVariantList& values) override;

    // The method, which may hold a cloud's keys, reads as a mask for those who may not edit it.
    QVariantList get(const QString& key) override;

    // Refused while an archive name of the repository names the storage.
    void remove(const QString& key, bool flag) override;
    void validateValues(const QVariantList& values) override;

private:
    SqlPairs valuePairs(const QVariantList& values, SecretParameters& secrets);
};

QString getClientDefinedStoragesTableName();

} // namespace KSGUI
