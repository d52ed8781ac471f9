#include "policyextraschedulemanagement.h"

#include "exceptions.h"

namespace KSGUI {

PolicyExtraScheduleManagement::PolicyExtraScheduleManagement()
    : DBDataManagementAbstract(QStringLiteral("backup_strategies_multiple_schedule"), QStringLiteral("id"),
                               {QStringLiteral("strategy_id"), QStringLiteral("backup_type"),
                                QStringLiteral("min"), QStringLiteral("hour"), QStringLiteral("dom"),
                                QStringLiteral("mon"), QStringLiteral("dow")},
                               {})
{
}

void PolicyExtraScheduleManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(checkArgumentsCount(values, mParamsList.size()), QString(),
                QStringLiteral("%1 values").arg(mParamsList.size()));
}

} // namespace KSGUI
