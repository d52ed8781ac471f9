// The permission decision for role combinations and commands, read from the session record.
#include "permissions.h"
#include "privilegetable.h"
#include "session.h"

#include <gtest/gtest.h>

using namespace KSGUI;

namespace {

constexpr unsigned char U = User, M = Maintainer, A = Administrator, S = Supervisor, SU = SuperUser,
                        AU = Auditor;
constexpr int Count = CatalogueCommandCount;

void loginAs(unsigned char roles, const QString& user = QStringLiteral("tester"))
{
    AuthData auth;
    auth.username = user;
    auth.role_flags = roles;
    auth.auth_ok = !user.isEmpty();
    SessionState::instance().setAuth(auth);
}

struct Case
{
    const char* what;
    unsigned char roles;
    int command;
    const char* table;
    bool allowed;
};

const Case cases[] = {
    // Server commands: only the storage commands and 311 have role rows.
    {"311 supervisor", S, 311, "", true},
    {"311 super user", SU | U, 311, "", true},
    {"311 administrator", A | M | U | AU, 311, "", false},
    {"278 maintainer", M | U, 278, "", true},
    {"279 maintainer", M | U, 279, "", true},
    {"280 maintainer", M | U, 280, "", true},
    {"284 maintainer", M | U, 284, "", true},
    {"284 supervisor", S, 284, "", true},
    {"278 administrator", A | U, 278, "", false},
    {"278 user", U, 278, "", false},
    {"254 no role bit", 0, 254, "", true},
    {"340 auditor", AU, 340, "", true},
    {"313 placeholder, no role bit", 0, 313, "", true},
    // CommandRoleTable decides alone after the super-user bypass.
    {"UpdateGlobalConf supervisor", S, 108, "", false},
    {"UpdateGlobalConf maintainer", M | U, 108, "", false},
    {"UpdateGlobalConf super user", SU | U, 108, "", true},
    {"GetGlobalConf auditor", AU, 107, "", true},
    {"GetGlobalConf supervisor", S | U, 107, "", false},
    {"GetGlobalConf supervisor auditor", S | AU, 107, "", true},
    {"AddToSupervisors supervisor", S, 64, "", false},
    {"AddToMaintainers supervisor", S, 66, "", true},
    {"GetEISystem auditor", AU, 210, "", true},
    {"GetEISystem user", U, 210, "", false},
    {"ConnectMsAdServer user despite open row", U, 191, "", false},
    // Supervisor: everything whose tables do not include supervisors.
    {"AddClient supervisor", S, 46, "", true},
    {"AddPool supervisor", S, 121, "", true},
    {"DeleteTaskByStatus supervisor", S, 170, "", true},
    // Supervisors hold no rights in the audit schema: commands that change the journal alone are
    // the super user's; the log purge, which names the public journals too, checks it itself.
    {"DeleteLogsOlderThan supervisor", S, 199, "", true},
    {"DeleteLogsOlderThan super user", SU | U, 199, "", true},
    {"DeleteAuditLogRecordsById supervisor", S | AU | U, 198, "", false},
    {"DeleteAuditLogRecordsById super user", SU | U, 198, "", true},
    // The prepared-resources commands that check the supervisor or super-user role themselves.
    {"MultiUpdatePolicyRule administrator", A | U, 104, "", false},
    {"MultiUpdatePolicyRule supervisor", S | U, 104, "", true},
    {"MultiUpdatePolicyRule super user", SU | U, 104, "", true},
    {"DeletePreparedResources maintainer", M | A | AU | U, 102, "", false},
    {"DeletePreparedResources supervisor", S, 102, "", true},
    {"UpdatePreparedTableColumn administrator", A | U, 105, "", false},
    {"MakePreparedResourcesTable supervisor", S, 99, "", true},
    {"MakePreparedResourcesTable administrator, quietly nothing", A | U, 99, "", true},
    {"UpdateLogSettings supervisor", S, 205, "", true},
    // Administrator: the group test is equality of INSERT/UPDATE/DELETE on partial entries.
    {"UpdateClientSettings administrator", A | U, 48, "", true},
    {"ResetClientPassword administrator", A | U, 50, "", true},
    {"UpdatePolicy administrator", A | U, 92, "", true},
    {"AddClient administrator", A | U, 46, "", false},
    {"AddPolicy administrator", A | U, 91, "", false},
    {"DeleteClient administrator", A | U, 51, "", false},
    {"AddRule administrator", A | U, 80, "", true},
    {"RemoveRule administrator", A | U, 83, "", true},
    {"RestoreBackup administrator", A | U, 6, "", true},
    {"DeleteLogsOlderThan administrator", A | U, 199, "", false},
    {"UpdateLogSettings administrator", A | M | U, 205, "", false},
    {"AddUser administrator", A | U, 36, "", false},
    {"AddPool administrator", A | U, 121, "", false},
    // Maintainer: the storage side.
    {"AddPool maintainer", M | U, 121, "", true},
    {"AddLCStorage maintainer", M | U, 134, "", true},
    {"AddCartrige maintainer", M | U, 154, "", true},
    {"AddTapeLibrary maintainer", M | U, 145, "", true},
    {"DeleteLCStorage maintainer", M | U, 137, "", true},
    {"AddClient maintainer", M | U, 46, "", false},
    {"AddRule maintainer", M | U, 80, "", false},
    {"DeleteTaskByStatus maintainer", M | U, 170, "", false},
    {"DeleteLogsOlderThan maintainer", M | U, 199, "", false},
    {"AddPool maintainer and administrator", M | A | U, 121, "", true},
    // Plain users and auditors.
    {"AddRule user", U, 80, "", false},
    {"AddRule auditor", AU, 80, "", false},
    {"GetClientSettings user", U, 47, "", true},
    {"GetClientSettings auditor", AU, 47, "", true},
    {"GetClientSettings no role bit", 0, 47, "", true},
    {"ChangeUserPassword user", U, 40, "", true},
    {"ChangeUserPassword auditor", AU, 40, "", true},
    {"AddClient super user", SU | U, 46, "", true},
    // Count: the table-name rows.
    {"users super user", SU | U, Count, "users", true},
    {"users auditor", AU, Count, "users", true},
    {"users supervisor", S | U, Count, "users", false},
    {"task_queue administrator", A | U, Count, "task_queue", true},
    {"task_queue maintainer", M | U, Count, "task_queue", false},
    {"routine_maintenance_plan supervisor", S | U, Count, "routine_maintenance_plan", true},
    {"routine_maintenance_plan administrator", A | U, Count, "routine_maintenance_plan", false},
    {"global_configuration maintainer", M | U, Count, "global_configuration", true},
    {"rule_bandwidth anyone", 0, Count, "rule_bandwidth", true},
    {"logged_actions super user", SU | U, Count, "kestrova_audit.logged_actions", true},
    {"logged_actions supervisor", S | A | M | AU | U, Count, "kestrova_audit.logged_actions", false},
    {"bare logged_actions anyone", U, Count, "logged_actions", true},
    {"Users (case differs) anyone", U, Count, "Users", true},
    {"clients user", U, Count, "clients", true},
    {"secret_storages supervisor", S, Count, "secret_storages", false},
    // Numbers outside both catalogues: an empty table list.
    {"341 super user", SU, 341, "", true},
    {"341 supervisor", S, 341, "", true},
    {"341 administrator", A, 341, "", true},
    {"-1 maintainer", M, -1, "", true},
    {"341 user", U, 341, "", false},
    {"-1 auditor", AU, -1, "", false},
};

} // namespace

TEST(PermissionCheck, RoleCombinationsAndCommands)
{
    for (const Case& c : cases) {
        loginAs(c.roles);
        EXPECT_EQ(checkUsersPermissions(c.command, QString::fromLatin1(c.table)), c.allowed) << c.what;
        EXPECT_EQ(checkPermissionsForRoles(c.roles, c.command, QString::fromLatin1(c.table)), c.allowed)
            << c.what;
    }
}

TEST(PermissionCheck, TableNameIgnoredOutsideCount)
{
    loginAs(U);
    EXPECT_FALSE(checkUsersPermissions(80, QStringLiteral("rule_bandwidth")));
    EXPECT_TRUE(checkUsersPermissions(47, QStringLiteral("kestrova_audit.logged_actions")));
}

TEST(PermissionCheck, ViolatedPreconditionsRefuse)
{
    loginAs(SU | U, QString()); // nobody logged in
    EXPECT_FALSE(checkUsersPermissions(47, QString()));
    EXPECT_FALSE(checkUsersPermissions(254, QString()));
    loginAs(SU | U);
    EXPECT_FALSE(checkUsersPermissions(Count, QString()));
}

TEST(PermissionCheck, RoleFlagsOfTheNextLoginTakeEffectAtOnce)
{
    loginAs(U);
    EXPECT_FALSE(checkUsersPermissions(121, QString()));
    loginAs(M | U);
    EXPECT_TRUE(checkUsersPermissions(121, QString()));
}

// Every open row is allowed to a bare user, unless CommandRoleTable decides the command first.
TEST(PermissionCheck, OpenRowsAllowEverySessionUnlessRoleTableDecides)
{
    for (auto it = APICompatibleTable.cbegin(); it != APICompatibleTable.cend(); ++it) {
        if (!it->tables.contains(QStringLiteral("no_restrictions")))
            continue;
        const bool expected = !CommandRoleTable.contains(it.key()) || (CommandRoleTable[it.key()] & AU);
        EXPECT_EQ(checkPermissionsForRoles(AU, it.key(), QString()), expected) << it.key();
        EXPECT_EQ(checkPermissionsForRoles(U, it.key(), QString()), !CommandRoleTable.contains(it.key()))
            << it.key();
    }
}

// The maintenance-plan tables are granted to supervisors (the whole public schema) and the super
// user alone, so only they are offered the plan commands; every role reads the plans.
TEST(PermissionCheck, MaintenancePlanCommandsFollowTheGrants)
{
    const int changes[] = {177, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188};
    const unsigned char sessions[] = {U, M | U, A | U, A | M | U | AU, AU, S, S | U, SU | U, 0};
    for (unsigned char roles : sessions) {
        loginAs(roles);
        for (int command : changes)
            EXPECT_EQ(checkUsersPermissions(command, QString()), (roles & (S | SU)) != 0)
                << "command " << command << ", roles " << int(roles);
        EXPECT_TRUE(checkUsersPermissions(178, QString())) << "GetRoutMaintPlan, roles " << int(roles);
    }
}

// A role table row that offers administrators or maintainers a command names only tables their
// group grants them.
TEST(PermissionCheck, RoleRowsForGroupRolesStayWithinTheirGroups)
{
    const struct
    {
        unsigned char role;
        const QVector<TablePrivilege>& group;
    } groups[] = {{A, AdministratorTableGroup}, {M, MaintainerTableGroup}};
    for (auto it = CommandRoleTable.cbegin(); it != CommandRoleTable.cend(); ++it) {
        const QStringList tables = commandTables(it.key());
        if (tables.contains(QStringLiteral("no_restrictions")))
            continue;
        for (const auto& g : groups) {
            if (!(*it & g.role))
                continue;
            for (const QString& table : tables)
                EXPECT_NE(findTablePrivilege(g.group, table), nullptr)
                    << "command " << it.key() << " offered to role " << int(g.role) << " on "
                    << table.toStdString();
        }
    }
}

// The roles a refusal names as allowed: never one the refused session holds (it would be told
// that it may), and for the plan and auditor commands exactly the roles their grants name.
TEST(PermissionCheck, RolesAllowedNeverIncludeARefusedSessionsRole)
{
    const unsigned char sessions[] = {U, M | U, A | U, A | M | U | AU, AU, S, S | U, SU | U};
    for (int command = 0; command <= LastServerCommand; ++command) {
        if (command == Count)
            continue;
        const unsigned char allowed = rolesAllowed(command, QString());
        for (unsigned char roles : sessions)
            if (!checkPermissionsForRoles(roles, command, QString()))
                EXPECT_EQ(allowed & roles, 0) << "command " << command << ", roles " << int(roles);
    }
    EXPECT_EQ(rolesAllowed(177, QString()), S | SU) << "AddRoutMaintPlan";
    EXPECT_EQ(rolesAllowed(72, QString()), SU) << "AddToAuditors";
    EXPECT_EQ(rolesAllowed(Count, QStringLiteral("auditors")) & AU, AU) << "the auditors table";
}
