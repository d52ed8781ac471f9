#pragma once
// The directory-service connection kept in the catalogue: its configuration (tested by the
// backup server before it is stored), the domain types, and the directory groups mapped to roles.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace KSGUI {

// Sends a server request (number, arguments, additional parameters) and gives its value, invalid
// when the server refused it. The catalogue layer lies below the server channel, so the caller
// passes it in.
using ServerRequest = std::function<QVariant(int, const QVariantList&, const QVariantList&)>;

constexpr int ldapTestRequest = 295;   // "KSM AUTH LDAP TEST:"
constexpr int ldapGroupsRequest = 297; // "KSM GET GROUPS LDAP"

QVariantList getDomainControllers();
// An empty map when nothing is configured; the password is never read back.
QVariantMap getLDAPConfiguration();
// Asks the server to test the eleven values; stores them in place of the old configuration
// (in one transaction) only when the server accepted them.
bool connectMsAdServer(const QVariantList& values, const ServerRequest& ask);
// Maps directory group args[0] to role args[1], adding the group when it is new; an unknown role
// is refused with KSGUI::Critical naming it, and nothing is written.
bool addNewGroupAssociation(const QVariantList& args);
void deleteGroupAssociation(const QString& group);
bool isMsAdGroupsUnique(const QVariantList& groups);
QStringList getUnmappedRolesList();
QStringList getUnmappedLdapGroupsList();
void updateLdapGroups(const ServerRequest& ask);

} // namespace KSGUI
