#include "administration.h"
#include "commandwiring.h"
#include "ksrequesttoserverenum.h"
#include "loaders.h"
#include "msadmanagement.h"
#include "rolechecks.h"
#include "usergroups.h"
#include "users.h"

namespace KSGUI {

namespace {

QVariant askServer(int command, const QVariantList& args, const QVariantList& params)
{
    return KSRequestToServerEnum::getInstance()->exec(command, args, params);
}

} // namespace

void wireUserCommands(CommandTable& table)
{
    using C = KSDbEnum;
    table[C::GetAlgorithmNameById] = [](QList<QVariant> args) -> QVariant {
        return getAlgorithmNameById(uintIdArgument(args, 0, C::GetAlgorithmNameById));
    };
    table[C::GetAlgorithmList] = [](QList<QVariant>) -> QVariant { return getAlgorithmList(); };
    table[C::GetRolesList] = [](QList<QVariant>) -> QVariant { return getRolesList(); };

    // Users are keyed by their names.
    wireRowCommands<UsersDataManagement>(table, {C::AddUser, C::GetUser, C::UpdateUser, C::DeleteUser},
                                         textArgument);
    table[C::ChangeUserPassword] = [](QList<QVariant> args) -> QVariant {
        const int c = C::ChangeUserPassword;
        changeUserPassword(textArgument(args, 0, c), textArgument(args, 1, c));
        return QVariant();
    };
    table[C::IsValidUsername] = [](QList<QVariant> args) -> QVariant {
        return isValidUsername(textArgument(args, 0, C::IsValidUsername));
    };
    wireRowCommands<UserGroupsManagement>(
        table, {C::AddUsersGroups, C::GetUsersGroups, C::UpdateUsersGroups, C::DeleteUsersGroups});

    table[C::AddToSupervisors] = [](QList<QVariant> args) -> QVariant {
        return addUserToSupervisors(textArgument(args, 0, C::AddToSupervisors));
    };
    table[C::DeleteFromSupervisors] = [](QList<QVariant> args) -> QVariant {
        deleteUserFromSupervisors(textArgument(args, 0, C::DeleteFromSupervisors));
        return QVariant();
    };
    table[C::AddToMaintainers] = [](QList<QVariant> args) -> QVariant {
        const int c = C::AddToMaintainers;
        return addUserToMaintainers(textArgument(args, 0, c), textArgument(args, 1, c));
    };
    table[C::DeleteFromMaintainers] = [](QList<QVariant> args) -> QVariant {
        deleteUserFromMaintainers(intIdArgument(args, 0, C::DeleteFromMaintainers));
        return QVariant();
    };
    table[C::CheckMaintainer] = [](QList<QVariant> args) -> QVariant {
        const int c = C::CheckMaintainer;
        return checkMaintainer(textArgument(args, 0, c), textArgument(args, 1, c)).second;
    };
    table[C::AddToAdministrators] = [](QList<QVariant> args) -> QVariant {
        const int c = C::AddToAdministrators;
        return addUserToAdministrators(textArgument(args, 0, c), textArgument(args, 1, c));
    };
    table[C::DeleteFromAdministrators] = [](QList<QVariant> args) -> QVariant {
        deleteUserFromAdministrators(intIdArgument(args, 0, C::DeleteFromAdministrators));
        return QVariant();
    };
    table[C::CheckAdministrator] = [](QList<QVariant> args) -> QVariant {
        const int c = C::CheckAdministrator;
        return checkAdministrator(textArgument(args, 0, c), textArgument(args, 1, c)).second;
    };
    table[C::AddToAuditors] = [](QList<QVariant> args) -> QVariant {
        return addUserToAuditors(textArgument(args, 0, C::AddToAuditors));
    };
    table[C::DeleteFromAuditors] = [](QList<QVariant> args) -> QVariant {
        deleteUserFromAuditors(textArgument(args, 0, C::DeleteFromAuditors));
        return QVariant();
    };
    table[C::AddPolicyAdministrator] = [](QList<QVariant> args) -> QVariant {
        const int c = C::AddPolicyAdministrator;
        return addPolicyAdministrator(textArgument(args, 0, c), intIdArgument(args, 1, c));
    };
    table[C::DeletePolicyAdministrator] = [](QList<QVariant> args) -> QVariant {
        deletePolicyAdministrator(textIdArgument(args, 0, C::DeletePolicyAdministrator),
                                  QStringLiteral("id"));
        return QVariant();
    };
    table[C::GetAvailableAdministratorsList] = [](QList<QVariant> args) -> QVariant {
        return getAvailableAdministratorsList(intIdArgument(args, 0, C::GetAvailableAdministratorsList));
    };

    table[C::GetDomainControllers] = [](QList<QVariant>) -> QVariant { return getDomainControllers(); };
    table[C::GetLDAPConfiguration] = [](QList<QVariant>) -> QVariant { return getLDAPConfiguration(); };
    table[C::ConnectMsAdServer] = [](QList<QVariant> args) -> QVariant {
        return connectMsAdServer(args, askServer);
    };
    table[C::AddMsAdGroupAssociation] = [](QList<QVariant> args) -> QVariant {
        return addNewGroupAssociation(args);
    };
    table[C::DeleteMsAdGroupAssociation] = [](QList<QVariant> args) -> QVariant {
        deleteGroupAssociation(textArgument(args, 0, C::DeleteMsAdGroupAssociation));
        return QVariant();
    };
    table[C::CheckMsAdGroupsUnique] = [](QList<QVariant> args) -> QVariant {
        return isMsAdGroupsUnique(args);
    };
    table[C::GetUnmappedRolesList] = [](QList<QVariant>) -> QVariant { return getUnmappedRolesList(); };
    table[C::GetUnmappedLdapGroupsList] = [](QList<QVariant>) -> QVariant {
        return getUnmappedLdapGroupsList();
    };
    table[C::UpdateLdapGroupList] = [](QList<QVariant>) -> QVariant {
        updateLdapGroups(askServer);
        return QVariant();
    };
}

} // namespace KSGUI
