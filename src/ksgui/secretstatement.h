#pragma once
// The one way to run a statement that carries a secret (a password, a token).
#include <QSqlQuery>
#include <QString>

namespace KSGUI {

// Runs a statement that carries `secret`. A failure throws KSGUI::DBException with `message` and
// the database's error text (the secret masked in it, and without the detail lines that quote a
// refused row, where a long secret would show cut short), never the statement itself; nothing is
// logged. The command that ran it is not repeated, so the secret goes to the catalogue once.
void execSecretStatement(QSqlQuery& query, const QString& statement, const QString& secret,
                         const QString& message);

// Sets a role's password the way PostgreSQL's own clients do: `statement` gets the quoted role
// name as %1 and, as %2, the literal of the verifier the catalogue stores (made by libpq with the
// server's password_encryption), so the typed password never travels as SQL text, where the
// server would log it with a failed statement or with statement logging on.
void execRolePasswordStatement(QSqlQuery& query, const QString& statement, const QString& role,
                               const QString& password, const QString& message);

} // namespace KSGUI
