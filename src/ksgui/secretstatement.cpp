#include "secretstatement.h"

#include "dberrors.h"

#include <QRegularExpression>
#include <QSqlError>

namespace KSGUI {

void execSecretStatement(QSqlQuery& query, const QString& statement, const QString& secret,
                         const QString& message)
{
    if (query.exec(statement))
        return;
    QString error = query.lastError().text();
    error.remove(QRegularExpression(QStringLiteral("DETAIL:[^\\n]*\\n?")));
    if (!secret.isEmpty())
        error.replace(secret, QStringLiteral("******"));
    throwDBException(message, error, QString());
}

} // namespace KSGUI
