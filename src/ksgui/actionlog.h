#pragma once
// Writers of the catalogue's audit rows and of task-queue rows.
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace KSGUI {

// One audit row; `message` is an SQL expression (normally a quoted literal). Its placeholders
// %1..%n receive `values` (escaped for the literal) and %n+1 the acting catalogue user, all in
// one pass, so a value that itself holds "%1" stays as it is.
void writeActionLog(const QString& table, const QString& message, const QString& hostname,
                    const QStringList& values = {});
// Ready audit rows, each [hostname, message] as plain texts.
void writeActionLogs(const QString& table, const QVariantList& rows);
// One task row from (column, value expression) pairs; returns the new task's key.
int insertTaskToQueue(QVector<QPair<QString, QString>> pairs);
// `text` with every %N (N from 1 to 99) replaced by values[N-1] in one scan; the replacements
// themselves are never scanned again. Placeholders without a value stay.
QString fillPlaceholders(const QString& text, const QStringList& values);

} // namespace KSGUI
