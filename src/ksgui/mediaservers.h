#pragma once
// The media servers (media_servers) and the hosts waiting to become one
// (unauthorised_media_servers): adding, authorising with their client rows, reading, changing
// and deleting. The look-ups by host name, id or pool are in mediaserverlookups.h.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace KSGUI {

// The columns of an authorisation row, in the order of its four values.
const QStringList& mediaServerAuthorisationColumns();

int addMediaServer(const QString& hostname, const QString& description, const QString& netLoadWeight);
// Admits the hosts (ids of unauthorised media servers, one four-value row each) together with
// the unauthorised client rows of the same host names, all in one transaction.
bool authoriseMediaServer(const QVariantList& ids, const QVariantList& valuesData);
// mac, ipv4, ipv6, last_online, created, description, version, net_load_weight.
QVariantList getMediaServerData(const QString& hostname);
// values: [0] description, [1] net load weight.
bool updateMediaServerData(const QString& hostname, const QVariantList& values);
void deleteMediaServer(const QString& hostname);
void deleteUnauthorisedMediaServer(const QString& hostname);
// A waiting host with fixed addresses, for the scenario runner.
int addUnauthorisedMediaServerTest(const QString& hostname);

} // namespace KSGUI
