#pragma once
// A further cron-format launch time of a backup policy with the backup type to run then
// (backup_strategies_multiple_schedule).
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class PolicyExtraScheduleManagement : public DBDataManagementAbstract
{
public:
    PolicyExtraScheduleManagement();
    // Only the number of values is checked: policy id, backup type id and five schedule fields.
    void validateValues(const QVariantList& values) override;
};

} // namespace KSGUI
