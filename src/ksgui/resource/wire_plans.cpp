#include "checkdisrecplan.h"
#include "commandwiring.h"
#include "disasterrecoveryplan.h"
#include "routmaintplan.h"

namespace KSGUI {

void wirePlanCommands(CommandTable& table)
{
    wireRowCommands<DisasterRecoveryPlanManagement>(
        table, {KSDbEnum::AddDisaterRecoveryPlan, KSDbEnum::GetDisaterRecoveryPlan,
                KSDbEnum::UpdateDisaterRecoveryPlan, KSDbEnum::RemoveDisaterRecoveryPlan});
    wireRowCommands<CheckDisRecPlanManagement>(
        table, {KSDbEnum::AddCheckDisRecPlan, KSDbEnum::GetCheckDisaterRecPlan,
                KSDbEnum::UpdateCheckDisRecPlan, KSDbEnum::RemoveCheckDisRecPlan});
    wireRowCommands<RoutMaintPlanManagement>(table,
                                             {KSDbEnum::AddRoutMaintPlan, KSDbEnum::GetRoutMaintPlan,
                                              KSDbEnum::UpdateRoutMaintPlan, KSDbEnum::DeleteRoutMaintPlan});
    table[KSDbEnum::AddClientToRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AddClientToRoutMaintPlan;
        return addClientToRoutMaintPlan(uintIdArgument(args, 0, c), uintIdArgument(args, 1, c));
    };
    table[KSDbEnum::AddClientsToRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        return addClientsToRoutMaintPlan(listArgument(args, 0, KSDbEnum::AddClientsToRoutMaintPlan));
    };
    table[KSDbEnum::DeleteClientFromRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        deleteClientFromRoutMaintPlan(uintIdArgument(args, 0, KSDbEnum::DeleteClientFromRoutMaintPlan));
        return QVariant();
    };
    table[KSDbEnum::DeleteClientsFromRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        deleteClientsFromRoutMaintPlan(listArgument(args, 0, KSDbEnum::DeleteClientsFromRoutMaintPlan));
        return QVariant();
    };
    table[KSDbEnum::AddClientGroupsToRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        return addClientGroupsToRoutMaintPlan(
            listArgument(args, 0, KSDbEnum::AddClientGroupsToRoutMaintPlan));
    };
    table[KSDbEnum::DeleteClientGroupsFromRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        deleteClientGroupsFromRoutMaintPlan(
            listArgument(args, 0, KSDbEnum::DeleteClientGroupsFromRoutMaintPlan));
        return QVariant();
    };
    table[KSDbEnum::AddResourceTypesToRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        return addResourceTypesToRoutMaintPlan(
            listArgument(args, 0, KSDbEnum::AddResourceTypesToRoutMaintPlan));
    };
    table[KSDbEnum::DeleteResourceTypesFromRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        deleteResourceTypesFromRoutMaintPlan(
            listArgument(args, 0, KSDbEnum::DeleteResourceTypesFromRoutMaintPlan));
        return QVariant();
    };
}

} // namespace KSGUI
