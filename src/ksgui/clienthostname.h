#pragma once
// The host name and hardware id of a client, for audit lines.
#include <QPair>
#include <QString>

namespace KSGUI {

// (host name, hardware id) of the client row; an empty pair when there is none.
QPair<QString, QString> getClientHostnameAndHwid(unsigned long id, const QString& table);

} // namespace KSGUI
