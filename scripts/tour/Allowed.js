.pragma library
// The page tour's exceptions (Tour.qml), which the page tests' frame check honours too.

// What the measures find where the system's own text or layout is meant so, one entry per
// item: [shot name, kind of finding, the item's path, why it stays, and the finding's detail
// where only one finding of the item stays]. A shot name, path or detail given as a RegExp
// matches as one.
var allowed = [
    [/./, "raw", /\/(CustomSizeWithLabel|TransferBufferField)\/CustomComboBox\/Text "[^"]*"$/,
     "a size field's unit is picked from the catalogue's own list of units, spelled as the list spells them"],
    ["page-poolGroupsProperties", "raw", /\/CustomSpinBoxWithLabel\/NumberField\/CustomTextField\/Text#unitMark "\*1000"$/,
     "a media server's input and output operations are counted in thousands"],
    [/^(page-serverInfo|section-ServersPage)$/, "raw", /\/ServerMonitoringCharts\/DashboardWidgetTitle "[^"]*"$/,
     "the load charts name their unit in their titles"],
    [/^(page-cloudsTableView|section-RepositoryPage|page-repositoryTableView|page-localFSTableView|section-RulesPage|page-rulesTableView|section-GroupRulesPage|page-groupRulesTableView)$/,
     "raw", /ModelHeaderDelegate#columnHeader\/ThemedText "[^"]*, (Gb|GB|ГБ)"$/,
     "these lists name the unit of their sizes, gigabytes, in the column's title"],
    [/^(main-window|section-DashboardPage)$/, "raw", /\/PieChartWidget#capacity\/.*Text "[0-9.,]+ (Gb|ГБ)( +[0-9.,]+ %)?"$/,
     "the capacity chart counts gigabytes with two decimals and names the unit beside each figure"],
    [/^(main-window|section-DashboardPage)$/, "raw", /\/LineChartWidget#trend\/DashboardWidgetTitle "[^"]*"$/,
     "the storage usage trend names its unit, gigabytes, in its title"],
    [/^(page-serverInfo|section-ServersPage)$/, "raw", /\/StoragePieChart\/.*Text "[0-9.,]+ (Gb|ГБ)( +[0-9.,]+ %)?"$/,
     "a media server's storage charts count gigabytes and name the unit beside each figure"],
    ["page-objectProperties", "raw", /\/ThemedText "(Used storage capacity, Gb|Storage capacity, Gb|Занято в хранилище, ГБ|Квота хранилища, ГБ):?"$/,
     "a client's properties name the unit of its capacities, gigabytes, in their labels"],
    [/^page-(objectProperties|clientProperties)$/, "raw", /\/NumberField\/CustomTextField\/Text#unitMark "(Gb|ГБ)"$/,
     "a client's storage capacity is set in gigabytes"],
    [/^page-logs(General|Local)SettingsProperties$/, "raw", /\/NumberField\/CustomTextField\/Text#unitMark "(Mb|МБ)"$/,
     "the largest log file is set in megabytes"],
    ["global-configuration", "raw", /\/ThemedText "(File transfer block size, Bytes|Размер блока передачи файлов, байт):?"$/,
     "the file transfer block size is one of the catalogue's block sizes, counted in bytes"],
    ["page-logsPurgeProperties", "raw", /\/LogsPurgeProperties\/.*\/CustomReadonlyParameter#(journalSize|totalCapacity)\/TextField "[0-9.,]+ (Mb|Мб|МБ)"$/,
     "the journals' sizes in the analysis are in megabytes with one decimal"],
    [/^(section-GroupRulesPage|page-groupRulesTableView)$/, "sideways", /\/GroupRulesTableView\/.*\/CustomTableView\/ScrollViewHelper\/ListView$/,
     "the group rules list shows every one of its columns until the user hides some: more than any window holds"],
    [/./, "sideways", /\/(RepositoryTableView|TasksTableView|RulesTableView|PolicyTableView|RemoteReplicationTableView|BlockDevicesTableView|CloudsTableView|TapeCartridgesTableView|ClientRequestsToAddTableView|MediaServers|ReportsTableView|RoutMaintPlanTableView|RoutMaintPlanAllClientsTableView|UnauthorisedClients|ClientsForPreparedResources|PoolGroupsTableView|ExportRulesTableView|ImportRulesTableView|DisasterRecoveryPlanTableView|GranularRestoreVMFiles|NotificationsQueue|PoolsForReplicsTableView|ReportTargetsTableView|TapeLibrariesTableView|Users|ClientDefinedStoragesTableView)\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons|TapeTable)\/ScrollViewHelper\/ListView$/,
     "the columns the list shows by default do not fit the view even with every title and value cut to its first word (in an 800-px window, or at any size for the widest lists), so it scrolls sideways with every value whole"],
    [/./, "columns", /\/RepositoryTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the repository's list shows by default 14 of its 33 columns (all but 2–3, 7, 10, 12, 17–19, 21–22 and 24–32), with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/TasksTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the tasks' list shows by default 14 of its 27 columns (all but 3, 5, 14, 16–24 and 26), with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/RulesTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the rules' list shows by default 12 of its 47 columns (all but 4, 6, 8–13, 16–18 and 23–46), with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/GroupRulesTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the group rules' list shows every one of its columns by default, with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/BlockDevicesTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the block devices' list shows by default 11 of its 13 columns (all but 8 and 11), with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/ClientRequestsToAddTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the requests to add a rule show by default 13 of their 15 columns (all but 2 and 4), with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/ClientsForPreparedResources\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the clients of prepared resources show every one of their columns by default, with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/CloudsTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the clouds' list shows by default 13 of its 15 columns (all but 4–5), with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/ReportsTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the reports' list shows by default 15 of its 16 columns (all but 16), with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/RoutMaintPlanTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the maintenance plans' list shows by default 12 of its 13 columns (all but 13), with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/TapeCartridgesTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the tape cartridges' list shows by default 10 of its 11 columns (all but 11), with ids, dates, sizes and statuses that are never cut under long titles: more than a 1200-px window holds with each title and value kept to its first word", /at the default size$/],
    [/./, "columns", /\/RoutMaintPlanAllClientsTableView\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the list of all clients a maintenance plan may take shows every one of its columns by default, with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    [/./, "columns", /\/UnauthorisedClients\/ContentItem#[A-Za-z]+\/(CustomTableView|TableUnderButtons)$/,
     "the unauthorised clients' list shows every one of its columns by default, with ids, dates, sizes and statuses that are never cut: more than a 1200-px window holds even with its texts cut to three item heights", /at the default size$/],
    // Two actions with one picture where the page's buttons are the presets that name that picture.
    ["page-routMaintPlanTableView", "toolbar", /\/RoutMaintPlanTableView\/ContentItem#RoutMaintPlanTableView\/CustomContextMenuRowLayout$/,
     "clients, client groups, resource types (three buttons, also under \"Transition to...\"): RPMClientsButton \"Clients\" (tablesButtonSource); RPMClientsGroupButton \"Client groups\" (tablesButtonSource); RPMResourceTypeButton \"Resources\" (tablesButtonSource)",
     /^"(Clients|Клиенты)" and "(Client groups|Resources|Группы клиентов|Ресурсы)" show one picture$/],
    ["page-users", "toolbar", /\/Users\/ContentItem#AdminTablePage\/CustomContextMenuRowLayout$/,
     "Edit (\"EditButton\"); Change password (\"ChangePasswordButton\", label \"Change password\"): EditButton \"Edit\" (editButtonSource); ChangePasswordButton \"Change password\" (editButtonSource)",
     /^"(Edit|Изменить)" and "(Change password|Сменить пароль)" show one picture$/],
    ["page-strategyRulesTableView", "toolbar", /\/StrategyRulesTableView\/ContentItem#TablePage\/CustomContextMenuRowLayout$/,
     "Edit; Multi edit, \"Multiple editing\": EditButton \"Edit\" (editButtonSource); MultiEditButton \"Multiple editing\" (editButtonSource)",
     /^"(Edit|Изменить)" and "(Multiple editing|Групповое изменение)" show one picture$/],
    ["page-blockDevicesTableView", "toolbar", /\/BlockDevicesTableView\/ContentItem#StorageTablePage\/.*\/Row$/,
     "Buttons (Add, increase, Edit, Delete, stop cleaning): AddButton \"Add\" (addButtonSource); IncreaseButton \"Increase\" (addButtonSource)",
     /^"(Add|Добавить)" and "(Increase|Увеличить)" show one picture$/],
    ["page-tapeDrivesProperties", "sideways", /\/TapeDrivesProperties\/ContentItem#PropertyPage\/CustomScrollView\/ScrollViewHelper\/(ScrollContent\/)?TapeDeviceTable\/ScrollViewHelper\/ListView$/,
     "the media server's drives show the nine values that tell a drive apart, more than an 800-px window holds even cut to their short start, so the list scrolls sideways with every value whole"],
]
// Why the finding (its kind, path and detail) on the shot named n stays; "" when nothing excuses it.
function excuse(n, finding) {
    var matches = function (pattern, text) {
        return pattern instanceof RegExp ? pattern.test(text) : pattern === text
    }
    for (var i = 0; i < allowed.length; ++i) {
        var a = allowed[i]
        if (matches(a[0], n) && a[1] === finding.kind && matches(a[2], finding.path)
                && (a[4] === undefined || matches(a[4], finding.detail)))
            return a[3]
    }
    return ""
}
