#pragma once
// The one way to run a statement that carries a secret (a password, a token).
#include <QSqlQuery>
#include <QString>

namespace KSGUI {

// Runs a statement that carries `secret`. A failure throws KSGUI::DBException with `message` and
// the database's error text (the secret masked in it, and without the detail lines that quote a
// refused row, where a long secret would show cut short), never the statement itself; nothing is
// logged.
void execSecretStatement(QSqlQuery& query, const QString& statement, const QString& secret,
                         const QString& message);

} // namespace KSGUI
