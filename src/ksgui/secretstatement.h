#pragma once
// The one way to run a statement that carries secrets (passwords, keys, tokens).
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace KSGUI {

// Holds the secrets of one statement, which stand in its text as $1, $2 ... and travel apart as
// parameters: the text the catalogue logs with a refused statement holds none of them.
class SecretParameters
{
public:
    // The placeholder for `secret` in the statement's text.
    QString add(const QString& secret);
    const QStringList& values() const { return mValues; }

private:
    QStringList mValues;
};

// Runs `statement` on the connection of `query` with `secrets` bound to its placeholders. A
// failure throws KSGUI::DBException with `message` and only the first line of the database's
// error with its SQLSTATE (secretSafeError), never the statement; nothing is logged. The command
// that ran it is not repeated, so the secrets go to the catalogue once. Answers the first value
// of the first row (an insert's new key), invalid when there is none.
QVariant execSecretStatement(QSqlQuery& query, const QString& statement, const SecretParameters& secrets,
                             const QString& message);

// The database's error of a statement that carried `secrets`, as it may be shown and logged: the
// first line of the catalogue's message with every secret masked, then the SQLSTATE and the
// driver's text. The rest goes: its row detail ("Failing row contains (...)", each value cut to
// 64 bytes) and its excerpt of the statement ("LINE 1: ...") would show secrets, cut short where
// no mask finds them.
QString secretSafeError(const QSqlError& error, const QStringList& secrets);

// Sets a role's password the way PostgreSQL's own clients do: `statement` gets the quoted role
// name as %1 and, as %2, the literal of the verifier the catalogue stores (made by libpq with the
// server's password_encryption), so the typed password never travels as SQL text, where the
// server would log it with a failed statement or with statement logging on.
void execRolePasswordStatement(QSqlQuery& query, const QString& statement, const QString& role,
                               const QString& password, const QString& message);

} // namespace KSGUI
