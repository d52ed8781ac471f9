#include "permissions.h"

#include "cataloguelog.h"
#include "privilegetable.h"
#include "session.h"

#include <QDebug>

namespace KSGUI {

namespace {

constexpr unsigned char ChangeBits = InsertPrivilege | UpdatePrivilege | DeletePrivilege;
constexpr unsigned char TableBits = SelectPrivilege | ChangeBits;
constexpr unsigned char AllRoles = User | Maintainer | Administrator | Supervisor | SuperUser | Auditor;

bool shares(unsigned char a, unsigned char b)
{
    return (a & b) != 0;
}

// Every table the command touches must be in the group, fully privileged or with exactly the
// command's INSERT/UPDATE/DELETE bits.
bool groupAllows(const QStringList& tables, const QVector<TablePrivilege>& group, unsigned char commandMask)
{
    for (const QString& table : tables) {
        const TablePrivilege* entry = findTablePrivilege(group, table);
        if (!entry)
            return false;
        if ((entry->privileges & TableBits) == TableBits)
            continue;
        if ((entry->privileges & ChangeBits) != (commandMask & ChangeBits))
            return false;
    }
    return true;
}

// Supervisors are granted the public schema only; a command on the audit journal alone stays the
// super user's. The log purge, which names it among the public journals, checks it itself.
bool onlyOutsidePublicSchema(const QStringList& tables)
{
    for (const QString& table : tables)
        if (!table.contains(QLatin1Char('.')))
            return false;
    return !tables.isEmpty();
}

bool tableVisible(unsigned char roles, const QString& table)
{
    const auto it = TableNameRoleTable.constFind(table);
    if (it == TableNameRoleTable.constEnd())
        return true;
    return shares(*it & AllRoles, roles);
}

} // namespace

bool checkPermissionsForRoles(unsigned char roles, int command, const QString& availableInstanceName)
{
    if (APICompatibleTable.size() != CatalogueCommandCount + 1) {
        qCWarning(lcCatalogue) << "Permission table is incomplete:" << APICompatibleTable.size() << "rows";
        return false;
    }
    const bool superUser = shares(roles, SuperUser);

    if (command >= FirstServerCommand && command <= LastServerCommand) {
        const auto it = ServerCommandRoleTable.constFind(command);
        return it == ServerCommandRoleTable.constEnd() || superUser || shares(*it, roles);
    }

    const auto role = CommandRoleTable.constFind(command);
    if (role != CommandRoleTable.constEnd())
        return superUser || shares(*role, roles);

    if (command == CatalogueCommandCount) {
        // Every caller passes a literal table name; an empty one shows nothing.
        if (availableInstanceName.isEmpty())
            return false;
        return tableVisible(roles, availableInstanceName);
    }

    const QStringList tables = commandTables(command);
    if (superUser)
        return true;
    if (shares(roles, Supervisor) && !tables.contains(QStringLiteral("supervisors")) &&
        !onlyOutsidePublicSchema(tables))
        return true;
    if (command == ChangeUserPasswordCommand)
        return true;
    if (tables.contains(QStringLiteral("no_restrictions")))
        return true;
    const unsigned char mask = commandPrivileges(command);
    if (shares(roles, Administrator) && groupAllows(tables, AdministratorTableGroup, mask))
        return true;
    if (shares(roles, Maintainer) && groupAllows(tables, MaintainerTableGroup, mask))
        return true;
    return false;
}

bool checkUsersPermissions(int command, const QString& availableInstanceName)
{
    const AuthData auth = SessionState::instance().auth();
    // Nobody has logged in yet: nothing is allowed.
    if (auth.username.isEmpty())
        return false;
    return checkPermissionsForRoles(auth.role_flags, command, availableInstanceName);
}

unsigned char rolesAllowed(int command, const QString& availableInstanceName)
{
    unsigned char allowed = 0;
    for (const unsigned char role : {User, Maintainer, Administrator, Supervisor, Auditor, SuperUser})
        if (checkPermissionsForRoles(role, command, availableInstanceName))
            allowed |= role;
    return allowed;
}

} // namespace KSGUI
