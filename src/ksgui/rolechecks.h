#pragma once
// Whether a catalogue user holds one of the manager's roles, read from the role tables.
#include <QString>

#include <utility>

namespace KSGUI {

// The user has a row in supervisors.
bool checkSupervisor(const QString& user);
// (rows of the user in administrators, the user administers the client group of that name).
std::pair<int, bool> checkAdministrator(const QString& user, const QString& clientGroup);
// (rows of the user in maintainers, the user maintains the media server of that host name).
std::pair<int, bool> checkMaintainer(const QString& user, const QString& mediaServer);
// The user has a row in auditors.
bool checkAuditor(const QString& user);

} // namespace KSGUI
