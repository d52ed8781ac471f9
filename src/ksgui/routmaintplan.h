#pragma once
// Routine maintenance plans (routine_maintenance_plan) and their targets: the clients, client
// groups and modules a plan concerns. Plan values in the order name, min, hour, dom, mon, dow,
// duration, perpetually, start_period, end_period, status, description; a target tuple is
// [plan id, target id].
#include "dbdatamanagementabstract.h"

namespace KSGUI {

class RoutMaintPlanManagement : public DBDataManagementAbstract
{
public:
    RoutMaintPlanManagement();

    void validateValues(const QVariantList& values) override;
};

// "Current plan doesn't exist anymore!" when the plan is gone; a client already in the plan is
// refused by the catalogue.
bool addClientToRoutMaintPlan(unsigned planId, unsigned clientId);
// Targets already in the plan of the first tuple, and repeats within the list, are skipped;
// false when nothing was left to insert.
bool addClientsToRoutMaintPlan(const QVariantList& tuples);
bool addClientGroupsToRoutMaintPlan(const QVariantList& tuples);
bool addResourceTypesToRoutMaintPlan(const QVariantList& tuples);
// The client leaves every plan.
void deleteClientFromRoutMaintPlan(unsigned clientId);
// By the target rows' own ids.
bool deleteClientsFromRoutMaintPlan(const QVariantList& ids);
bool deleteClientGroupsFromRoutMaintPlan(const QVariantList& ids);
bool deleteResourceTypesFromRoutMaintPlan(const QVariantList& ids);

} // namespace KSGUI
