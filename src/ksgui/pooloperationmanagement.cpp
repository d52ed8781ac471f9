#include "pooloperationmanagement.h"

#include "dberrors.h"
#include "exceptions.h"
#include "multirow.h"
#include "valuechecks.h"

#include <QObject>
#include <QTime>

namespace KSGUI {

namespace {

bool isWindowColumn(const QString& column)
{
    return column == QLatin1String("work_window_start") || column == QLatin1String("work_window_end");
}

} // namespace

PoolOperationManagement::PoolOperationManagement(const QString& tableName, const QString& keyColumn,
                                                 const QStringList& columns,
                                                 const QHash<QString, KSGUI::ColumnReference>& references)
    : DBDataManagementAbstract(tableName, keyColumn, columns, references)
{
}

int PoolOperationManagement::create(const QVariantList& values)
{
    // Owner and pool: one operation per destination pool of an owner.
    if (!select(values, 2).isEmpty())
        throwDBException(QObject::tr("Replication for current instance with chosen pool exists already."),
                         QString(), QString());
    return DBDataManagementAbstract::create(values);
}

void PoolOperationManagement::validateValues(const QVariantList& values)
{
    // The window times are checked as times of day below, not as texts.
    checkColumnValues(
        values, mParamsList, [](const QString& column) { return column == QLatin1String("capacity"); },
        isWindowColumn, __FILE__);
    for (int i = 0; i < values.size(); ++i) {
        if (isWindowColumn(mParamsList.at(i)) && !values.at(i).toTime().isValid())
            throw Assert(assertText(QString(), mParamsList.at(i), __FILE__, __LINE__));
    }
}

bool isPoolOperationKind(uint kind)
{
    return kind == RulePoolOperation || kind == StrategyPoolOperation;
}

QString getPoolOperationTableName(uchar type)
{
    return type == StrategyPoolOperation ? QStringLiteral("backup_strategies_replication")
                                         : QStringLiteral("global_schedule_replication");
}

QString getPoolOperationKeyColumn()
{
    return QStringLiteral("id");
}

QStringList getPoolOperationParams(uchar type)
{
    return {type == StrategyPoolOperation ? QStringLiteral("strategy") : QStringLiteral("rule"),
            QStringLiteral("pool"),
            QStringLiteral("action"),
            QStringLiteral("execution_criteria_enabled"),
            QStringLiteral("capacity"),
            QStringLiteral("capacity_enabled"),
            QStringLiteral("period"),
            QStringLiteral("period_enabled"),
            QStringLiteral("work_window_start"),
            QStringLiteral("work_window_end")};
}

QHash<QString, ColumnReference> getPoolOperationReferences(uchar type)
{
    if (!isPoolOperationKind(type))
        return {};
    return {{QStringLiteral("pool"),
             ColumnReference(QStringLiteral("id"), QStringLiteral("pool_name"), QStringLiteral("pool_list"),
                             getPoolOperationTableName(type))}};
}

PoolOperationManagement poolOperationManagement(uchar type)
{
    return PoolOperationManagement(getPoolOperationTableName(type), getPoolOperationKeyColumn(),
                                   getPoolOperationParams(type), getPoolOperationReferences(type));
}

bool deletePoolOperation(uchar type, const QVariantList& ids)
{
    KSGUI_CHECK(!ids.isEmpty(), QString(), QStringLiteral("!ids.isEmpty()"));
    multiRemoving(type == RulePoolOperation ? QStringLiteral("global_schedule_replication")
                                            : QStringLiteral("backup_strategies_replication"),
                  ids, getPoolOperationKeyColumn(), QStringList(), Equal);
    return true;
}

} // namespace KSGUI
