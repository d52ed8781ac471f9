#include "clientbandwidthmanagement.h"
#include "clientrulerequests.h"
#include "commandwiring.h"
#include "policyextraschedulemanagement.h"
#include "rulebandwidthmanagement.h"
#include "ruledatamanagement.h"
#include "ruleextraschedulemanagement.h"
#include "tasks.h"

namespace KSGUI {

void wireRuleAndTaskCommands(CommandTable& table)
{
    wireRowCommands<RuleDataManagement>(
        table, {KSDbEnum::AddRule, KSDbEnum::GetRule, KSDbEnum::UpdateRule, KSDbEnum::RemoveRule});
    table[KSDbEnum::GetClientRuleToAdd] = [](QList<QVariant> args) -> QVariant {
        return getClientRuleToAdd(textIdArgument(args, 0, KSDbEnum::GetClientRuleToAdd));
    };
    table[KSDbEnum::RuleAddingClientRequest] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::RuleAddingClientRequest;
        manageRuleAddingClientRequest(textIdArgument(args, 0, command), listArgument(args, 1, command));
        return QVariant();
    };
    table[KSDbEnum::RuleRemovingClientRequest] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::RuleRemovingClientRequest;
        manageRuleRemovingClientRequest(textIdArgument(args, 0, command), listArgument(args, 1, command));
        return QVariant();
    };

    wireRowCommands<ClientBandwidthManagement>(
        table, {KSDbEnum::AddClientBandwidth, KSDbEnum::GetClientBandwidth, KSDbEnum::UpdateClientBandwidth,
                KSDbEnum::DeleteClientBandwidth});
    wireRowCommands<RuleBandwidthManagement>(table,
                                             {KSDbEnum::AddRuleBandwidth, KSDbEnum::GetRuleBandwidth,
                                              KSDbEnum::UpdateRuleBandwidth, KSDbEnum::DeleteRuleBandwidth});

    table[KSDbEnum::DeleteTaskByStatus] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::DeleteTaskByStatus;
        // Anything but a status number is the caller's fault and deletes nothing.
        return deleteTaskByStatusId(
            uint(idArgument(commandArgument(args, 0, command), 0, command, 1, taskStatusNames().size() - 1)));
    };
    table[KSDbEnum::RestartTask] = [](QList<QVariant> args) -> QVariant {
        restartTask(listArgument(args, 0, KSDbEnum::RestartTask));
        return QVariant();
    };
    table[KSDbEnum::DeleteChosenTasks] = [](QList<QVariant> args) -> QVariant {
        deleteChosenTasks(listArgument(args, 0, KSDbEnum::DeleteChosenTasks));
        return QVariant();
    };

    wireRowCommands<RuleExtraScheduleManagement>(
        table, {KSDbEnum::AddRuleExtraSchedule, KSDbEnum::GetRuleExtraSchedule,
                KSDbEnum::UpdateRuleExtraSchedule, KSDbEnum::DeleteRuleExtraSchedule});
    wireRowCommands<PolicyExtraScheduleManagement>(
        table, {KSDbEnum::AddPolicyExtraSchedule, KSDbEnum::GetPolicyExtraSchedule,
                KSDbEnum::UpdatePolicyExtraSchedule, KSDbEnum::DeletePolicyExtraSchedule});
}

} // namespace KSGUI
