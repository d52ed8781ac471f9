/*
 * Holds constant lookup data for access control: role masks per command, a privilege mask with the
 * tables concerned per catalogue command, table privileges in two groups, and role masks per table
 * name. The two command role maps are built from plain arrays by a small template during static
 * initialisation, while the other tables are filled straight from braced lists. The three
 * functions at the end just read: two look up a command number in APICompatibleTable, and the
 * third scans whichever group its caller passes. They do not weigh a role mask against a privilege
 * mask, so combining the two is left to the caller.
 */
#include "privilegetable.h"

namespace KSGUI {

namespace {

// Pairs a command number with a role mask as plain constants, so the arrays below can be laid down
// without run-time code and are ready before a map is built from them. Rows are positional: {311,
// 8} puts 311 into the first member and 8 into the second. Swapping the members would therefore
// still compile for a small pair such as {42, 16}, but would file the role mask as the command and
// the command as the mask. Change the member order only together with the rows of both arrays.
struct CommandRole
{
    // Becomes the key of the map that roleMap builds. In commandRoles it has to be the same number
    // that APICompatibleTable uses for the command, because the two tables are joined by nothing
    // but this number. The names beside the rows are comments that the compiler does not check, so
    // renumbering a command means editing both tables by hand. The server commands start at 278,
    // past the last catalogue key 253, so looking one up in APICompatibleTable finds no row.
    int command;
    // A set of role bits, to be tested with a bitwise and rather than compared for equality. The
    // rows pair 8 with Supervisor, 16 with SuperUser and 32 with Auditor, and 10 is 8 + 2 for
    // Supervisor and Maintainer. So 24 is 8 + 16 and 40 is 8 + 32: 24 & 8 is non-zero although 24
    // == 8 is false. Bits do not imply one another, so a row with 8 does not itself admit an
    // Auditor. A constant above 255 in a row fails to compile, since braces forbid the narrowing.
    unsigned char roles;
};

// Server commands without a row are open to every logged-in session.
const CommandRole serverCommandRoles[] = {
    {278, 10}, // MSG_ADD_BLOCK_DEVICE_AS_STORAGE_IN_POOL: Maintainer, Supervisor
    {279, 10}, // MSG_DELETE_BLOCK_DEVICE_FROM_POOL
    {280, 10}, // MSG_INCREASE_BLOCK_DEVICE_SIZE_TO_ACTUAL
    {284, 10}, // MSG_ADD_LOCAL_FILESYSTEM_AS_STORAGE_IN_POOL
    {311, 8},  // MSG_SET_SERVICE_TASKS_PRIORITIES: Supervisor
};

// Catalogue commands decided by their role mask alone (after the super-user bypass).
const CommandRole commandRoles[] = {
    // SuperUser only
    {42, 16},  // AddUsersGroups
    {44, 16},  // UpdateUsersGroups
    {45, 16},  // DeleteUsersGroups
    {64, 16},  // AddToSupervisors
    {65, 16},  // DeleteFromSupervisors
    {72, 16},  // AddToAuditors
    {73, 16},  // DeleteFromAuditors
    {108, 16}, // UpdateGlobalConf
    {235, 16}, // AddSecretStrorage
    {237, 16}, // UpdateSecretStrorage
    {238, 16}, // DeleteSecretStrorage
    {239, 16}, // AddSecretMethod
    {241, 16}, // UpdateSecretMethod
    {242, 16}, // DeleteSecretMethod
    {243, 16}, // AddUserMethodLink
    {244, 16}, // DeleteUserMethodLink
    // Supervisor
    {66, 8},  // AddToMaintainers
    {67, 8},  // DeleteFromMaintainers
    {69, 8},  // AddToAdministrators
    {70, 8},  // DeleteFromAdministrators
    {191, 8}, // ConnectMsAdServer
    {192, 8}, // AddMsAdGroupAssociation
    {193, 8}, // DeleteMsAdGroupAssociation
    {194, 8}, // CheckMsAdGroupsUnique
    {197, 8}, // UpdateLdapGroupList
    {207, 8}, // AddEISystem
    {208, 8}, // UpdateEISystem
    {209, 8}, // RemoveEISystem
    {211, 8}, // AddExportRule
    {212, 8}, // UpdateExportRule
    {213, 8}, // RemoveExportRule
    {217, 8}, // AddImportRule
    {218, 8}, // UpdateImportRule
    {219, 8}, // RemoveImportRule
    {223, 8}, // CreateExportTask
    {224, 8}, // DeleteEITasksByStatus
    {225, 8}, // DeleteSelectedEITasks
    // Supervisor, SuperUser: the maintenance plans, whose tables only these roles are granted
    {177, 24}, // AddRoutMaintPlan
    {179, 24}, // UpdateRoutMaintPlan
    {180, 24}, // DeleteRoutMaintPlan
    {181, 24}, // AddClientToRoutMaintPlan
    {182, 24}, // AddClientsToRoutMaintPlan
    {183, 24}, // DeleteClientFromRoutMaintPlan
    {184, 24}, // DeleteClientsFromRoutMaintPlan
    {185, 24}, // AddClientGroupsToRoutMaintPlan
    {186, 24}, // DeleteClientGroupsFromRoutMaintPlan
    {187, 24}, // AddResourceTypesToRoutMaintPlan
    {188, 24}, // DeleteResourceTypesFromRoutMaintPlan
    // Supervisor, SuperUser: the prepared resources, whose list only these roles make and whose
    // page only they open
    {100, 24}, // FillPreparedResourcesTable
    {101, 24}, // AutoFillPreparedResourcesTable
    {102, 24}, // DeletePreparedResources
    {103, 24}, // AddPreparedResourcesToStrategy
    {104, 24}, // MultiUpdatePolicyRule
    {105, 24}, // UpdatePreparedTableColumn
    // Auditor
    {106, 32}, // GetGCParamsNames
    {107, 32}, // GetGlobalConf
    // Supervisor, Auditor
    {189, 40}, // GetDomainControllers
    {190, 40}, // GetLDAPConfiguration
    {195, 40}, // GetUnmappedRolesList
    {196, 40}, // GetUnmappedLdapGroupsList
    {210, 40}, // GetEISystem
    {214, 40}, // GetExportRule
    {215, 40}, // GetExportFQDNNameList
    {216, 40}, // GetExportSourceNameList
    {220, 40}, // GetImportRule
    {221, 40}, // GetNamesForImport
    {222, 40}, // GetImportFQDNNameList
    {226, 40}, // GetExportRulesForAnyBackup
};

// Takes the array by reference so that its length N is deduced at compile time: the five rows of
// serverCommandRoles give N = 5. A plain pointer parameter would lose that length and the range
// loop below could not work. Adding or removing a row therefore needs no count to be kept in step.
// At least one row has to remain, as standard C++ has no arrays of length zero. Each call builds a
// fresh map, so it suits one call per table at start-up rather than one per lookup.
template <std::size_t N> QMap<int, unsigned char> roleMap(const CommandRole (&rows)[N])
{
    // QMap keeps its keys sorted, so the order of the rows in the source has no effect on lookups
    // and they can be grouped by role for the reader. In commandRoles the rows 100 to 105 stand
    // after 177 to 188, yet in the finished map they come first. Searching by key takes
    // logarithmic time, where the bare array would need a scan.
    QMap<int, unsigned char> map;
    // Inserting a key that is already present replaces its value; the masks are not merged. With
    // {42, 16} followed by {42, 8} the map would end up with 8, not 24, and SuperUser would
    // silently drop out of the mask. A command open to several roles therefore needs one row with
    // the bits added together, as {177, 24} does for 8 + 16. Neither array repeats a command at
    // present, and nothing here would report it if a new row did.
    for (const CommandRole& row : rows)
        map.insert(row.command, row.roles);
    // The map holds its own copies of the numbers and keeps no reference to the array, so
    // returning it by value leaves nothing tied to the parameter or to this call. Qt containers
    // share their data implicitly, so even an actual copy would not duplicate the nodes. The
    // callers below store the result in const objects, which fixes the content once initialisation
    // is over; a change of roles means editing the arrays and rebuilding.
    return map;
}

} // namespace

// Definition order is initialisation order: the command tables first, TableNameRoleTable last.
const QMap<int, unsigned char> ServerCommandRoleTable = roleMap(serverCommandRoles);
// Being absent here differs from having a mask of zero. Command 36 has no row, so the role mask
// does not decide it, yet value(36) would return 0, which looks like a mask that admits no role.
// Ask with contains or constFind before reading the mask. A row here can also coexist with an open
// row in APICompatibleTable: command 100 maps to 24 here, while its privilege mask there is 255.
// Reading the privilege table alone would thus miss the limit to Supervisor and SuperUser. The
// source array has to stay defined above this line.
const QMap<int, unsigned char> CommandRoleTable = roleMap(commandRoles);

// The storage side: pools, storages, tape libraries, the media-server log and the global
// configuration (the header's service-mode switch).
const QVector<TablePrivilege> MaintainerTableGroup = {
    {QStringLiteral("global_configuration"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("pool_list"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("dynamic_pool_groups"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("dynamic_pool_groups_records"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("pool_substitution"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("storage_local_catalogs"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("media_servers_log"), 115, QStringLiteral("_record_id_seq")},
    {QStringLiteral("storage_block_devices"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("pool_block_device_extention"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("pool_file_system_extention"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("pool_cloud_extention"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("pool_tape_library_ltfs_extention"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("pool_tape_library_native_extention"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("s3_clouds"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("tape_cartriges"), 127, QStringLiteral("_tc_id_seq")},
    {QStringLiteral("tape_libraries"), 127, QStringLiteral("_lib_id_seq")},
    {QStringLiteral("medium_changers"), 127, QStringLiteral("_changer_id_seq")},
    {QStringLiteral("library_tape_drives"), 127, QStringLiteral("_lt_id_seq")},
    {QStringLiteral("library_slots"), 127, QStringLiteral("_sl_id_seq")},
    {QStringLiteral("tl_task_queue"), 127, QStringLiteral("_id_seq")},
};

// The client side: clients, rules, policies, tasks, the repository, replication, recovery plans
// and the common-module extension tables.
const QVector<TablePrivilege> AdministratorTableGroup = {
    {QStringLiteral("clients"), 117, QStringLiteral("_client_id_seq")},
    {QStringLiteral("clients_log"), 115, QStringLiteral("_record_id_seq")},
    {QStringLiteral("disaster_recovery_plan_clients_autocheck_settings"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("client_bandwidth"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("global_schedule"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("global_schedule_log"), 127, QStringLiteral("_record_id_seq")},
    {QStringLiteral("granular_restore_list"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("task_queue"), 127, QStringLiteral("_task_id_seq")},
    {QStringLiteral("task_log"), 127, QStringLiteral("_record_id_seq")},
    {QStringLiteral("global_schedule_replication"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("rule_bandwidth"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("repository"), 127, QStringLiteral("_record_id_seq")},
    {QStringLiteral("repository_log"), 127, QStringLiteral("_record_id_seq")},
    {QStringLiteral("remote_replication"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("backup_strategies"), 117, QStringLiteral("_strategy_id_seq")},
    {QStringLiteral("strategy_rules"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("backup_strategies_replication"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("disaster_recovery_plan"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("common_modules_rule_extentions"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("common_modules_strategy_extentions"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("common_modules_task_extentions"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("common_modules_remote_replication_extentions"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("common_modules_restore_task_extentions"), 127, QStringLiteral("_id_seq")},
    {QStringLiteral("global_schedule_multiple_extensions"), 127, QStringLiteral("_id_seq")},
};

// One row per catalogue command 0..Count; 255 with "no_restrictions" marks an open command.
const QMap<int, CommandPrivileges> APICompatibleTable = {
    {0, {3, {QStringLiteral("task_queue")}}},        // RemoveArchiveByRecordId
    {1, {3, {QStringLiteral("task_queue")}}},        // RemoveArchivesByGlobalRuleId
    {2, {7, {QStringLiteral("task_queue")}}},        // RemoveArchivesByPolicyId
    {3, {7, {QStringLiteral("task_queue")}}},        // RemoveArchivesByClientId
    {4, {255, {QStringLiteral("no_restrictions")}}}, // CheckArchivesBeforeRemoving
    {5, {255, {QStringLiteral("no_restrictions")}}}, // BuildArchiveDependencyChain
    {6, {3, {QStringLiteral("task_queue"), QStringLiteral("granular_restore_list")}}}, // RestoreBackup
    {7, {255, {QStringLiteral("no_restrictions")}}},                                   // BuildRestoreChain
    {8, {255, {QStringLiteral("no_restrictions")}}},                       // GetAvailableDestinationPools
    {9, {255, {QStringLiteral("no_restrictions")}}},                       // GetAvailableMetaDataPools
    {10, {255, {QStringLiteral("no_restrictions")}}},                      // ResourceTypeHasCustomRestore
    {11, {3, {QStringLiteral("task_queue"), QStringLiteral("task_log")}}}, // VerifyBackup
    {12, {3, {QStringLiteral("task_queue"), QStringLiteral("task_log")}}}, // CopyBackup
    {13, {255, {QStringLiteral("no_restrictions")}}},                      // GetBackedUpResourceTypes
    {14, {255, {QStringLiteral("no_restrictions")}}},                      // GetDetailsParams
    {15, {255, {QStringLiteral("no_restrictions")}}},                      // GetRecordProperties
    {16, {255, {QStringLiteral("no_restrictions")}}},                      // GetRecordRepositoryProperties
    {17, {255, {QStringLiteral("no_restrictions")}}},                      // GetModuleParams
    {18, {255, {QStringLiteral("no_restrictions")}}},                      // GetModuleParamsDefaultValue
    {19, {255, {QStringLiteral("no_restrictions")}}},                      // GetModuleParamType
    {20, {255, {QStringLiteral("no_restrictions")}}},                      // GetModuleBackupTypes
    {21, {255, {QStringLiteral("no_restrictions")}}},                      // GetIsBrowsable
    {22, {255, {QStringLiteral("no_restrictions")}}},                      // GetModuleNameById
    {23, {255, {QStringLiteral("no_restrictions")}}},                      // GetModuleIdByName
    {24, {255, {QStringLiteral("no_restrictions")}}},                      // GetSystemModuleName
    {25, {255, {QStringLiteral("no_restrictions")}}},                      // GetBackupTypeById
    {26, {255, {QStringLiteral("no_restrictions")}}},                      // GetIdByBackupType
    {27, {255, {QStringLiteral("no_restrictions")}}},                      // GetModuleDefaultPath
    {28, {255, {QStringLiteral("no_restrictions")}}},                      // GetAvailableModules
    {29, {255, {QStringLiteral("no_restrictions")}}},                      // GetAvailableModulesMap
    {30, {255, {QStringLiteral("no_restrictions")}}},                      // CheckBrokenModules
    {31, {255, {QStringLiteral("no_restrictions")}}},                      // GetAllBackupTypes
    {32, {255, {QStringLiteral("no_restrictions")}}},                      // GetAvailableModulesByClientId
    {33, {255, {QStringLiteral("no_restrictions")}}},                      // GetAlgorithmNameById
    {34, {255, {QStringLiteral("no_restrictions")}}},                      // GetAlgorithmList
    {35, {255, {QStringLiteral("no_restrictions")}}},                      // GetRolesList
    {36, {3, {QStringLiteral("users")}}},                                  // AddUser
    {37, {255, {QStringLiteral("no_restrictions")}}},                      // GetUser
    {38, {5, {QStringLiteral("users")}}},                                  // UpdateUser
    {39, {9, {QStringLiteral("users")}}},                                  // DeleteUser
    {40, {255, {QStringLiteral("no_restrictions")}}},                      // ChangeUserPassword
    {41, {255, {QStringLiteral("no_restrictions")}}},                      // IsValidUsername
    {42, {3, {QStringLiteral("user_groups")}}},                            // AddUsersGroups
    {43, {255, {QStringLiteral("no_restrictions")}}},                      // GetUsersGroups
    {44, {5, {QStringLiteral("user_groups")}}},                            // UpdateUsersGroups
    {45, {9, {QStringLiteral("user_groups")}}},                            // DeleteUsersGroups
    {46, {3, {QStringLiteral("clients"), QStringLiteral("clients_log")}}}, // AddClient
    {47, {255, {QStringLiteral("no_restrictions")}}},                      // GetClientSettings
    {48, {5, {QStringLiteral("clients")}}},                                // UpdateClientSettings
    {49,
     {11,
      {QStringLiteral("clients"), QStringLiteral("clients_log"),
       QStringLiteral("unauthorised_clients")}}},                           // AuthoriseClient
    {50, {5, {QStringLiteral("clients")}}},                                 // ResetClientPassword
    {51, {11, {QStringLiteral("clients"), QStringLiteral("clients_log")}}}, // DeleteClient
    {52,
     {11,
      {QStringLiteral("clients_log"), QStringLiteral("unauthorised_clients")}}}, // DeleteUnauthorisedClient
    {53, {255, {QStringLiteral("no_restrictions")}}},                            // IsWinClient
    {54, {3, {QStringLiteral("client_groups")}}},                                // AddClientGroups
    {55, {255, {QStringLiteral("no_restrictions")}}},                            // GetClientGroups
    {56, {5, {QStringLiteral("client_groups")}}},                                // UpdateClientGroups
    {57, {9, {QStringLiteral("client_groups")}}},                                // DeleteClientGroups
    {58, {3, {QStringLiteral("media_servers"), QStringLiteral("media_servers_log")}}}, // AddMediaServer
    {59,
     {11,
      {QStringLiteral("media_servers"), QStringLiteral("media_servers_log"),
       QStringLiteral("unauthorised_clients")}}},     // AuthoriseMediaServer
    {60, {255, {QStringLiteral("no_restrictions")}}}, // GetMediaServer
    {61, {5, {QStringLiteral("media_servers")}}},     // UpdateMediaServer
    {62, {11, {QStringLiteral("media_servers"), QStringLiteral("media_servers_log")}}}, // DeleteMediaServer
    {63,
     {11,
      {QStringLiteral("media_servers_log"),
       QStringLiteral("unauthorised_clients")}}},           // DeleteUnauthorisedMediaServer
    {64, {3, {QStringLiteral("supervisors")}}},             // AddToSupervisors
    {65, {9, {QStringLiteral("supervisors")}}},             // DeleteFromSupervisors
    {66, {3, {QStringLiteral("maintainers")}}},             // AddToMaintainers
    {67, {9, {QStringLiteral("maintainers")}}},             // DeleteFromMaintainers
    {68, {255, {QStringLiteral("no_restrictions")}}},       // CheckMaintainer
    {69, {3, {QStringLiteral("administrators")}}},          // AddToAdministrators
    {70, {9, {QStringLiteral("administrators")}}},          // DeleteFromAdministrators
    {71, {255, {QStringLiteral("no_restrictions")}}},       // CheckAdministrator
    {72, {3, {QStringLiteral("auditors")}}},                // AddToAuditors
    {73, {9, {QStringLiteral("auditors")}}},                // DeleteFromAuditors
    {74, {3, {QStringLiteral("strategy_administrators")}}}, // AddPolicyAdministrator
    {75, {9, {QStringLiteral("strategy_administrators")}}}, // DeletePolicyAdministrator
    {76, {255, {QStringLiteral("no_restrictions")}}},       // GetAvailableAdministratorsList
    {77, {255, {QStringLiteral("no_restrictions")}}},       // GetMonthsList
    {78, {255, {QStringLiteral("no_restrictions")}}},       // GetDaysOfWeekList
    {79, {255, {QStringLiteral("no_restrictions")}}},       // GetPeriodList
    {80, {3, {QStringLiteral("global_schedule"), QStringLiteral("global_schedule_log")}}}, // AddRule
    {81, {255, {QStringLiteral("no_restrictions")}}},                                      // GetRule
    {82, {5, {QStringLiteral("global_schedule")}}},                                        // UpdateRule
    {83,
     {11,
      {QStringLiteral("global_schedule"), QStringLiteral("global_schedule_log"), QStringLiteral("task_queue"),
       QStringLiteral("task_log")}}},                 // RemoveRule
    {84, {255, {QStringLiteral("no_restrictions")}}}, // GetClientRuleToAdd
    {85,
     {11,
      {QStringLiteral("global_schedule"), QStringLiteral("global_schedule_log"),
       QStringLiteral("new_rule_requests")}}}, // RuleAddingClientRequest
    {86,
     {11,
      {QStringLiteral("global_schedule"), QStringLiteral("global_schedule_log"),
       QStringLiteral("delete_rule_requests")}}}, // RuleRemovingClientRequest
    {87, {3, {QStringLiteral("global_schedule"), QStringLiteral("global_schedule_log")}}}, // AddGroupRule
    {88, {5, {QStringLiteral("global_schedule")}}},                                        // UpdateGroupRule
    {89,
     {11,
      {QStringLiteral("global_schedule"), QStringLiteral("global_schedule_log"), QStringLiteral("task_queue"),
       QStringLiteral("task_log")}}}, // DeleteGroupRule
    {90,
     {11, {QStringLiteral("global_schedule"), QStringLiteral("global_schedule_log")}}}, // ExecuteGroupRule
    {91, {3, {QStringLiteral("backup_strategies")}}},                                   // AddPolicy
    {92, {5, {QStringLiteral("backup_strategies")}}},                                   // UpdatePolicy
    {93, {255, {QStringLiteral("no_restrictions")}}},                                   // GetPolicy
    {94,
     {11,
      {QStringLiteral("backup_strategies"), QStringLiteral("task_queue"),
       QStringLiteral("task_log")}}},                 // RemovePolicy
    {95, {3, {QStringLiteral("strategy_rules")}}},    // AddPolicyRule
    {96, {255, {QStringLiteral("no_restrictions")}}}, // GetPolicyRule
    {97, {5, {QStringLiteral("strategy_rules")}}},    // UpdatePolicyRule
    {98,
     {11,
      {QStringLiteral("strategy_rules"), QStringLiteral("task_queue"),
       QStringLiteral("task_log")}}},                       // RemovePolicyRule
    {99, {255, {QStringLiteral("no_restrictions")}}},       // MakePreparedResourcesTable
    {100, {255, {QStringLiteral("no_restrictions")}}},      // FillPreparedResourcesTable
    {101, {255, {QStringLiteral("no_restrictions")}}},      // AutoFillPreparedResourcesTable
    {102, {255, {QStringLiteral("no_restrictions")}}},      // DeletePreparedResources
    {103, {255, {QStringLiteral("no_restrictions")}}},      // AddPreparedResourcesToStrategy
    {104, {255, {QStringLiteral("no_restrictions")}}},      // MultiUpdatePolicyRule
    {105, {255, {QStringLiteral("no_restrictions")}}},      // UpdatePreparedTableColumn
    {106, {255, {QStringLiteral("no_restrictions")}}},      // GetGCParamsNames
    {107, {255, {QStringLiteral("no_restrictions")}}},      // GetGlobalConf
    {108, {5, {QStringLiteral("global_configuration")}}},   // UpdateGlobalConf
    {109, {3, {QStringLiteral("remote_replication")}}},     // AddRemoteReplics
    {110, {255, {QStringLiteral("no_restrictions")}}},      // GetRemoteReplics
    {111, {5, {QStringLiteral("remote_replication")}}},     // UpdateRemoteReplics
    {112, {9, {QStringLiteral("remote_replication")}}},     // RemoveRemoteReplics
    {113, {3, {QStringLiteral("disaster_recovery_plan")}}}, // AddDisaterRecoveryPlan
    {114, {255, {QStringLiteral("no_restrictions")}}},      // GetDisaterRecoveryPlan
    {115, {5, {QStringLiteral("disaster_recovery_plan")}}}, // UpdateDisaterRecoveryPlan
    {116, {9, {QStringLiteral("disaster_recovery_plan")}}}, // RemoveDisaterRecoveryPlan
    {117, {3, {QStringLiteral("disaster_recovery_plan_clients_autocheck_settings")}}}, // AddCheckDisRecPlan
    {118, {255, {QStringLiteral("no_restrictions")}}}, // GetCheckDisaterRecPlan
    {119,
     {5, {QStringLiteral("disaster_recovery_plan_clients_autocheck_settings")}}}, // UpdateCheckDisRecPlan
    {120,
     {9, {QStringLiteral("disaster_recovery_plan_clients_autocheck_settings")}}}, // RemoveCheckDisRecPlan
    {121, {3, {QStringLiteral("pool_list")}}},                                    // AddPool
    {122, {255, {QStringLiteral("no_restrictions")}}},                            // GetPool
    {123, {5, {QStringLiteral("pool_list")}}},                                    // UpdatePool
    {124, {9, {QStringLiteral("pool_list")}}},                                    // RemovePool
    {125, {255, {QStringLiteral("no_restrictions")}}},                            // GetSizeUnitsList
    {126, {3, {QStringLiteral("dynamic_pool_groups")}}},                          // AddDynamicPoolGroup
    {127, {255, {QStringLiteral("no_restrictions")}}},                            // GetDynamicPoolGroup
    {128, {5, {QStringLiteral("dynamic_pool_groups")}}},                          // UpdateDynamicPoolGroup
    {129, {9, {QStringLiteral("dynamic_pool_groups")}}},                          // DeleteDynamicPoolGroup
    {130, {3, {QStringLiteral("dynamic_pool_groups_records")}}},                  // AddPoolInDynamicGroup
    {131, {255, {QStringLiteral("no_restrictions")}}},                            // GetPoolInDynamicGroup
    {132, {5, {QStringLiteral("dynamic_pool_groups_records")}}},                  // UpdatePoolInDynamicGroup
    {133, {9, {QStringLiteral("dynamic_pool_groups_records")}}},                  // DeletePoolInDynamicGroup
    {134,
     {3, {QStringLiteral("storage_local_catalogs"), QStringLiteral("media_servers_log")}}}, // AddLCStorage
    {135, {255, {QStringLiteral("no_restrictions")}}},                                      // GetLCStorage
    {136, {5, {QStringLiteral("storage_local_catalogs")}}},                                 // UpdateLCStorage
    {137, {9, {QStringLiteral("storage_local_catalogs")}}},                                 // DeleteLCStorage
    {138, {255, {QStringLiteral("no_restrictions")}}},     // GetBlockDeviceStorage
    {139, {5, {QStringLiteral("storage_block_devices")}}}, // UpdateBlockDeviceStorage
    {140, {255, {QStringLiteral("no_restrictions")}}},     // GetBlockSizesList
    {141, {3, {QStringLiteral("s3_clouds")}}},             // AddCloudStorage
    {142, {5, {QStringLiteral("s3_clouds")}}},             // UpdateCloudStorage
    {143, {255, {QStringLiteral("no_restrictions")}}},     // GetCloudStorage
    {144, {9, {QStringLiteral("s3_clouds")}}},             // RemoveCloudStorage
    {145,
     {3,
      {QStringLiteral("tape_libraries"), QStringLiteral("medium_changers"),
       QStringLiteral("library_tape_drives"), QStringLiteral("tape_cartriges"),
       QStringLiteral("library_slots")}}},                                               // AddTapeLibrary
    {146, {255, {QStringLiteral("no_restrictions")}}},                                   // GetTapeLibrary
    {147, {255, {QStringLiteral("no_restrictions")}}},                                   // GetRobot
    {148, {5, {QStringLiteral("medium_changers")}}},                                     // UpdateRobot
    {149, {3, {QStringLiteral("library_tape_drives")}}},                                 // AddTapeDrive
    {150, {255, {QStringLiteral("no_restrictions")}}},                                   // GetTapeDrive
    {151, {5, {QStringLiteral("library_tape_drives")}}},                                 // UpdateTapeDrive
    {152, {9, {QStringLiteral("library_tape_drives")}}},                                 // DeleteTapeDrive
    {153, {255, {QStringLiteral("no_restrictions")}}},                                   // GetSlot
    {154, {3, {QStringLiteral("tape_cartriges"), QStringLiteral("media_servers_log")}}}, // AddCartrige
    {155, {5, {QStringLiteral("tape_cartriges")}}},                                      // UpdateCartrige
    {156, {255, {QStringLiteral("no_restrictions")}}},                                   // GetCartrige
    {157, {9, {QStringLiteral("tape_cartriges")}}},                                      // DeleteCartrige
    {158, {3, {QStringLiteral("client_defined_storages")}}},                   // AddClientDefinedStorage
    {159, {255, {QStringLiteral("no_restrictions")}}},                         // GetClientDefinedStorage
    {160, {5, {QStringLiteral("client_defined_storages")}}},                   // UpdateClientDefinedStorage
    {161, {9, {QStringLiteral("client_defined_storages")}}},                   // RemoveClientDefinedStorage
    {162, {3, {QStringLiteral("client_bandwidth")}}},                          // AddClientBandwidth
    {163, {255, {QStringLiteral("no_restrictions")}}},                         // GetClientBandwidth
    {164, {5, {QStringLiteral("client_bandwidth")}}},                          // UpdateClientBandwidth
    {165, {9, {QStringLiteral("client_bandwidth")}}},                          // DeleteClientBandwidth
    {166, {3, {QStringLiteral("rule_bandwidth")}}},                            // AddRuleBandwidth
    {167, {255, {QStringLiteral("no_restrictions")}}},                         // GetRuleBandwidth
    {168, {5, {QStringLiteral("rule_bandwidth")}}},                            // UpdateRuleBandwidth
    {169, {9, {QStringLiteral("rule_bandwidth")}}},                            // DeleteRuleBandwidth
    {170, {11, {QStringLiteral("task_queue")}}},                               // DeleteTaskByStatus
    {171, {11, {QStringLiteral("task_queue")}}},                               // RestartTask
    {172, {11, {QStringLiteral("task_queue")}}},                               // DeleteChosenTasks
    {173, {3, {QStringLiteral("reports"), QStringLiteral("report_objects")}}}, // AddReport
    {174, {255, {QStringLiteral("no_restrictions")}}},                         // GetReport
    {175, {5, {QStringLiteral("reports"), QStringLiteral("report_objects")}}}, // UpdateReport
    {176, {9, {QStringLiteral("reports"), QStringLiteral("report_objects")}}}, // DeleteReport
    {177, {3, {QStringLiteral("routine_maintenance_plan")}}},                  // AddRoutMaintPlan
    {178, {255, {QStringLiteral("no_restrictions")}}},                         // GetRoutMaintPlan
    {179, {5, {QStringLiteral("routine_maintenance_plan")}}},                  // UpdateRoutMaintPlan
    {180, {9, {QStringLiteral("routine_maintenance_plan")}}},                  // DeleteRoutMaintPlan
    {181, {3, {QStringLiteral("routine_maintenance_plan_clients")}}},          // AddClientToRoutMaintPlan
    {182, {3, {QStringLiteral("routine_maintenance_plan_clients")}}},          // AddClientsToRoutMaintPlan
    {183, {9, {QStringLiteral("routine_maintenance_plan_clients")}}},       // DeleteClientFromRoutMaintPlan
    {184, {9, {QStringLiteral("routine_maintenance_plan_clients")}}},       // DeleteClientsFromRoutMaintPlan
    {185, {3, {QStringLiteral("routine_maintenance_plan_client_groups")}}}, // AddClientGroupsToRoutMaintPlan
    {186,
     {9, {QStringLiteral("routine_maintenance_plan_client_groups")}}},  // DeleteClientGroupsFromRoutMaintPlan
    {187, {3, {QStringLiteral("routine_maintenance_resource_types")}}}, // AddResourceTypesToRoutMaintPlan
    {188,
     {9, {QStringLiteral("routine_maintenance_resource_types")}}}, // DeleteResourceTypesFromRoutMaintPlan
    {189, {1, {QStringLiteral("domain_types")}}},                  // GetDomainControllers
    {190, {1, {QStringLiteral("ldap_configuration")}}},            // GetLDAPConfiguration
    {191, {255, {QStringLiteral("no_restrictions")}}},             // ConnectMsAdServer
    {192, {3, {QStringLiteral("ldap_groups_mapping")}}},           // AddMsAdGroupAssociation
    {193, {9, {QStringLiteral("ldap_groups_mapping")}}},           // DeleteMsAdGroupAssociation
    {194, {255, {QStringLiteral("no_restrictions")}}},             // CheckMsAdGroupsUnique
    {195, {255, {QStringLiteral("no_restrictions")}}},             // GetUnmappedRolesList
    {196, {255, {QStringLiteral("no_restrictions")}}},             // GetUnmappedLdapGroupsList
    {197, {11, {QStringLiteral("ldap_groups")}}},                  // UpdateLdapGroupList
    {198, {9, {QStringLiteral("kestrova_audit.logged_actions")}}}, // DeleteAuditLogRecordsById
    {199,
     {9,
      {QStringLiteral("clients_log"), QStringLiteral("media_servers_log"),
       QStringLiteral("global_schedule_log"), QStringLiteral("task_log"), QStringLiteral("repository_log"),
       QStringLiteral("ksm_auth_log"),
       QStringLiteral("kestrova_audit.logged_actions")}}}, // DeleteLogsOlderThan
    {200, {255, {QStringLiteral("no_restrictions")}}},     // GetLogLevelsList
    {201, {255, {QStringLiteral("no_restrictions")}}},     // GetAvailableMSForLogSettings
    {202, {255, {QStringLiteral("no_restrictions")}}},     // GetAvailableClientsForLogSettings
    {203,
     {3,
      {QStringLiteral("media_servers_logging_configuration"), QStringLiteral("clients_logging_configuration"),
       QStringLiteral("media_servers_logging_changes"),
       QStringLiteral("clients_logging_changes")}}},   // AddLogSettings
    {204, {255, {QStringLiteral("no_restrictions")}}}, // GetLogSettings
    {205,
     {7,
      {QStringLiteral("media_servers_global_logging_configuration"),
       QStringLiteral("client_global_logging_configuration"),
       QStringLiteral("media_servers_logging_configuration"), QStringLiteral("clients_logging_configuration"),
       QStringLiteral("media_servers_logging_changes"),
       QStringLiteral("clients_logging_changes")}}}, // UpdateLogSettings
    {206,
     {11,
      {QStringLiteral("media_servers_logging_configuration"), QStringLiteral("clients_logging_configuration"),
       QStringLiteral("media_servers_logging_changes"),
       QStringLiteral("clients_logging_changes")}}},           // DeleteLogSettings
    {207, {3, {QStringLiteral("export_import_system_list")}}}, // AddEISystem
    {208, {5, {QStringLiteral("export_import_system_list")}}}, // UpdateEISystem
    {209, {9, {QStringLiteral("export_import_system_list")}}}, // RemoveEISystem
    {210, {255, {QStringLiteral("no_restrictions")}}},         // GetEISystem
    {211, {3, {QStringLiteral("export_rules")}}},              // AddExportRule
    {212, {5, {QStringLiteral("export_rules")}}},              // UpdateExportRule
    {213, {9, {QStringLiteral("export_rules")}}},              // RemoveExportRule
    {214, {255, {QStringLiteral("no_restrictions")}}},         // GetExportRule
    {215, {255, {QStringLiteral("no_restrictions")}}},         // GetExportFQDNNameList
    {216, {255, {QStringLiteral("no_restrictions")}}},         // GetExportSourceNameList
    {217, {3, {QStringLiteral("import_rules")}}},              // AddImportRule
    {218, {5, {QStringLiteral("import_rules")}}},              // UpdateImportRule
    {219, {9, {QStringLiteral("import_rules")}}},              // RemoveImportRule
    {220, {255, {QStringLiteral("no_restrictions")}}},         // GetImportRule
    {221, {255, {QStringLiteral("no_restrictions")}}},         // GetNamesForImport
    {222, {255, {QStringLiteral("no_restrictions")}}},         // GetImportFQDNNameList
    {223, {3, {QStringLiteral("export_import_task_queue")}}},  // CreateExportTask
    {224, {9, {QStringLiteral("export_import_task_queue")}}},  // DeleteEITasksByStatus
    {225, {9, {QStringLiteral("export_import_task_queue")}}},  // DeleteSelectedEITasks
    {226, {255, {QStringLiteral("no_restrictions")}}},         // GetExportRulesForAnyBackup
    {227, {255, {QStringLiteral("no_restrictions")}}},         // GetKsfdParameters
    {228, {255, {QStringLiteral("no_restrictions")}}},         // GetKsfdParametersDefaultValues
    {229, {255, {QStringLiteral("no_restrictions")}}},         // GetKsfdParametersTypes
    {230, {255, {QStringLiteral("no_restrictions")}}},         // GetKsfdTargetName
    {231,
     {3,
      {QStringLiteral("global_schedule_replication"),
       QStringLiteral("backup_strategies_replication")}}}, // AddPoolOperation
    {232, {255, {QStringLiteral("no_restrictions")}}},     // GetPoolOperation
    {233,
     {5,
      {QStringLiteral("global_schedule_replication"),
       QStringLiteral("backup_strategies_replication")}}}, // UpdatePoolOperation
    {234,
     {9,
      {QStringLiteral("global_schedule_replication"),
       QStringLiteral("backup_strategies_replication")}}},               // DeletePoolOperation
    {235, {3, {QStringLiteral("secret_storages")}}},                     // AddSecretStrorage
    {236, {255, {QStringLiteral("no_restrictions")}}},                   // GetSecretStrorage
    {237, {5, {QStringLiteral("secret_storages")}}},                     // UpdateSecretStrorage
    {238, {9, {QStringLiteral("secret_storages")}}},                     // DeleteSecretStrorage
    {239, {3, {QStringLiteral("secret_methods")}}},                      // AddSecretMethod
    {240, {255, {QStringLiteral("no_restrictions")}}},                   // GetSecretMethod
    {241, {5, {QStringLiteral("secret_methods")}}},                      // UpdateSecretMethod
    {242, {9, {QStringLiteral("secret_methods")}}},                      // DeleteSecretMethod
    {243, {3, {QStringLiteral("secret_methods_user_access_list")}}},     // AddUserMethodLink
    {244, {9, {QStringLiteral("secret_methods_user_access_list")}}},     // DeleteUserMethodLink
    {245, {3, {QStringLiteral("global_schedule_multiple_extensions")}}}, // AddRuleExtraSchedule
    {246, {5, {QStringLiteral("global_schedule_multiple_extensions")}}}, // UpdateRuleExtraSchedule
    {247, {9, {QStringLiteral("global_schedule_multiple_extensions")}}}, // DeleteRuleExtraSchedule
    {248, {255, {QStringLiteral("no_restrictions")}}},                   // GetRuleExtraSchedule
    {249, {3, {QStringLiteral("backup_strategies_multiple_schedule")}}}, // AddPolicyExtraSchedule
    {250, {5, {QStringLiteral("backup_strategies_multiple_schedule")}}}, // UpdatePolicyExtraSchedule
    {251, {9, {QStringLiteral("backup_strategies_multiple_schedule")}}}, // DeletePolicyExtraSchedule
    {252, {255, {QStringLiteral("no_restrictions")}}},                   // GetPolicyExtraSchedule
    {253, {15, {QStringLiteral("no_table")}}},                           // Count
};

// Tables without a row are visible to every logged-in session.
const QMap<QString, unsigned char> TableNameRoleTable = {
    {QStringLiteral("user_groups"), 48},
    {QStringLiteral("users"), 48},
    {QStringLiteral("client_groups"), 63},
    {QStringLiteral("clients"), 63},
    {QStringLiteral("unauthorised_clients"), 63},
    {QStringLiteral("supervisors"), 48},
    {QStringLiteral("maintainers"), 56},
    {QStringLiteral("administrators"), 56},
    {QStringLiteral("auditors"), 48},
    {QStringLiteral("media_servers"), 63},
    {QStringLiteral("unauthorised_media_servers"), 63},
    {QStringLiteral("reports"), 63},
    {QStringLiteral("new_rule_requests"), 63},
    {QStringLiteral("global_configuration"), 26},
    {QStringLiteral("global_schedule_replication"), 28},
    {QStringLiteral("backup_strategies_replication"), 28},
    {QStringLiteral("s3_cloud_task_queue"), 24},
    {QStringLiteral("task_queue"), 28},
    {QStringLiteral("storage_block_devices"), 26},
    {QStringLiteral("pool_substitution"), 26},
    {QStringLiteral("tl_task_queue"), 26},
    {QStringLiteral("remote_replication"), 24},
    {QStringLiteral("routine_maintenance_plan"), 24},
    {QStringLiteral("disaster_recovery_plan"), 28},
    {QStringLiteral("kestrova_audit.logged_actions"), 16},
    {QStringLiteral("export_import_system_list"), 56},
    {QStringLiteral("export_rules"), 56},
    {QStringLiteral("import_rules"), 56},
    {QStringLiteral("export_import_task_queue"), 56},
    {QStringLiteral("media_servers_logging_configuration"), 56},
    {QStringLiteral("clients_logging_configuration"), 56},
    {QStringLiteral("secret_storages"), 16},
    {QStringLiteral("secret_methods"), 16},
    {QStringLiteral("secret_methods_user_access_list"), 16},
};

// Returns the table names listed for a command, in the order of its row: 49 gives clients,
// clients_log and unauthorised_clients. Two kinds of row hold a marker in place of a real table,
// so check for these before using a name in a query: an open command such as 4 gives the single
// entry no_restrictions, and 253 gives no_table. No row has an empty list, so an empty result
// means that the number is unknown, as with -1 or 278. It does not mean that the command is open.
QStringList commandTables(int command)
{
    // Searches without inserting, so an unknown number leaves the table as it was and can be told
    // apart from a known one. The iterator points into the constant table itself, so the row is
    // not copied at this step. The table is filled during static initialisation, so call this once
    // that is done: the initialisers of static objects in another source file may run earlier, and
    // the order between files is not fixed by the language.
    const auto it = APICompatibleTable.constFind(command);
    // The end test has to come before the access through the iterator, since the end iterator
    // refers to no row and reading through it is undefined. The list is handed back by value, so a
    // caller can append to it or filter it without altering the table that later calls read. For
    // command 6 the result holds task_queue and granular_restore_list; for 254, one past the last
    // key, it is the empty list built here.
    return it == APICompatibleTable.constEnd() ? QStringList() : it->tables;
}

// Returns one mask that applies to the whole row, not one per table: command 83 has the mask 11,
// which is 8 + 2 + 1, for all four of its tables. Use it together with commandTables for the same
// number to get both halves of the row. This is a privilege mask and must not be tested against
// role bits. For command 45 it is 9, while CommandRoleTable holds 16 for the same command; taking
// 9 for a role mask would wrongly match Supervisor through the bit 8.
unsigned char commandPrivileges(int command)
{
    // Looks in the same table with the same key as commandTables, so for a given number both
    // functions find a row or both miss. Keep them on one table: if one of them searched
    // elsewhere, a caller could pair the mask of one row with the tables of another. A caller that
    // needs both values pays for two searches, each logarithmic in the number of rows. As there,
    // nothing is inserted when the number is unknown.
    const auto it = APICompatibleTable.constFind(command);
    // An unknown command yields 0, which has no bit set, whereas an open command yields 255, which
    // has every bit set. The two must not be confused: 0 does not mean that no privilege is
    // needed. Since no row stores 0, the value also tells the caller reliably that the row is
    // absent; the lowest stored mask is 1, for commands 189 and 190. For example, command 4 gives
    // 255, command 48 gives 5 and command 278 gives 0.
    return it == APICompatibleTable.constEnd() ? 0 : it->privileges;
}

// Returns a pointer to the matching row inside the caller's group, not a copy, so nothing has to
// be freed. The pointer is good only while that vector lives unchanged: passing a temporary vector
// would leave it dangling once the statement ends. MaintainerTableGroup and
// AdministratorTableGroup are constant namespace-scope objects, so pointers into them last until
// static objects are destroyed at exit. The two groups share no table name, so a caller that does
// not know the group can try one and then the other, and the order does not affect the result.
const TablePrivilege* findTablePrivilege(const QVector<TablePrivilege>& group, const QString& table)
{
    // The loop variable has to be a reference. With a copy, the address returned below would be
    // that of a local object that is gone when the function returns. The scan goes from the front
    // and stops at the first match, so a second row with the same name would be ignored, unlike in
    // roleMap, where the last one wins. Names are compared exactly and with case: clients matches
    // the first row of AdministratorTableGroup, while Clients matches none. The cost grows with
    // the length of the group, about twenty rows in either of those defined here.
    for (const TablePrivilege& entry : group)
        if (entry.tableName == table)
            return &entry;
    // Reached when no row matches, which includes an empty group and an empty table name for the
    // groups defined here. Callers have to test for null before reading the row, because a miss is
    // an ordinary result: users is in neither group, although commands 36, 38 and 39 list it in
    // APICompatibleTable. Likewise pool_list is found in MaintainerTableGroup but gives null when
    // searched for in AdministratorTableGroup, so null speaks for the group that was passed and
    // not for the table in general.
    return nullptr;
}

} // namespace KSGUI
