#pragma once
// Writers of the catalogue's audit rows and of task-queue rows.
#include <QPair>
#include <QString>
#include <QVariantList>
#include <QVector>

namespace KSGUI {

// One audit row; `message` is an SQL expression (normally a quoted literal) whose lowest open
// placeholder receives the acting catalogue user.
void writeActionLog(const QString& table, const QString& message, const QString& hostname);
// Ready audit rows, each [hostname, message] as plain texts.
void writeActionLogs(const QString& table, const QVariantList& rows);
// One task row from (column, value expression) pairs; returns the new task's key.
int insertTaskToQueue(QVector<QPair<QString, QString>> pairs);

} // namespace KSGUI
