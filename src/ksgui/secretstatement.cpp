#include "secretstatement.h"

#include "customsqlquery.h"
#include "dbdatamanagementabstract.h"
#include "dberrors.h"
#include "nativeconnection.h"
#include "privileges.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QVector>
#include <libpq-fe.h>

namespace KSGUI {

namespace {

// The verifier of `password` for `role`: libpq asks the server for its password_encryption.
QString passwordVerifier(QSqlQuery& query, const QString& role, const QString& password,
                         const QString& message)
{
    PGconn* conn = nativeConnection(query.driver());
    if (!conn)
        throwDBException(message, QStringLiteral("no open catalogue connection"), QString());
    checkNoNul(password, QObject::tr("The password"));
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

QString SecretParameters::add(const QString& secret)
{
    mValues << secret;
    return QStringLiteral("$%1").arg(mValues.size());
}

QVariant execSecretStatement(QSqlQuery& query, const QString& statement, const SecretParameters& secrets,
                             const QString& message)
{
    WriteJournal::noteSecret();
    PGconn* conn = nativeConnection(query.driver());
    if (!conn)
        throwDBException(message, QStringLiteral("no open catalogue connection"), QString());
    // Qt's driver would put bound values into the text of an EXECUTE: libpq sends them apart.
    QVector<QByteArray> bytes;
    QVector<const char*> values;
    for (const QString& secret : secrets.values())
        bytes << secret.toUtf8();
    for (const QByteArray& b : qAsConst(bytes))
        values << b.constData();
    PGresult* result = PQexecParams(conn, statement.toUtf8().constData(), values.size(), nullptr,
                                    values.constData(), nullptr, nullptr, 0);
    for (QByteArray& b : bytes)
        b.fill('\0');
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const QString text = result ? QString::fromUtf8(PQresultErrorMessage(result))
                                    : QString::fromUtf8(PQerrorMessage(conn));
        // The error fields live in the result: copied before it is freed.
        const char* field = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const QString state = field ? QString::fromLatin1(field) : QString();
        PQclear(result);
        const QSqlError error(QStringLiteral("QPSQL: Unable to create query"), text,
                              QSqlError::StatementError, state);
        throwDBException(message, secretSafeError(error, secrets.values()), QString());
    }
    QVariant first;
    if (PQntuples(result) > 0 && PQnfields(result) > 0 && !PQgetisnull(result, 0, 0))
        first = QString::fromUtf8(PQgetvalue(result, 0, 0));
    PQclear(result);
    return first;
}

void execRolePasswordStatement(QSqlQuery& query, const QString& statement, const QString& role,
                               const QString& password, const QString& message)
{
    // A role's password is no parameter of CREATE USER or ALTER ROLE: the statement carries the
    // verifier the catalogue stores, as PostgreSQL's own clients send it.
    const QString verifier = passwordVerifier(query, role, password, message);
    WriteJournal::noteSecret();
    if (!query.exec(statement.arg(sqlRoleName(role), sqlQuoted(verifier))))
        throwDBException(message, secretSafeError(query.lastError(), {verifier}), QString());
}

} // namespace KSGUI
