#pragma once
// The export/import task queue: the manager writes the export of one backup chosen by hand and
// deletes tasks that have ended; the backup server runs them.
#include "dbdatamanagementabstract.h"

#include <QStringList>

namespace KSGUI {

class EITasksManagement : public DBDataManagementAbstract
{
public:
    EITasksManagement();

    void validateValues(const QVariantList& values) override;
};

// Status names by the catalogue's status key, for the audit line of the delete by status.
extern const QStringList EITaskStatus;

QString getEITasksTableName(); // "export_import_task_queue"
// Deletes every task of the status (1..9) with its audit line; "No tasks for delete." as a
// warning when there is none. Returns the number deleted.
uint deleteEITasksByStatusId(uint statusId);
void deleteSelectedEITasks(const QVariantList& ids);

} // namespace KSGUI
