#include "commandwiring.h"
#include "grouprules.h"
#include "ksrequesttoserverenum.h"
#include "policydatamanagement.h"
#include "policyruledatamanagement.h"

namespace KSGUI {

namespace {

bool flag(const QVariantList& args, int position, int command)
{
    return commandArgument(args, position, command).toBool();
}

// The server channel reports a refusal itself; the group rule only needs to know of it.
bool runRuleNow(uint ruleId)
{
    return KSRequestToServerEnum::getInstance()
        ->exec(KSRequestToServerEnum::MSG_EXEC_GLOBAL_SCHEDULE, QVariantList{ruleId}, QVariantList())
        .isValid();
}

} // namespace

void wirePolicyCommands(CommandTable& table)
{
    table[KSDbEnum::AddGroupRule] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::AddGroupRule;
        return addGroupRule(intIdArgument(args, 0, command), listArgument(args, 1, command));
    };
    table[KSDbEnum::UpdateGroupRule] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::UpdateGroupRule;
        return updateGroupRule(uintIdArgument(args, 0, command), listArgument(args, 1, command));
    };
    table[KSDbEnum::DeleteGroupRule] = [](QList<QVariant> args) -> QVariant {
        const int command = KSDbEnum::DeleteGroupRule;
        return deleteGroupRule(uintIdArgument(args, 0, command), flag(args, 1, command));
    };
    table[KSDbEnum::ExecuteGroupRule] = [](QList<QVariant> args) -> QVariant {
        return executeGroupRule(uintIdArgument(args, 0, KSDbEnum::ExecuteGroupRule), runRuleNow);
    };
    wireRowCommands<PolicyDataManagement>(
        table, {KSDbEnum::AddPolicy, KSDbEnum::GetPolicy, KSDbEnum::UpdatePolicy, KSDbEnum::RemovePolicy});
    wireRowCommands<PolicyRuleDataManagement>(table,
                                              {KSDbEnum::AddPolicyRule, KSDbEnum::GetPolicyRule,
                                               KSDbEnum::UpdatePolicyRule, KSDbEnum::RemovePolicyRule});
}

} // namespace KSGUI
