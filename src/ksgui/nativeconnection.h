#pragma once
// The libpq connection behind a connection of Qt's PostgreSQL driver, for what the driver does
// not offer (row batches, password verifiers).
#include <QSqlDriver>

#include <libpq-fe.h>

namespace KSGUI {

// Null when the driver is not PostgreSQL's or holds no open connection.
PGconn* nativeConnection(const QSqlDriver* driver);

} // namespace KSGUI
