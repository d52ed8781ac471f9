#pragma once
// The task queue as the manager controls it: the status names, which statuses end a task, and
// the deletion and restart of tasks with their extension rows and audit lines.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace KSGUI {

// The sixteen status names; the index is the catalogue's status number.
const QStringList& taskStatusNames();
// The statuses that end a task, in the order the live-task checks name them: 5, 8, 6, 14, 15.
const QList<uint>& finalTaskStatuses();
bool isFinalTaskStatus(uint status);
// "status NOT IN (5, 8, 6, 14, 15)": the condition that a task is live.
QString liveTaskCondition(const QString& statusColumn = QStringLiteral("status"));

// Deletes every task of the status (1 to 15) and writes one audit line, in one transaction;
// KSGUI::Warning "No tasks for delete." when there is none. Returns the number deleted.
uint deleteTaskByStatusId(uint statusId);
// Copies finished tasks with their extension rows as new tasks, in one transaction.
void restartTask(const QVariantList& ids);
// tasksData: [task id, host name, hardware id] per task. Deletes them and writes an audit line
// for each task actually deleted, in one transaction.
void deleteChosenTasks(const QVariantList& tasksData);
// The index of the name in the status list, -1 when absent.
int getStatusIdByName(const QString& name);

} // namespace KSGUI
