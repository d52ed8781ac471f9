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

    // create: seven column values, then the password; the new users.id.
    // update: keyed by the user name, which never changes: a different values[0] is refused.
    KSGUI_TABLE_WRITES;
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
