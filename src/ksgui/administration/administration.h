#pragma once
// The roles a user holds on top of read access: supervisor, maintainer of a media server,
// administrator of a client group, auditor, and administrators attached to backup policies.
// Each role row comes with its catalogue privileges; LOGIN follows whether any role row is left.
#include <QString>
#include <QStringList>

namespace KSGUI {

unsigned addUserToSupervisors(const QString& name);
unsigned addUserToAuditors(const QString& name);
// Nobody removes their own supervisor or auditor role: refused with KSGUI::Warning.
void deleteUserFromSupervisors(const QString& name);
void deleteUserFromAuditors(const QString& name);

unsigned addUserToMaintainers(const QString& name, const QString& mediaServer);
unsigned addUserToAdministrators(const QString& name, const QString& clientGroup);
void deleteUserFromMaintainers(int id);
void deleteUserFromAdministrators(int id);

// The user has a row in administrators, maintainers, auditors or supervisors.
bool hasAnyRole(const QString& name);
QString getMaintainerNameById(int id);
QString getAdministratorNameById(int id);

unsigned addPolicyAdministrator(const QString& name, int policyId);
// Deletes the strategy_administrators rows whose `column` ("id" or "administrator") equals the
// number `value`; anything else is refused with KSGUI::Critical.
void deletePolicyAdministrator(const QString& value, const QString& column);
QStringList getAvailableAdministratorsList(int policyId);

} // namespace KSGUI
