#pragma once
// External secret storages the backup system takes secrets from: a name, a type from the
// catalogue's list and the CA certificate to trust on the storage's TLS connection.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class SecretStoragesManagement : public DBDataManagementAbstract
{
public:
    SecretStoragesManagement();

    void validateValues(const QVariantList& values) override;
};

QString getSecretStoragesTableName(); // "secret_storages"

} // namespace KSGUI
