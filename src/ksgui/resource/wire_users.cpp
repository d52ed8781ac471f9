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

QString text(const QList<QVariant>& args, int i)
{
    return args.value(i).toString();
}

} // namespace

void wireUserCommands(CommandTable& table)
{
    using C = KSDbEnum;
    table[C::GetAlgorithmNameById] = [](QList<QVariant> args) -> QVariant {
        return getAlgorithmNameById(args.value(0).toUInt());
    };
    table[C::GetAlgorithmList] = [](QList<QVariant>) -> QVariant { return getAlgorithmList(); };
    table[C::GetRolesList] = [](QList<QVariant>) -> QVariant { return getRolesList(); };

    // Users are keyed by their names.
    wireRowCommands<UsersDataManagement>(table, {C::AddUser, C::GetUser, C::UpdateUser, C::DeleteUser},
                                         textArgument);
    table[C::ChangeUserPassword] = [](QList<QVariant> args) -> QVariant {
        changeUserPassword(text(args, 0), text(args, 1));
        return QVariant();
    };
    table[C::IsValidUsername] = [](QList<QVariant> args) -> QVariant {
        return isValidUsername(text(args, 0));
    };
    wireRowCommands<UserGroupsManagement>(
        table, {C::AddUsersGroups, C::GetUsersGroups, C::UpdateUsersGroups, C::DeleteUsersGroups});

    table[C::AddToSupervisors] = [](QList<QVariant> args) -> QVariant {
        return addUserToSupervisors(text(args, 0));
    };
    table[C::DeleteFromSupervisors] = [](QList<QVariant> args) -> QVariant {
        deleteUserFromSupervisors(text(args, 0));
        return QVariant();
    };
    table[C::AddToMaintainers] = [](QList<QVariant> args) -> QVariant {
        return addUserToMaintainers(text(args, 0), text(args, 1));
    };
    table[C::DeleteFromMaintainers] = [](QList<QVariant> args) -> QVariant {
        deleteUserFromMaintainers(args.value(0).toInt());
        return QVariant();
    };
    table[C::CheckMaintainer] = [](QList<QVariant> args) -> QVariant {
        return checkMaintainer(text(args, 0), text(args, 1)).second;
    };
    table[C::AddToAdministrators] = [](QList<QVariant> args) -> QVariant {
        return addUserToAdministrators(text(args, 0), text(args, 1));
    };
    table[C::DeleteFromAdministrators] = [](QList<QVariant> args) -> QVariant {
        deleteUserFromAdministrators(args.value(0).toInt());
        return QVariant();
    };
    table[C::CheckAdministrator] = [](QList<QVariant> args) -> QVariant {
        return checkAdministrator(text(args, 0), text(args, 1)).second;
    };
    table[C::AddToAuditors] = [](QList<QVariant> args) -> QVariant {
        return addUserToAuditors(text(args, 0));
    };
    table[C::DeleteFromAuditors] = [](QList<QVariant> args) -> QVariant {
        deleteUserFromAuditors(text(args, 0));
        return QVariant();
    };
    table[C::AddPolicyAdministrator] = [](QList<QVariant> args) -> QVariant {
        return addPolicyAdministrator(text(args, 0), args.value(1).toInt());
    };
    table[C::DeletePolicyAdministrator] = [](QList<QVariant> args) -> QVariant {
        deletePolicyAdministrator(text(args, 0), QStringLiteral("id"));
        return QVariant();
    };
    table[C::GetAvailableAdministratorsList] = [](QList<QVariant> args) -> QVariant {
        return getAvailableAdministratorsList(args.value(0).toInt());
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
        deleteGroupAssociation(text(args, 0));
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
