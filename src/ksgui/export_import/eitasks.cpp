#include "eitasks.h"

#include "actionlog.h"
#include "clients.h"
#include "customsqlquery.h"
#include "exceptions.h"
#include "exportrules.h"
#include "multirow.h"
#include "session.h"
#include "valuechecks.h"

#include <QObject>

#include <mutex>

namespace KSGUI {

namespace {

const QString tasksTable = QStringLiteral("export_import_task_queue");

const QStringList& taskColumns()
{
    static const QStringList columns{QStringLiteral("repository_id"), QStringLiteral("task_type"),
                                     QStringLiteral("export_import_rule"), QStringLiteral("pool"),
                                     QStringLiteral("delay")};
    return columns;
}

const QHash<QString, ColumnReference>& taskReferences()
{
    static const QHash<QString, ColumnReference> map{
        {QStringLiteral("export_import_rule"), ColumnReference(QStringLiteral("id"), QStringLiteral("name"),
                                                               getExportRulesTableName(), tasksTable)},
        {QStringLiteral("pool"), ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"),
                                                 QStringLiteral("pool_list"), tasksTable)}};
    return map;
}

} // namespace

const QStringList EITaskStatus{QStringLiteral("Wrong status"),  QStringLiteral("New"),
                               QStringLiteral("Check"),         QStringLiteral("Transferring"),
                               QStringLiteral("Receiving"),     QStringLiteral("Done"),
                               QStringLiteral("No connection"), QStringLiteral("No dependency"),
                               QStringLiteral("Error"),         QStringLiteral("Killed")};

QString getEITasksTableName()
{
    return tasksTable;
}

EITasksManagement::EITasksManagement()
    : DBDataManagementAbstract(tasksTable, QStringLiteral("id"), taskColumns(), taskReferences())
{
}

void EITasksManagement::validateValues(const QVariantList& values)
{
    checkColumnValues(
        values, mParamsList, [](const QString&) { return false; }, [](const QString&) { return false; },
        __FILE__);
}

uint deleteEITasksByStatusId(uint statusId)
{
    KSGUI_CHECK(statusId >= 1 && int(statusId) < EITaskStatus.size(), QString(),
                QStringLiteral("status id %1 names a status").arg(statusId));
    // The tasks and their audit line go together: a failed audit leaves the tasks in place.
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    const uint count =
        multiRemoving(tasksTable, {statusId}, QStringLiteral("status"), {}, Equal).value(0).toUInt();
    if (count == 0)
        throw Warning(QObject::tr("No tasks for delete."));
    const QString host = getClientHostnameAndHwid(1, getClientsTableName()).first;
    const QString message = QStringLiteral("[KSM2] All E/I tasks with status \"%1\" from the E/I task queue "
                                           "were deleted. Total %2 tasks deleted.")
                                .arg(EITaskStatus.at(int(statusId)).toLower())
                                .arg(count);
    writeActionLogs(QStringLiteral("task_log"), {QVariant(QVariantList{host, message})});
    query.commitOrThrow();
    return count;
}

void deleteSelectedEITasks(const QVariantList& ids)
{
    KSGUI_CHECK(!ids.isEmpty(), QString(), QStringLiteral("!ids.isEmpty()"));
    QVariantList keys;
    for (const QVariant& id : ids)
        keys << checkedKey(id, 1, keyMax, QObject::tr("Task id"));
    multiRemoving(tasksTable, keys, QStringLiteral("id"), {}, Equal);
}

} // namespace KSGUI
