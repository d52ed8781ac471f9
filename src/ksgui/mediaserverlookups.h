#pragma once
// Finding a media server by host name, by id or by the pool it serves.
#include <QString>

namespace KSGUI {

// 0 when no media server has that host name.
uint getMediaServerIdByHostname(const QString& hostname);
// Empty when the pool or its media server is absent.
QString getMediaServerByPoolName(const QString& poolName);
// table: getMSTableName() or getUnauthorisedMSTableName(); empty when absent.
QString getMediaServerHostnameById(int id, const QString& table);
QString getMSTableName();
QString getUnauthorisedMSTableName();

} // namespace KSGUI
