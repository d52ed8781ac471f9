#pragma once
// The one online rule of clients and media servers: online while the last contact lies within
// the client alive timeout; a machine that never made contact is offline.
#include <QMap>
#include <QSqlDatabase>
#include <QString>

// Reads key -> 1 (online) or 0 for every row of `table` ("clients" or "media_servers") through
// `db`. False, with a warning log line, when the statement fails or returns no rows.
bool readOnlineStatus(QSqlDatabase& db, const QString& table, const QString& keyColumn, QMap<int, int>& out);
