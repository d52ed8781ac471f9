#include "clientbandwidthmanagement.h"
#include "clientrulerequests.h"
#include "commandwiring.h"
#include "policyextraschedulemanagement.h"
#include "rulebandwidthmanagement.h"
#include "ruledatamanagement.h"
#include "ruleextraschedulemanagement.h"
#include "tasks.h"

namespace KSGUI {

namespace {

QString text(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toString();
}

QVariantList list(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toList();
}

// The four row commands of a management class: add (whole list), get, update and delete by id.
template <class Management>
void wireRowCommands(CommandTable& table, int add, int get, int update, int remove)
{
    table[add] = [](QList<QVariant> args) -> QVariant { return Management().create(args); };
    table[get] = [get](QList<QVariant> args) -> QVariant { return Management().get(text(args, 0, get)); };
    table[update] = [update](QList<QVariant> args) -> QVariant {
        return Management().update(text(args, 0, update), list(args, 1, update));
    };
    table[remove] = [remove](QList<QVariant> args) -> QVariant {
        Management().remove(text(args, 0, remove), commandArgument(args, 1, remove).toBool());
        return QVariant();
    };
}

} // namespace

void wireRuleAndTaskCommands(CommandTable& table)
{
    wireRowCommands<RuleDataManagement>(table, KSDbEnum::AddRule, KSDbEnum::GetRule, KSDbEnum::UpdateRule,
                                        KSDbEnum::RemoveRule);
    table[KSDbEnum::GetClientRuleToAdd] = [](QList<QVariant> args) -> QVariant {
        return getClientRuleToAdd(text(args, 0, KSDbEnum::GetClientRuleToAdd));
    };
    table[KSDbEnum::RuleAddingClientRequest] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::RuleAddingClientRequest;
        manageRuleAddingClientRequest(text(args, 0, command), list(args, 1, command));
        return QVariant();
    };
    table[KSDbEnum::RuleRemovingClientRequest] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::RuleRemovingClientRequest;
        manageRuleRemovingClientRequest(text(args, 0, command), list(args, 1, command));
        return QVariant();
    };

    wireRowCommands<ClientBandwidthManagement>(table, KSDbEnum::AddClientBandwidth,
                                               KSDbEnum::GetClientBandwidth, KSDbEnum::UpdateClientBandwidth,
                                               KSDbEnum::DeleteClientBandwidth);
    wireRowCommands<RuleBandwidthManagement>(table, KSDbEnum::AddRuleBandwidth, KSDbEnum::GetRuleBandwidth,
                                             KSDbEnum::UpdateRuleBandwidth, KSDbEnum::DeleteRuleBandwidth);

    table[KSDbEnum::DeleteTaskByStatus] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::DeleteTaskByStatus;
        bool ok = false;
        const uint status = commandArgument(args, 0, command).toString().toUInt(&ok);
        // Anything but a status number is the caller's fault and deletes nothing.
        return deleteTaskByStatusId(ok ? status : 0);
    };
    table[KSDbEnum::RestartTask] = [](QList<QVariant> args) -> QVariant {
        restartTask(list(args, 0, KSDbEnum::RestartTask));
        return QVariant();
    };
    table[KSDbEnum::DeleteChosenTasks] = [](QList<QVariant> args) -> QVariant {
        deleteChosenTasks(list(args, 0, KSDbEnum::DeleteChosenTasks));
        return QVariant();
    };

    wireRowCommands<RuleExtraScheduleManagement>(
        table, KSDbEnum::AddRuleExtraSchedule, KSDbEnum::GetRuleExtraSchedule,
        KSDbEnum::UpdateRuleExtraSchedule, KSDbEnum::DeleteRuleExtraSchedule);
    wireRowCommands<PolicyExtraScheduleManagement>(
        table, KSDbEnum::AddPolicyExtraSchedule, KSDbEnum::GetPolicyExtraSchedule,
        KSDbEnum::UpdatePolicyExtraSchedule, KSDbEnum::DeletePolicyExtraSchedule);
}

} // namespace KSGUI
