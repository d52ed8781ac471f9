#pragma once
// A further cron-format launch time of a schedule rule (global_schedule_multiple_extensions).
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class RuleExtraScheduleManagement : public DBDataManagementAbstract
{
public:
    RuleExtraScheduleManagement();
    // Only the number of values is checked: rule id and five schedule fields.
    void validateValues(const QVariantList& values) override;
};

} // namespace KSGUI
