#pragma once
// Manager users: a row of `users` and a catalogue role of the same name, created, changed and
// dropped together, and the role's password.
#include "dbdatamanagementabstract.h"

#include <QSqlQuery>

namespace KSGUI {

class UsersDataManagement : public DBDataManagementAbstract
{
public:
    UsersDataManagement();

    // Seven column values, then the password; the new users.id.
    int create(const QVariantList& values) override;
    // Keyed by the user name, which never changes: a different values[0] is refused.
    bool update(const QString& key, const QVariantList& values) override;
    void remove(const QString& key, bool flag) override;
    void validateValues(const QVariantList& values) override;

    using DBDataManagementAbstract::remove;
    using DBDataManagementAbstract::update;
};

void changeUserPassword(const QString& userName, const QString& password);
bool isValidUsername(const QString& userName);
// 0 when no user has the name.
unsigned getUserIdByName(const QString& userName);
QString getUserNameById(int id);
QString getUsersTableName();
// Revokes everything the role holds in one schema, on the caller's query (and transaction).
void revokeSchemaPrivileges(QSqlQuery& query, const QString& userName, const QString& schema);

} // namespace KSGUI
