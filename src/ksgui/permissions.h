#pragma once
// The one permission decision of the manager: may the logged-in session run a command of either
// command catalogue, or (asked with Count and a table name) see that table's pages.
#include <QString>

namespace KSGUI {

// A pure decision on the session's role flags and the static tables; no SQL, never throws.
// With command == Count, availableInstanceName names a catalogue table (schema-qualified where
// the table lives outside public); with any other command it is ignored.
bool checkUsersPermissions(int command, const QString& availableInstanceName);

// The same decision for explicit role flags, for callers that hold the flags already.
bool checkPermissionsForRoles(unsigned char roleFlags, int command, const QString& availableInstanceName);

// The roles (UserRoleFlag bits, each asked alone) that the same decision lets run the command.
unsigned char rolesAllowed(int command, const QString& availableInstanceName);

} // namespace KSGUI
