#pragma once
// Disaster-recovery plans (disaster_recovery_plan): values in the order client, resource_type,
// resource, restore_destination, check_status, autorun, priority, description. The module and
// the check status travel as their names.
#include "dbdatamanagementabstract.h"

namespace KSGUI {

QString getDisasterRecoveryPlanTableName(); // "disaster_recovery_plan"

class DisasterRecoveryPlanManagement : public DBDataManagementAbstract
{
public:
    DisasterRecoveryPlanManagement();

    using DBDataManagementAbstract::update;
    // Stores only autorun, priority and description: the client, resource, destination and check
    // status of a plan do not change by editing; a changed one is refused.
    bool update(const QString& key, const QVariantList& values) override;
    void validateValues(const QVariantList& values) override;
};

} // namespace KSGUI
