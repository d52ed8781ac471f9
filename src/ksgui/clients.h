#pragma once
// The backup clients outside their management classes: adding and authorising them, the password
// reset, unauthorised rows, a client's modules and the look-ups other areas find clients by.
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace KSGUI {

QString getClientsTableName();             // "clients"
QString getClientGroupsTableName();        // "client_groups"
QString getClientsKeyColumn();             // "client_id"
QString getUnauthorisedClientsTableName(); // "unauthorised_clients"

// The columns of an authorisation row, in the order of its seven values.
const QStringList& clientAuthorisationColumns();
// "host{ hwid }": how the audit rows name one client.
QString clientLabel(const QString& hostname, const QString& hwid);

// (host name, hwid) of the row `id` of `table` (clients or unauthorised clients); two empty
// texts when there is no such row. Any other table is refused.
QPair<QString, QString> getClientHostnameAndHwid(unsigned long id, const QString& table);
// The client of that pair; a missing client is a catalogue error.
unsigned getClientIdByHostnameAndHwid(const QString& hostname, const QString& hwid);

// 0 when host, hwid, group or pool is empty; else the new client's id.
int addClient(const QString& hostname, const QString& hwid, const QString& groupName, const QString& poolName,
              const QString& description);
// Moves unauthorised clients (ids, with one seven-value row each) into clients in one transaction.
void authoriseClient(const QVariantList& ids, const QVariantList& valuesData);
// The writes of authoriseClient inside a transaction that the caller holds open.
void authoriseClientRows(const QVariantList& ids, const QVariantList& valuesData);
void resetClientPassword(unsigned long id);
void deleteUnauthorisedClient(unsigned long id);
// [0] client id, [1] optional name for the message: display names of the client's modules.
QStringList getAvailableModulesByClientId(const QVariantList& args);
bool isWinClient(int id);

} // namespace KSGUI
