#include "ruleextraschedulemanagement.h"

#include "exceptions.h"

namespace KSGUI {

RuleExtraScheduleManagement::RuleExtraScheduleManagement()
    : DBDataManagementAbstract(QStringLiteral("global_schedule_multiple_extensions"), QStringLiteral("id"),
                               {QStringLiteral("rule_id"), QStringLiteral("min"), QStringLiteral("hour"),
                                QStringLiteral("dom"), QStringLiteral("mon"), QStringLiteral("dow")},
                               {})
{
}

void RuleExtraScheduleManagement::validateValues(const QVariantList& values)
{
    KSGUI_CHECK(checkArgumentsCount(values, mParamsList.size()), QString(),
                QStringLiteral("%1 values").arg(mParamsList.size()));
}

} // namespace KSGUI
