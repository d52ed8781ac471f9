#include "actionlog.h"

#include "dberrors.h"
#include "multirow.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QObject>
#include <QSqlQuery>

namespace KSGUI {

void writeActionLog(const QString& table, const QString& message, const QString& hostname)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT user")) || !query.first())
        throwDBException(QStringLiteral("SELECT user"), QString(), QString());
    const QString user = query.value(0).toString();
    // The placeholder sits inside the message's literal: the name is escaped, not quoted.
    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("hostname"), sqlValueOrNull(hostname))
          << qMakePair(QStringLiteral("message"), message.arg(sqlEscaped(user)));
    simpleInsert(table, pairs, QObject::tr("Can't write to table: %1").arg(table));
}

void writeActionLogs(const QString& table, const QVariantList& rows)
{
    multiInsert(table, {QStringLiteral("hostname"), QStringLiteral("message")}, rows, false);
}

int insertTaskToQueue(QVector<QPair<QString, QString>> pairs)
{
    return simpleInsert(QStringLiteral("task_queue"), pairs, QString());
}

} // namespace KSGUI
