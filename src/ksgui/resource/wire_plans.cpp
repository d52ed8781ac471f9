#include "checkdisrecplan.h"
#include "commandwiring.h"
#include "disasterrecoveryplan.h"
#include "routmaintplan.h"

namespace KSGUI {

namespace {

QVariantList list(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toList();
}

} // namespace

void wirePlanCommands(CommandTable& table)
{
    table[KSDbEnum::AddDisaterRecoveryPlan] = [](QList<QVariant> args) -> QVariant {
        return DisasterRecoveryPlanManagement().create(args);
    };
    table[KSDbEnum::GetDisaterRecoveryPlan] = [](QList<QVariant> args) -> QVariant {
        return DisasterRecoveryPlanManagement().get(
            textIdArgument(args, 0, KSDbEnum::GetDisaterRecoveryPlan));
    };
    table[KSDbEnum::UpdateDisaterRecoveryPlan] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::UpdateDisaterRecoveryPlan;
        return DisasterRecoveryPlanManagement().update(textIdArgument(args, 0, c), list(args, 1, c));
    };
    table[KSDbEnum::RemoveDisaterRecoveryPlan] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::RemoveDisaterRecoveryPlan;
        DisasterRecoveryPlanManagement().remove(textIdArgument(args, 0, c), args.value(1).toBool());
        return QVariant();
    };

    table[KSDbEnum::AddCheckDisRecPlan] = [](QList<QVariant> args) -> QVariant {
        return CheckDisRecPlanManagement().create(args);
    };
    table[KSDbEnum::GetCheckDisaterRecPlan] = [](QList<QVariant> args) -> QVariant {
        return CheckDisRecPlanManagement().get(textIdArgument(args, 0, KSDbEnum::GetCheckDisaterRecPlan));
    };
    table[KSDbEnum::UpdateCheckDisRecPlan] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::UpdateCheckDisRecPlan;
        return CheckDisRecPlanManagement().update(textIdArgument(args, 0, c), list(args, 1, c));
    };
    table[KSDbEnum::RemoveCheckDisRecPlan] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::RemoveCheckDisRecPlan;
        CheckDisRecPlanManagement().remove(textIdArgument(args, 0, c), args.value(1).toBool());
        return QVariant();
    };

    table[KSDbEnum::AddRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        return RoutMaintPlanManagement().create(args);
    };
    table[KSDbEnum::GetRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        return RoutMaintPlanManagement().get(textIdArgument(args, 0, KSDbEnum::GetRoutMaintPlan));
    };
    table[KSDbEnum::UpdateRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::UpdateRoutMaintPlan;
        return RoutMaintPlanManagement().update(textIdArgument(args, 0, c), list(args, 1, c));
    };
    table[KSDbEnum::DeleteRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::DeleteRoutMaintPlan;
        RoutMaintPlanManagement().remove(textIdArgument(args, 0, c), args.value(1).toBool());
        return QVariant();
    };
    table[KSDbEnum::AddClientToRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        const int c = KSDbEnum::AddClientToRoutMaintPlan;
        return addClientToRoutMaintPlan(uintIdArgument(args, 0, c), uintIdArgument(args, 1, c));
    };
    table[KSDbEnum::AddClientsToRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        return addClientsToRoutMaintPlan(list(args, 0, KSDbEnum::AddClientsToRoutMaintPlan));
    };
    table[KSDbEnum::DeleteClientFromRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        deleteClientFromRoutMaintPlan(uintIdArgument(args, 0, KSDbEnum::DeleteClientFromRoutMaintPlan));
        return QVariant();
    };
    table[KSDbEnum::DeleteClientsFromRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        deleteClientsFromRoutMaintPlan(list(args, 0, KSDbEnum::DeleteClientsFromRoutMaintPlan));
        return QVariant();
    };
    table[KSDbEnum::AddClientGroupsToRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        return addClientGroupsToRoutMaintPlan(list(args, 0, KSDbEnum::AddClientGroupsToRoutMaintPlan));
    };
    table[KSDbEnum::DeleteClientGroupsFromRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        deleteClientGroupsFromRoutMaintPlan(list(args, 0, KSDbEnum::DeleteClientGroupsFromRoutMaintPlan));
        return QVariant();
    };
    table[KSDbEnum::AddResourceTypesToRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        return addResourceTypesToRoutMaintPlan(list(args, 0, KSDbEnum::AddResourceTypesToRoutMaintPlan));
    };
    table[KSDbEnum::DeleteResourceTypesFromRoutMaintPlan] = [](QList<QVariant> args) -> QVariant {
        deleteResourceTypesFromRoutMaintPlan(list(args, 0, KSDbEnum::DeleteResourceTypesFromRoutMaintPlan));
        return QVariant();
    };
}

} // namespace KSGUI
