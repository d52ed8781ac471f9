#include "tasks.h"

#include "actionlog.h"
#include "clients.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "extensionparams.h"
#include "ksfdhelper.h"
#include "modulehelper.h"
#include "multirow.h"
#include "session.h"
#include "sqlbuilders.h"
#include "valuechecks.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QSqlQuery>

#include <mutex>

namespace KSGUI {

namespace {

const QString taskTable = QStringLiteral("task_queue");
const QString taskLogTable = QStringLiteral("task_log");

// The columns a restart copies, in this order; the positions below refer to it.
const QStringList& copiedColumns()
{
    static const QStringList columns{QStringLiteral("task_type"),
                                     QStringLiteral("client"),
                                     QStringLiteral("resource_type"),
                                     QStringLiteral("resource"),
                                     QStringLiteral("rule"),
                                     QStringLiteral("strategy"),
                                     QStringLiteral("replication_rule"),
                                     QStringLiteral("pool"),
                                     QStringLiteral("backup_type"),
                                     QStringLiteral("crypto"),
                                     QStringLiteral("notify_normal"),
                                     QStringLiteral("notify_normal_CC"),
                                     QStringLiteral("normal_execution_script"),
                                     QStringLiteral("notify_exception"),
                                     QStringLiteral("notify_exception_CC"),
                                     QStringLiteral("exception_execution_script"),
                                     QStringLiteral("priority"),
                                     QStringLiteral("repository_id"),
                                     QStringLiteral("arguments")};
    return columns;
}

enum CopiedPosition {
    TaskType = 0,
    Client = 1,
    ResourceType = 2,
    Resource = 3,
    Rule = 4,
    Strategy = 5,
    ReplicationRule = 6,
    BackupType = 8
};

const QString restoreSuffix = QStringLiteral("_restore_task_extentions");
const QString taskSuffix = QStringLiteral("_task_extentions");

uint checkedTaskId(const QVariant& value)
{
    return uint(checkedKey(value, 1, keyMax, QObject::tr("Task id")));
}

QString checkedColumns(const QString& table, const QStringList& columns)
{
    for (const QString& column : columns)
        if (!isPlainIdentifier(column))
            throw Critical(
                QObject::tr("Table %1 has a column that is not a plain name: %2").arg(table, column));
    return columns.isEmpty() ? QString() : QStringLiteral(", ") + columns.join(QStringLiteral(", "));
}

// The columns of an extension table that a restart copies besides the owner column.
QStringList extensionColumns(const QString& table)
{
    if (table.contains(restoreSuffix)) {
        QSqlQuery query(getDataBase());
        if (!query.exec(
                QStringLiteral("SELECT column_name FROM INFORMATION_SCHEMA.COLUMNS WHERE table_name = %1 "
                               "ORDER BY ordinal_position OFFSET 2")
                    .arg(sqlQuoted(table))))
            throwDBException(QStringLiteral("SELECT FROM INFORMATION_SCHEMA.COLUMNS"), QString(), QString());
        QStringList columns;
        while (query.next())
            columns << query.value(0).toString();
        return columns;
    }
    if (table.contains(QLatin1String("common_modules"))) {
        QStringList columns = getKsfdParameters(CommonModuleExtentionType::UrgentKsfdExtention);
        columns.removeAll(QStringLiteral("task"));
        return columns;
    }
    const QString alias = table.left(table.indexOf(taskSuffix));
    return ModuleHelper::getInstance()->getColumnNameByModuleName(
        ModuleHelper::getInstance()->getModuleNameBySystemName(alias));
}

} // namespace

const QStringList& taskStatusNames()
{
    static const QStringList names{
        QStringLiteral("Wrong status"),    QStringLiteral("New"),          QStringLiteral("Assigned"),
        QStringLiteral("At_Client"),       QStringLiteral("Execution"),    QStringLiteral("Done"),
        QStringLiteral("Broken"),          QStringLiteral("Suspended"),    QStringLiteral("Error"),
        QStringLiteral("Restarted"),       QStringLiteral("Transmission"), QStringLiteral("Start_Transfer"),
        QStringLiteral("Finish_Transfer"), QStringLiteral("On pause"),     QStringLiteral("Killed"),
        QStringLiteral("Done_With_Defect")};
    return names;
}

const QList<uint>& finalTaskStatuses()
{
    static const QList<uint> statuses{5, 8, 6, 14, 15};
    return statuses;
}

bool isFinalTaskStatus(uint status)
{
    return finalTaskStatuses().contains(status);
}

QString liveTaskCondition(const QString& statusColumn)
{
    QStringList numbers;
    for (uint status : finalTaskStatuses())
        numbers << QString::number(status);
    return QStringLiteral("%1 NOT IN (%2)").arg(statusColumn, numbers.join(QStringLiteral(", ")));
}

uint deleteTaskByStatusId(uint statusId)
{
    KSGUI_CHECK(statusId >= 1 && int(statusId) < taskStatusNames().size(), QString(),
                QStringLiteral("status id %1 names a status").arg(statusId));
    // The tasks and their audit line go together: a failed audit leaves the tasks in place.
    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    const uint count =
        multiRemoving(taskTable, {statusId}, QStringLiteral("status"), {}, Equal).value(0).toUInt();
    if (count == 0)
        throw Warning(QObject::tr("No tasks for delete."));
    const QString host = getClientHostnameAndHwid(1, QStringLiteral("clients")).first;
    const QString message =
        QStringLiteral(
            "[KSM2] All tasks with status \"%1\" from the queue were deleted. Total %2 tasks deleted.")
            .arg(taskStatusNames().at(int(statusId)).toLower())
            .arg(count);
    writeActionLogs(taskLogTable, {QVariant(QVariantList{host, message})});
    query.commitOrThrow();
    return count;
}

void deleteChosenTasks(const QVariantList& tasksData)
{
    KSGUI_CHECK(!tasksData.isEmpty(), QString(), QStringLiteral("!tasksData.isEmpty()"));
    QVariantList ids;
    for (const QVariant& entry : tasksData) {
        const QVariantList task = entry.toList();
        KSGUI_CHECK(task.size() == 3, QString(), QStringLiteral("task entry of three values"));
        ids << checkedTaskId(task.at(0));
    }

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();
    QSet<uint> deleted;
    for (const QVariant& row :
         multiRemoving(taskTable, ids, QStringLiteral("task_id"), {QStringLiteral("task_id")}, Equal))
        deleted.insert(row.toList().value(0).toUInt());

    // Audit lines only for the tasks that were there to delete.
    QVariantList rows;
    for (const QVariant& entry : tasksData) {
        const QVariantList task = entry.toList();
        const uint id = checkedTaskId(task.at(0));
        if (!deleted.contains(id))
            continue;
        rows << QVariant(
            QVariantList{QStringLiteral("%1 { %2 } ").arg(task.at(1).toString(), task.at(2).toString()),
                         QStringLiteral("[KSM2] Delete task id = %1 from task queue by user: %2 ")
                             .arg(id)
                             .arg(KSSess::username())});
    }
    if (!rows.isEmpty())
        writeActionLogs(taskLogTable, rows);
    query.commitOrThrow();
}

void restartTask(const QVariantList& ids)
{
    KSGUI_CHECK(!ids.isEmpty(), QString(), QStringLiteral("!ids.isEmpty()"));
    QVariantList taskIds;
    for (const QVariant& id : ids)
        taskIds << checkedTaskId(id);

    TransactionGuard transaction;
    CustomSqlQuery& query = transaction.query();

    QStringList columns = copiedColumns();
    columns << QStringLiteral("task_id");
    multiSelect(query, taskTable, columns, QStringLiteral("task_id"), taskIds, QStringLiteral("DESC"));
    QList<QVariantList> tasks; // the copied values, then the previous id
    while (query.next()) {
        QVariantList values;
        for (int i = 0; i < columns.size(); ++i)
            values << query.value(i);
        tasks << values;
    }

    QVariantList rows;
    QMap<QString, QList<int>> notes; // extension table -> indexes into tasks
    for (int t = 0; t < tasks.size(); ++t) {
        const QVariantList& task = tasks.at(t);
        QStringList texts;
        for (int i = 0; i < copiedColumns().size(); ++i) {
            const QVariant& value = task.at(i);
            const bool owner = i == Rule || i == Strategy || i == ReplicationRule;
            texts << ((value.isNull() || (owner && value.toUInt() == 0)) ? QString() : value.toString());
        }
        rows << QVariant(texts);

        const uint type = task.at(TaskType).toUInt();
        QStringList tables;
        if (type == 1 || type == 2 || type == 3 || type == 10 || type == 11) {
            const QString alias = getSystemModuleNameById(task.at(ResourceType).toInt());
            if (!isPlainIdentifier(alias))
                throw Critical(QObject::tr("Module alias cannot name a table: %1").arg(alias));
            if (type <= 2)
                tables << alias + taskSuffix << QStringLiteral("common_modules_task_extentions");
            else
                tables << alias + restoreSuffix << QStringLiteral("common_modules_restore_task_extentions");
        }
        for (const QString& table : tables)
            notes[table] << t;
    }

    const QVariantList newIds = multiInsert(taskTable, copiedColumns(), rows, false);
    KSGUI_CHECK(newIds.size() == tasks.size(), QString(), QStringLiteral("one new id per copied task"));

    // "union all": a plain union compares the rows and fails on column types without equality (json).
    for (auto it = notes.constBegin(); it != notes.constEnd(); ++it) {
        const QString& table = it.key();
        if (!tableExists(table))
            continue;
        const QString columnPart = checkedColumns(table, extensionColumns(table));
        QStringList selects;
        for (int t : it.value())
            selects << QStringLiteral("select %1 %2 from %3 where task = %4")
                           .arg(newIds.at(t).toUInt())
                           .arg(columnPart, table)
                           .arg(tasks.at(t).last().toUInt());
        query.execOrThrow(QStringLiteral("insert into %1 (task %2) ").arg(table, columnPart) +
                              selects.join(QStringLiteral(" union all ")),
                          CustomSqlQuery::NoCheck, QStringLiteral("INSERT INTO %1").arg(table));
    }

    QVariantList audit;
    for (const QVariantList& task : tasks) {
        const QPair<QString, QString> client =
            getClientHostnameAndHwid(task.at(Client).toUInt(), QStringLiteral("clients"));
        if (client.first.isEmpty() || client.second.isEmpty())
            continue;
        audit << QVariant(QVariantList{
            QStringLiteral("%1 { %2 } ").arg(client.first, client.second),
            QStringLiteral(
                "[KSM2] Task is restarted. Previous task id: %1 Rule ID: %2. Strategy Id: %3 Resource: "
                "%4. Backup type: %5. Was created in task_queue by user: %6")
                .arg(QString::number(task.last().toUInt()), QString::number(task.at(Rule).toUInt()),
                     QString::number(task.at(Strategy).toUInt()), task.at(Resource).toString(),
                     QString::number(task.at(BackupType).toUInt()), KSSess::username())});
    }
    if (!audit.isEmpty())
        writeActionLogs(taskLogTable, audit);
    query.commitOrThrow();
}

int getStatusIdByName(const QString& name)
{
    KSGUI_CHECK(!name.isEmpty(), QString(), QStringLiteral("!name.isEmpty()"));
    return taskStatusNames().indexOf(name);
}

} // namespace KSGUI
