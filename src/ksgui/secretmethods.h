#pragma once
// Secret methods (a named path inside one secret storage with the token that opens it) and the
// users allowed to use them. The token never reaches a log line or an error text, and only the
// super user reads it back.
#include "dbdatamanagementabstract.h"
#include "secretstatement.h"
#include "sqlbuilders.h"

namespace KSGUI {

class SecretMethodsManagement : public DBDataManagementAbstract
{
public:
    SecretMethodsManagement();

    using DBDataManagementAbstract::get;
    using DBDataManagementAbstract::update;

    int create(const QVariantList& values) override;
    bool update(const QString& key, const QVariantList& values) override;
    // The token masked for any session but the super user's.
    QVariantList get(const QString& key) override;
    void validateValues(const QVariantList& values) override;

private:
    // The values as SQL, the token as a placeholder of `secrets`.
    SqlPairs pairs(const QVariantList& values, SecretParameters& secrets);
};

QString getSecretMethodsTableName();     // "secret_methods"
QString getSecretMethodUsersTableName(); // "secret_methods_user_access_list"

// Links the users to the storage's method, skipping those linked already (and repeats); the key
// of the first new link, 0 when there was none to add.
int addUserMethodLink(const QString& storageName, const QString& methodName, const QVariantList& userIds);
void deleteUserMethodLink(const QVariantList& linkIds);

} // namespace KSGUI
