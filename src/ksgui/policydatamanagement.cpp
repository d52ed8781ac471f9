#include "policydatamanagement.h"

#include "archiveremover.h"
#include "customsqlquery.h"
#include "dberrors.h"
#include "exceptions.h"
#include "session.h"
#include "tasks.h"
#include "valuechecks.h"

#include <QDateTime>
#include <QObject>

#include <mutex>

namespace KSGUI {

namespace {

const QString policyTable = QStringLiteral("backup_strategies");
const QString policyKey = QStringLiteral("strategy_id");

// The schedule, storage and move columns of one backup kind, in value order.
QStringList scheduleBlock(const QString& kind)
{
    QStringList names;
    for (const char* column : {"archive_enabled", "storage_duration", "min", "hour", "dom", "mon", "dow",
                               "move_copy_flag", "move_copy_pool", "move_copy_while"})
        names << kind + QLatin1Char('_') + QLatin1String(column);
    return names;
}

bool isPeriodicLaunch(const QString& column)
{
    return column.endsWith(QLatin1String("_periodic_launch"));
}

bool isValidityPeriod(const QString& column)
{
    return column == QLatin1String("validity_start_period") || column == QLatin1String("validity_end_period");
}

const QHash<QString, ColumnReference>& policyReferences()
{
    static const QHash<QString, ColumnReference> map = [] {
        const QString id = QStringLiteral("id");
        QHash<QString, ColumnReference> m;
        for (const char* column :
             {"pool_id", "full_move_copy_pool", "inc_move_copy_pool", "diff_move_copy_pool"})
            m.insert(QLatin1String(column), ColumnReference(id, QStringLiteral("pool_name"),
                                                            QStringLiteral("pool_list"), policyTable));
        m.insert(QStringLiteral("crypto"),
                 ColumnReference(id, QStringLiteral("algorithm"), QStringLiteral("crypto"), policyTable));
        for (const char* column :
             {"inform_when_obsoleted_copy", "notify_normal", "notify_exception", "notify_verify",
              "notify_strategy_validity", "notify_end_storage_capacity"})
            m.insert(QLatin1String(column), ColumnReference(id, QStringLiteral("groupname"),
                                                            QStringLiteral("user_groups"), policyTable));
        return m;
    }();
    return map;
}

// A policy key as a number, so that it reaches SQL as one.
uint checkedPolicyId(const QString& key)
{
    return uint(checkedKey(key, 1, keyMax, QObject::tr("Policy id")));
}

} // namespace

const QStringList& policyParamsNames()
{
    static const QStringList names = [] {
        QStringList n{QStringLiteral("name"), QStringLiteral("status"), QStringLiteral("pool_id"),
                      QStringLiteral("storage_capacity"), QStringLiteral("crypto")};
        n << scheduleBlock(QStringLiteral("full")) << scheduleBlock(QStringLiteral("inc"))
          << scheduleBlock(QStringLiteral("diff"));
        for (const char* column : {"validity_start_period",
                                   "validity_end_period",
                                   "verify_flag",
                                   "verify_interval",
                                   "auto_delete_obsoleted_copy_flag",
                                   "inform_when_obsoleted_copy",
                                   "client_delete_flag",
                                   "notify_normal",
                                   "notify_normal_cc",
                                   "notify_exception",
                                   "notify_exception_cc",
                                   "notify_verify",
                                   "notify_verify_cc",
                                   "notify_strategy_validity",
                                   "notify_strategy_validity_cc",
                                   "notify_end_storage_capacity",
                                   "notify_end_storage_capacity_cc",
                                   "description",
                                   "full_periodic_launch",
                                   "inc_periodic_launch",
                                   "diff_periodic_launch",
                                   "transfer_buffer_size"})
            n << QLatin1String(column);
        return n;
    }();
    return names;
}

QString getPolicyTableName()
{
    return policyTable;
}

PolicyDataManagement::PolicyDataManagement()
    : DBDataManagementAbstract(policyTable, policyKey, policyParamsNames(), policyReferences())
{
}

int PolicyDataManagement::create(const QVariantList& values)
{
    if (!select(values, 1).isEmpty())
        throwDBException(QObject::tr("A Policy with this name exists already. Can't add new Policy"),
                         QString(), QString());
    return DBDataManagementAbstract::create(values);
}

void PolicyDataManagement::remove(const QString& key, bool removeBackups)
{
    const uint id = checkedPolicyId(key);
    {
        TransactionGuard transaction;
        CustomSqlQuery& query = transaction.query();
        query.execOrThrow(
            QStringLiteral("SELECT CASE WHEN (SELECT %1 FROM %2 WHERE %1='%3') IS NULL THEN -1 ELSE "
                           "(SELECT COUNT(task_id) FROM task_queue WHERE strategy='%3' AND "
                           "task_type='%4' AND (%5)) end FOR UPDATE")
                .arg(mKeyColumn, mTableName)
                .arg(id)
                .arg(1)
                .arg(liveTaskCondition()),
            CustomSqlQuery::FirstRow);
        const int live = query.value(0).toInt();
        if (live == -1)
            throwDBException(QObject::tr("There is no such strategy: %1").arg(id), QString(), QString());
        if (live > 0)
            throwDBException(
                QObject::tr("Can't delete strategy = %1. There is(are) %2 live task(s) in the task queue")
                    .arg(id)
                    .arg(live),
                QString(), QString());
        DBDataManagementAbstract::remove(QString::number(id), removeBackups);
        query.commitOrThrow();
    }
    // The backup tasks open transactions of their own.
    if (removeBackups)
        removeArchivesByPolicyId(int(id));
    else
        resetArchive(PolicyArchive, id);
}

void PolicyDataManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(values.size() == mParamsList.size(), QString(),
                QStringLiteral("values.size() == mParamsList.size()"));
    for (int i = 0; i < values.size(); ++i) {
        const QString& column = mParamsList.at(i);
        if (isValidityPeriod(column)) {
            const QDateTime moment = values.at(i).toDateTime();
            KSGUI_CHECK(moment.isValid() && moment.timeSpec() == Qt::LocalTime, QString(), column);
        } else if (isPeriodicLaunch(column)) {
            const QString text = values.at(i).toString();
            KSGUI_CHECK(text.isEmpty() || text.count(QLatin1Char(':')) == 2 ||
                            text.contains(QLatin1String(" min")),
                        QString(), column);
        }
    }
    checkColumnValues(
        values, mParamsList,
        [](const QString& column) {
            return column == QLatin1String("storage_capacity") ||
                   column == QLatin1String("transfer_buffer_size") || column.contains(QLatin1String("min")) ||
                   column.contains(QLatin1String("hour")) || column.contains(QLatin1String("dow"));
        },
        [](const QString& column) {
            return column == QLatin1String("name") || column == QLatin1String("description") ||
                   column.contains(QLatin1String("_cc"), Qt::CaseInsensitive) || isPeriodicLaunch(column);
        },
        __FILE__);
}

} // namespace KSGUI
