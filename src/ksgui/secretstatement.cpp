#include "secretstatement.h"

#include "customsqlquery.h"
#include "dberrors.h"
#include "nativeconnection.h"
#include "privileges.h"
#include "sqlbuilders.h"

#include <QRegularExpression>
#include <QSqlError>

namespace KSGUI {

namespace {

// The verifier of `password` for `role`: libpq asks the server for its password_encryption.
QString passwordVerifier(QSqlQuery& query, const QString& role, const QString& password,
                         const QString& message)
{
    PGconn* conn = nativeConnection(query.driver());
    if (!conn)
        throwDBException(message, QStringLiteral("no open catalogue connection"), QString());
    QByteArray typed = password.toUtf8();
    char* verifier = PQencryptPasswordConn(conn, typed.constData(), role.toUtf8().constData(), nullptr);
    typed.fill('\0');
    if (!verifier)
        throwDBException(message, QString::fromUtf8(PQerrorMessage(conn)).trimmed(), QString());
    const QString text = QString::fromUtf8(verifier);
    PQfreemem(verifier);
    return text;
}

} // namespace

void execSecretStatement(QSqlQuery& query, const QString& statement, const QString& secret,
                         const QString& message)
{
    WriteJournal::noteSecret();
    if (query.exec(statement))
        return;
    QString error = query.lastError().text();
    error.remove(QRegularExpression(QStringLiteral("DETAIL:[^\\n]*\\n?")));
    if (!secret.isEmpty())
        error.replace(secret, QStringLiteral("******"));
    throwDBException(message, error, QString());
}

void execRolePasswordStatement(QSqlQuery& query, const QString& statement, const QString& role,
                               const QString& password, const QString& message)
{
    const QString verifier = passwordVerifier(query, role, password, message);
    execSecretStatement(query, statement.arg(sqlRoleName(role), sqlQuoted(verifier)), verifier, message);
}

} // namespace KSGUI
