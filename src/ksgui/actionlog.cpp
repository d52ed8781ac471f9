#include "actionlog.h"

#include "dberrors.h"
#include "multirow.h"
#include "session.h"
#include "sqlbuilders.h"

#include <QObject>
#include <QSqlQuery>

namespace KSGUI {

QString fillPlaceholders(const QString& text, const QStringList& values)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            int end = i + 1;
            int number = 0;
            while (end < text.size() && end < i + 3 && text.at(end).isDigit())
                number = number * 10 + text.at(end++).digitValue();
            if (number >= 1 && number <= values.size()) {
                result += values.at(number - 1);
                i = end - 1;
                continue;
            }
        }
        result += text.at(i);
    }
    return result;
}

void writeActionLog(const QString& table, const QString& message, const QString& hostname,
                    const QStringList& values)
{
    QSqlQuery query(getDataBase());
    if (!query.exec(QStringLiteral("SELECT user")) || !query.first())
        throwDBException(QStringLiteral("SELECT user"), QString(), QString());
    const QString user = query.value(0).toString();
    // The placeholders sit inside the message's literal: the values are escaped, not quoted.
    QStringList escaped;
    for (const QString& value : values)
        escaped << sqlEscaped(value);
    escaped << sqlEscaped(user);
    SqlPairs pairs;
    pairs << qMakePair(QStringLiteral("hostname"), sqlValueOrNull(hostname))
          << qMakePair(QStringLiteral("message"), fillPlaceholders(message, escaped));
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
