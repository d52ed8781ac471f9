#include "secretstatement.h"

#include "customsqlquery.h"
#include "dbdatamanagementabstract.h"
#include "dberrors.h"
#include "libpq.h"
#include "nativeconnection.h"
#include "privileges.h"
#include "sqlbuilders.h"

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
    char* verifier =
        libpq().PQencryptPasswordConn(conn, typed.constData(), role.toUtf8().constData(), nullptr);
    typed.fill('\0');
    if (!verifier)
        throwDBException(message, QString::fromUtf8(libpq().PQerrorMessage(conn)).trimmed(), QString());
    const QString text = QString::fromUtf8(verifier);
    libpq().PQfreemem(verifier);
    return text;
}

} // namespace

QString secretSafeError(const QSqlError& error, const QStringList& secrets)
{
    QString text = error.databaseText().section(QLatin1Char('\n'), 0, 0);
    for (const QString& secret : secrets) {
        if (secret.isEmpty())
            continue;
        text.replace(secret, secretMask());
        text.replace(sqlEscaped(secret), secretMask());
        // A secret over several lines shows in pieces when it shows at all.
        for (const QString& piece : secret.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            text.replace(piece, secretMask());
    }
    // The SQLSTATE as the driver puts it, where the error texts look for it.
    if (!error.nativeErrorCode().isEmpty())
        text += QStringLiteral("\n(%1)").arg(error.nativeErrorCode());
    if (!error.driverText().isEmpty())
        text += QLatin1Char(' ') + error.driverText();
    return text;
}

void execSecretStatement(QSqlQuery& query, const QString& statement, const QStringList& secrets,
                         const QString& message)
{
    WriteJournal::noteSecret();
    if (query.exec(statement))
        return;
    throwDBException(message, secretSafeError(query.lastError(), secrets), QString());
}

void execRolePasswordStatement(QSqlQuery& query, const QString& statement, const QString& role,
                               const QString& password, const QString& message)
{
    const QString verifier = passwordVerifier(query, role, password, message);
    execSecretStatement(query, statement.arg(sqlRoleName(role), sqlQuoted(verifier)), {verifier}, message);
}

} // namespace KSGUI
