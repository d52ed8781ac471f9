import QtQuick 2.15

// The one place that names page documents: pages open each other through these URLs.
Item {
    // The URL of a page the shell names by its path under qml/ ("TasksPage/TasksPage.qml"),
    // and the name of a page's URL.
    function url(name) { return "qrc:/qml/" + name }
    function nameOf(url) { return String(url).replace("qrc:/qml/", "") }

    // AdminingPage
    readonly property string aboutKestrova: "qrc:/qml/AdminingPage/AboutKestrova.qml"
    readonly property string adminingPage: "qrc:/qml/AdminingPage/AdminingPage.qml"
    readonly property string administrators: "qrc:/qml/AdminingPage/Administrators.qml"
    readonly property string administratorsProperties: "qrc:/qml/AdminingPage/AdministratorsProperties.qml"
    readonly property string auditorProperties: "qrc:/qml/AdminingPage/AuditorProperties.qml"
    readonly property string auditors: "qrc:/qml/AdminingPage/AuditorsTableView.qml"
    readonly property string clientProperties: "qrc:/qml/AdminingPage/ClientProperties.qml"
    readonly property string clientRequestsToAddTableView: "qrc:/qml/AdminingPage/ClientRequestsToAddTableView.qml"
    readonly property string clientRequestsToDeleteTableView: "qrc:/qml/AdminingPage/ClientRequestsToDeleteTableView.qml"
    readonly property string clients: "qrc:/qml/AdminingPage/Clients.qml"
    readonly property string clientsGroup: "qrc:/qml/AdminingPage/ClientsGroup.qml"
    readonly property string clientsGroupProperties: "qrc:/qml/AdminingPage/ClientsGroupProperties.qml"
    readonly property string globalSettings: "qrc:/qml/AdminingPage/GlobalSettings.qml"
    readonly property string maintainers: "qrc:/qml/AdminingPage/Maintainers.qml"
    readonly property string maintainersProperties: "qrc:/qml/AdminingPage/MaintainersProperties.qml"
    readonly property string mediaServerProperties: "qrc:/qml/AdminingPage/MediaServerProperties.qml"
    readonly property string mediaServers: "qrc:/qml/AdminingPage/MediaServers.qml"
    readonly property string supervisors: "qrc:/qml/AdminingPage/Supervisors.qml"
    readonly property string supervisorsProperties: "qrc:/qml/AdminingPage/SupervisorsProperties.qml"
    readonly property string unauthorisedClients: "qrc:/qml/AdminingPage/UnauthorisedClients.qml"
    readonly property string unauthorisedMediaServers: "qrc:/qml/AdminingPage/UnauthorisedMediaServers.qml"
    readonly property string userProperties: "qrc:/qml/AdminingPage/UserProperties.qml"
    readonly property string users: "qrc:/qml/AdminingPage/Users.qml"
    readonly property string usersGroupProperties: "qrc:/qml/AdminingPage/UsersGroupProperties.qml"
    readonly property string usersGroups: "qrc:/qml/AdminingPage/UsersGroups.qml"

    // Dashboard
    readonly property string dashboardPage: "qrc:/qml/Dashboard/DashboardPage.qml"

    // dialogs
    readonly property string urgentBackup: "qrc:/qml/dialogs/UrgentBackup.qml"

    // DisasterRecoveryPlan
    readonly property string disasterRecoveryPlanPage: "qrc:/qml/DisasterRecoveryPlan/DisasterRecoveryPlanPage.qml"
    readonly property string disasterRecoveryPlanProperties: "qrc:/qml/DisasterRecoveryPlan/DisasterRecoveryPlanProperties.qml"

    // DRPSettings
    readonly property string dRPSettingsProperties: "qrc:/qml/DRPSettings/DRPSettingsProperties.qml"

    // ExportImport
    readonly property string createExportTask: "qrc:/qml/ExportImport/CreateExportTask.qml"
    readonly property string eiSystemProperties: "qrc:/qml/ExportImport/EISystemProperties.qml"
    readonly property string eiSystemTableView: "qrc:/qml/ExportImport/EISystemTableView.qml"
    readonly property string eiTaskTableView: "qrc:/qml/ExportImport/EITaskTableView.qml"
    readonly property string exportRuleProperties: "qrc:/qml/ExportImport/ExportRuleProperties.qml"
    readonly property string exportRulesTableView: "qrc:/qml/ExportImport/ExportRulesTableView.qml"
    readonly property string importRuleProperties: "qrc:/qml/ExportImport/ImportRuleProperties.qml"
    readonly property string importRulesTableView: "qrc:/qml/ExportImport/ImportRulesTableView.qml"

    // GroupRulesPage
    readonly property string groupRuleProperties: "qrc:/qml/GroupRulesPage/GroupRuleProperties.qml"
    readonly property string groupRulesPage: "qrc:/qml/GroupRulesPage/GroupRulesPage.qml"
    readonly property string groupRulesTableView: "qrc:/qml/GroupRulesPage/GroupRulesTableView.qml"

    // LogsPage
    readonly property string logsGeneralSettingsProperties: "qrc:/qml/LogsPage/LogsGeneralSettingsProperties.qml"
    readonly property string logsLocalSettingsProperties: "qrc:/qml/LogsPage/LogsLocalSettingsProperties.qml"
    readonly property string logsLocalSettingsTableView: "qrc:/qml/LogsPage/LogsLocalSettingsTableView.qml"
    readonly property string logsPage: "qrc:/qml/LogsPage/LogsPage.qml"
    readonly property string logsPurgeProperties: "qrc:/qml/LogsPage/LogsPurgeProperties.qml"
    readonly property string logsView: "qrc:/qml/LogsPage/LogsView.qml"

    // LogsPage/ReportTargets
    readonly property string reportServerProperties: "qrc:/qml/LogsPage/ReportTargets/ReportServerProperties.qml"
    readonly property string reportServersTableView: "qrc:/qml/LogsPage/ReportTargets/ReportServersTableView.qml"
    readonly property string reportTargetProperties: "qrc:/qml/LogsPage/ReportTargets/ReportTargetProperties.qml"
    readonly property string reportTargetsTableView: "qrc:/qml/LogsPage/ReportTargets/ReportTargetsTableView.qml"

    // Menu
    readonly property string menuStackView: "qrc:/qml/Menu/MenuStackView.qml"

    // modelsView
    readonly property string clientBandwidthTableView: "qrc:/qml/modelsView/ClientBandwidthTableView.qml"
    readonly property string disasterRecoveryPlanTableView: "qrc:/qml/modelsView/DisasterRecoveryPlanTableView.qml"
    readonly property string policyAdministratorsView: "qrc:/qml/modelsView/PolicyAdministratorsView.qml"
    readonly property string policyTableView: "qrc:/qml/modelsView/PolicyTableView.qml"
    readonly property string remoteReplicationTableView: "qrc:/qml/modelsView/RemoteReplicationTableView.qml"
    readonly property string ruleBandwidthTableView: "qrc:/qml/modelsView/RuleBandwidthTableView.qml"
    readonly property string rulesTableView: "qrc:/qml/modelsView/RulesTableView.qml"
    readonly property string strategyRulesTableView: "qrc:/qml/modelsView/StrategyRulesTableView.qml"

    // MsAd
    readonly property string msAdConnectionSettings: "qrc:/qml/MsAd/MsAdConnectionSettings.qml"
    readonly property string msAdGroupAssociationProperties: "qrc:/qml/MsAd/MsAdGroupAssociationProperties.qml"
    readonly property string msAdGroupAssociation: "qrc:/qml/MsAd/MsAdGroupAssociationTableView.qml"

    // ObjectsPage
    readonly property string clientBandwidthProperties: "qrc:/qml/ObjectsPage/ClientBandwidthProperties.qml"
    readonly property string objectPage: "qrc:/qml/ObjectsPage/ObjectPage.qml"
    readonly property string objectProperties: "qrc:/qml/ObjectsPage/ObjectProperties.qml"
    readonly property string objectTables: "qrc:/qml/ObjectsPage/ObjectTables.qml"

    // QueuesPage
    readonly property string cloudTasksQueue: "qrc:/qml/QueuesPage/CloudTasksQueue.qml"
    readonly property string notificationsQueue: "qrc:/qml/QueuesPage/NotificationsQueue.qml"
    readonly property string tLTasksQueue: "qrc:/qml/QueuesPage/TLTasksQueue.qml"

    // RemoteReplication
    readonly property string remoteReplicationPage: "qrc:/qml/RemoteReplication/RemoteReplicationPage.qml"
    readonly property string remoteReplicationProperties: "qrc:/qml/RemoteReplication/RemoteReplicationProperties.qml"

    // ReportsPage
    readonly property string reportObjectsTableView: "qrc:/qml/ReportsPage/ReportObjectsTableView.qml"
    readonly property string reportProperties: "qrc:/qml/ReportsPage/ReportProperties.qml"
    readonly property string reportsTableView: "qrc:/qml/ReportsPage/ReportsTableView.qml"

    // RepositoryPage
    readonly property string repositoryPage: "qrc:/qml/RepositoryPage/RepositoryPage.qml"
    readonly property string repositoryTableView: "qrc:/qml/RepositoryPage/RepositoryTableView.qml"

    // RepositoryPage/GranularVMRestore
    readonly property string granularRestoreVMFiles: "qrc:/qml/RepositoryPage/GranularVMRestore/GranularRestoreVMFiles.qml"
    readonly property string granularRestoreVMResources: "qrc:/qml/RepositoryPage/GranularVMRestore/GranularRestoreVMResources.qml"

    // RepositoryPage/RepositoryCommonRestore
    readonly property string emailSelectionPage: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/EmailSelectionPage.qml"
    readonly property string foldersSelectionPage: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/FoldersSelectionPage.qml"
    readonly property string granularRestoreTableCommon: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/GranularRestoreTableCommon.qml"
    readonly property string messageSelectionPage: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/MessageSelectionPage.qml"
    readonly property string repositoryGranularRestorationTree: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryGranularRestorationTree.qml"
    readonly property string repositoryManagementPage: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml"
    readonly property string repositoryPoolManagement: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryPoolManagement.qml"

    // RepositoryPage/RepositoryRecordDetails
    readonly property string repositoryRecordDetailsTableView: "qrc:/qml/RepositoryPage/RepositoryRecordDetails/RepositoryRecordDetailsTableView.qml"
    readonly property string repositoryRecordProperties: "qrc:/qml/RepositoryPage/RepositoryRecordDetails/RepositoryRecordProperties.qml"

    // RoutMaintPlan
    readonly property string routMaintPlanAllClientGroupsTableView: "qrc:/qml/RoutMaintPlan/RoutMaintPlanAllClientGroupsTableView.qml"
    readonly property string routMaintPlanAllClientsTableView: "qrc:/qml/RoutMaintPlan/RoutMaintPlanAllClientsTableView.qml"
    readonly property string routMaintPlanAllResourceTypesTableView: "qrc:/qml/RoutMaintPlan/RoutMaintPlanAllResourceTypesTableView.qml"
    readonly property string routMaintPlanClientGroupsTableView: "qrc:/qml/RoutMaintPlan/RoutMaintPlanClientGroupsTableView.qml"
    readonly property string routMaintPlanClientsTableView: "qrc:/qml/RoutMaintPlan/RoutMaintPlanClientsTableView.qml"
    readonly property string routMaintPlanProperties: "qrc:/qml/RoutMaintPlan/RoutMaintPlanProperties.qml"
    readonly property string routMaintPlanResourceTypesTableView: "qrc:/qml/RoutMaintPlan/RoutMaintPlanResourceTypesTableView.qml"
    readonly property string routMaintPlanTableView: "qrc:/qml/RoutMaintPlan/RoutMaintPlanTableView.qml"

    // RulesPage
    readonly property string ruleBandwidthProperties: "qrc:/qml/RulesPage/RuleBandwidthProperties.qml"
    readonly property string ruleExtraScheduleProperties: "qrc:/qml/RulesPage/RuleExtraScheduleProperties.qml"
    readonly property string ruleExtraScheduleTableView: "qrc:/qml/RulesPage/RuleExtraScheduleTableView.qml"
    readonly property string ruleProperties: "qrc:/qml/RulesPage/RuleProperties.qml"
    readonly property string rulesPage: "qrc:/qml/RulesPage/RulesPage.qml"

    // Secrets
    readonly property string secretMethodProperties: "qrc:/qml/Secrets/SecretMethodProperties.qml"
    readonly property string secretMethodsTableView: "qrc:/qml/Secrets/SecretMethodsTableView.qml"
    readonly property string secretStorageProperties: "qrc:/qml/Secrets/SecretStorageProperties.qml"
    readonly property string secretStoragesTableView: "qrc:/qml/Secrets/SecretStoragesTableView.qml"
    readonly property string userAccessToSecretsProperties: "qrc:/qml/Secrets/UserAccessToSecretsProperties.qml"
    readonly property string userAccessToSecretsTableView: "qrc:/qml/Secrets/UserAccessToSecretsTableView.qml"

    // ServersPage
    readonly property string poolInfo: "qrc:/qml/ServersPage/PoolInfo.qml"
    readonly property string serverInfo: "qrc:/qml/ServersPage/ServerInfo.qml"
    readonly property string serversPage: "qrc:/qml/ServersPage/ServersPage.qml"
    readonly property string storageInfo: "qrc:/qml/ServersPage/StorageInfo.qml"

    // Storages
    readonly property string blockDevicesProperties: "qrc:/qml/Storages/BlockDevicesProperties.qml"
    readonly property string blockDevicesTableView: "qrc:/qml/Storages/BlockDevicesTableView.qml"
    readonly property string clientDefinedStoragesProperties: "qrc:/qml/Storages/ClientDefinedStoragesProperties.qml"
    readonly property string clientDefinedStoragesTableView: "qrc:/qml/Storages/ClientDefinedStoragesTableView.qml"
    readonly property string cloudsProperties: "qrc:/qml/Storages/CloudsProperties.qml"
    readonly property string cloudsTableView: "qrc:/qml/Storages/CloudsTableView.qml"
    readonly property string localFSProperties: "qrc:/qml/Storages/LocalFSProperties.qml"
    readonly property string localFSTableView: "qrc:/qml/Storages/LocalFSTableView.qml"
    readonly property string poolGroupsProperties: "qrc:/qml/Storages/PoolGroupsProperties.qml"
    readonly property string poolGroupsRecordsProperties: "qrc:/qml/Storages/PoolGroupsRecordsProperties.qml"
    readonly property string poolGroupsRecordsTableView: "qrc:/qml/Storages/PoolGroupsRecordsTableView.qml"
    readonly property string poolGroupsTableView: "qrc:/qml/Storages/PoolGroupsTableView.qml"
    readonly property string poolProperties: "qrc:/qml/Storages/PoolProperties.qml"
    readonly property string poolsForReplicsProperties: "qrc:/qml/Storages/PoolsForReplicsProperties.qml"
    readonly property string poolsForReplicsTableView: "qrc:/qml/Storages/PoolsForReplicsTableView.qml"
    readonly property string poolsSubstitutionProperties: "qrc:/qml/Storages/PoolsSubstitutionProperties.qml"
    readonly property string poolsSubstitutionTableView: "qrc:/qml/Storages/PoolsSubstitutionTableView.qml"
    readonly property string poolTableView: "qrc:/qml/Storages/PoolTableView.qml"
    readonly property string slotsProperties: "qrc:/qml/Storages/SlotsProperties.qml"
    readonly property string tapeCartridgesProperties: "qrc:/qml/Storages/TapeCartridgesProperties.qml"
    readonly property string tapeCartridgesTableView: "qrc:/qml/Storages/TapeCartridgesTableView.qml"
    readonly property string tapeDrivesProperties: "qrc:/qml/Storages/TapeDrivesProperties.qml"
    readonly property string tapeLibrariesProperties: "qrc:/qml/Storages/TapeLibrariesProperties.qml"
    readonly property string tapeLibrariesTableView: "qrc:/qml/Storages/TapeLibrariesTableView.qml"

    // StrategiesPage
    readonly property string policyExtraScheduleProperties: "qrc:/qml/StrategiesPage/PolicyExtraScheduleProperties.qml"
    readonly property string policyExtraScheduleTableView: "qrc:/qml/StrategiesPage/PolicyExtraScheduleTableView.qml"
    readonly property string strategiesPage: "qrc:/qml/StrategiesPage/PolicyPage.qml"
    readonly property string policyProperties: "qrc:/qml/StrategiesPage/PolicyProperties.qml"
    readonly property string policyRuleProperties: "qrc:/qml/StrategiesPage/PolicyRuleProperties.qml"

    // StrategiesPage/PreparedRules
    readonly property string clientsForPreparedResources: "qrc:/qml/StrategiesPage/PreparedRules/ClientsForPreparedResources.qml"
    readonly property string modulesForPreparedResources: "qrc:/qml/StrategiesPage/PreparedRules/ModulesForPreparedResources.qml"
    readonly property string multiPolicyRuleProperties: "qrc:/qml/StrategiesPage/PreparedRules/MultiPolicyRuleProperties.qml"
    readonly property string preparedResourcesTableView: "qrc:/qml/StrategiesPage/PreparedRules/PreparedResourcesTableView.qml"

    // TasksPage
    readonly property string taskLogsView: "qrc:/qml/TasksPage/TaskLogsView.qml"
    readonly property string tasksPage: "qrc:/qml/TasksPage/TasksPage.qml"
    readonly property string tasksPrioritiesSetting: "qrc:/qml/TasksPage/TasksPrioritiesSetting.qml"
    readonly property string tasksTableView: "qrc:/qml/TasksPage/TasksTableView.qml"

    // TechPanel
    readonly property string checkExtensionsExists: "qrc:/qml/TechPanel/CheckExtensionsExists.qml"
    readonly property string compareExtensionsTables: "qrc:/qml/TechPanel/CompareExtensionsTables.qml"
    readonly property string diagnosticsPage: "qrc:/qml/TechPanel/Diagnostics.qml"
}
