#pragma once
// Turns a failed catalogue statement into the one message layout the user reads.
#include <QString>

namespace KSGUI {

// Throws KSGUI::DBException: a headline (a readable sentence for a known SQLSTATE, else
// extraMessage), then the database error text and the statement when they are given.
[[noreturn]] void throwDBException(const QString& extraMessage, const QString& sqlErrorText,
                                   const QString& queryText);

// The readable description of a coded error text of the PostgreSQL driver, or empty.
QString parseDBErrorDetails(const QString& sqlErrorText);

} // namespace KSGUI
