import QtQuick 2.15

// Default column visibility of the tables, used until a user saves column settings of their own.
Item {
    // A list of `count` flags with the 1-based positions (or [from, to] ranges) of `hidden` cleared.
    function cols(count, hidden) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(true)
        for (var j = 0; j < hidden.length; ++j) {
            var h = hidden[j]
            var from = Array.isArray(h) ? h[0] : h
            var to = Array.isArray(h) ? h[1] : h
            for (var k = from; k <= to; ++k)
                list[k - 1] = false
        }
        return list
    }

    readonly property var params: ({
        "TapeCartridgesTableView": cols(11, [11]),
        "PoolGroupsTableView": cols(10, [10]),
        "TapeLibrariesTableView": cols(5, [5]),
        "RobotsTableView": cols(8, [7]),
        "PoolTableView": cols(7, [7]),
        "BlockDevicesTableView": cols(13, [8, 11]),
        "LocalFSTableView": cols(9, [3, 5, 7]),
        "CloudsTableView": cols(15, [[4, 5]]),
        "TasksTableView": cols(27, [3, 5, 14, [16, 24], 26]),
        "RemoteReplicationTableView": cols(27, [[11, 15], [17, 27]]),
        "DisasterRecoveryPlanTableView": cols(11, [2, [9, 11]]),
        "RulesTableView": cols(47, [4, 6, [8, 13], [16, 18], [23, 46]]),
        "RuleBandwidthTableView": cols(8, [2]),
        "RuleMultipleScheduleTableView": cols(6, []),
        "StrategyRulesTableView": cols(12, [2, 4, 6, [9, 12]]),
        "PolicyTableView": cols(62, [[8, 16], [18, 26], [28, 36], [39, 62]]),
        "ClientBandwidthTableView": cols(8, [2, 4]),
        "EITaskQueueTableView": cols(16, [2, 4, 9, 11, 16]),
        "ImportRulesTableView": cols(13, [8, 13]),
        "ExportRulesTableView": cols(13, [6, 9, 13]),
        "Clients": cols(22, [3, [6, 7], [9, 14], [16, 18], [20, 21]]),
        "ClientRequestsToAddTableView": cols(15, [2, 4]),
        "Supervisors": cols(7, [[5, 6]]),
        "Maintainers": cols(8, [[6, 7]]),
        "ClientRequestsToDeleteTableView": cols(9, [2, 4]),
        "Users": cols(13, [3, 6, 8]),
        "ClientGroupAdministrators": cols(8, [[6, 7]]),
        "MediaServers": cols(11, [10]),
        "ReportObjectsTableView": cols(5, []),
        "ReportsTableView": cols(16, [16]),
        "ObjectsForReportTableView": cols(6, [1]),
        "RoutineMaintenancePlanClients": cols(6, [[2, 4]]),
        "RoutineMaintenancePlan": cols(13, [13]),
        "RoutineMaintenancePlanClientGroups": cols(5, [[2, 4]]),
        // The pickers show what a person chooses by: the name (the plan's own lists hide their keys).
        "RoutineMaintenancePlanAllResourceTypes": cols(9, [3]),
        "RoutineMaintenancePlanAllClientGroups": cols(5, [[3, 4]]),
        "RoutineMaintenancePlanResourceType": cols(5, [[2, 4]]),
        "RepositoryTableView": cols(33, [[2, 3], 7, 10, 12, [17, 19], [21, 22], [24, 32]]),
        "GranularRestoreViewVMFiles": cols(9, [6]),
        "AuditorsTableView": cols(7, [[5, 6]]),
        "LogTargetsTableView": cols(7, [7]),
        "PreparedResourcesTableView": cols(7, []),
        "NotificationsTasksQueue": [], "CloudsTasksQueue": [], "TapeLibrariesTasksQueue": [],
        "DashboardResourceTableView": [], "LoadedCartrigeTableView": [], "SlotsTableView": [],
        "PoolsSubstitutionTableView": [], "PoolsForReplicsTableView": [], "PoolGroupsRecordsTableView": [],
        "AddingRobotsModel": [], "AddingDrivesModel": [], "TapeDrivesTableView": [],
        "AddingDrivesModelProperties": [], "PolicyAdministratorsTableView": [], "EISystemListTableView": [],
        "User's groups": [], "Client groups": [], "UnauthorisedClients": [], "UnauthorisedMediaServers": [],
        "GroupRulesTableView": [], "RoutineMaintenancePlanAllClients": [], "MsAdGroupAssociationTableView": [],
        "GranularRestoreView": [], "ChosenFilesForGranularRestoration": [], "CommonLogs": [], "AuthLogs": [],
        "ksm_auth_log": [], "AuditLogs": []
    })
}
