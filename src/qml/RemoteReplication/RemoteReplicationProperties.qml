import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import KSServ 1.0
import KsfdExtentionType 1.0
import ".."
import "../dialogs"
import "../RulesPage"
import "ReplicationLogic.js" as Logic
import "../CatalogueNames.js" as Names
import "qrc:/common_gui/qml/customItems/InputLogic.js" as InputLogic

// The replication rule editor: what is replicated from which client, where it is unpacked, how
// often and how many replicas are kept. A failed Apply keeps the page and everything typed in it.
EditorPage {
    id: root
    readonly property ServerRequests requests: ServerRequests {}
    formWidth: grid.twoColumnsWidth
    addCommand: KSDb.AddRemoteReplics
    updateCommand: KSDb.UpdateRemoteReplics
    pageName: "Remote replication properties"
    title: qsTr("Remote replication properties")

    property var ruleId: 0
    property var sourceIds: []
    property var moduleAliases: []
    property var destIds: []
    property bool destHasModules: false
    property bool opening: true
    property string moduleFilter: ""
    property alias validityStart: validity.start
    property alias validityEnd: validity.end
    property alias windowStart: windowStartField.value
    property alias windowEnd: windowEndField.value
    // 0 the resource, 1 the destination directory.
    property int selectorType: 0

    readonly property string sourceHwid: Logic.hwidOf(sourceBox.currentText)
    readonly property string destHwid: Logic.hwidOf(destBox.currentText)
    readonly property alias sourceBox: sourceBox
    readonly property alias moduleBox: moduleRow.box
    readonly property alias resourceField: resourceRow
    readonly property alias destBox: destBox
    readonly property alias destinationField: destRow
    readonly property alias restoreField: restoreField
    readonly property Item periodCount: runEach.spin
    readonly property Item periodUnit: runEach.unitBox
    readonly property alias keepField: keepField
    readonly property alias poolBox: poolBox
    readonly property alias notifications: notifications
    readonly property alias moduleSettings: moduleSettings
    readonly property alias restoreSettings: restoreSettings
    readonly property alias ksfdSettings: ksfdSettings

    warningTexts: ({
        "no modules": qsTr("Current client has no available modules."),
        "no destination modules": qsTr("Destination client has no available modules."),
        "empty paths": qsTr("Resource's paths can`t be empty!"),
        "validity": qsTr("Start validity period value can't be later than end period value.")
    })

    function online() { return "(now()-last_online)<'" + Authorizer.clientTimeout() + " sec'" }

    // ------------------------------------------------------------------ opening

    function set(args) {
        var s = openAs(Logic.stateOf(args), args)
        if (s === "")
            return
        if (s === "edit" && !editRowGiven(args))
            return
        loadSources(s === "edit" ? Number(args[2]) : -1)
        poolBox.setModel(commands.lookUp("SELECT id, pool_name FROM pool_list where pool_type = 4 ORDER BY pool_name ASC",
                                         "pool_name"))
        var groups = commands.lookUp("SELECT groupname FROM user_groups ORDER BY groupname ASC", "groupname")
        notifications.setGroups(groups)
        var enough = s === "edit" ? sourceIds.length >= 1 : sourceIds.length > 1
        QmlAsserts.withStackPop(enough, qsTr("There are no available clients. View is closed."), new Error().stack)
        if (!enough)
            return
        QmlAsserts.withStackPop(poolBox.model.length > 0, qsTr("There are no block devices for remote replication!"),
                                new Error().stack)
        if (poolBox.model.length === 0)
            return
        if (s === "add") {
            applyFilters(args.length > 1 && args[1] ? args[1] : [])
            sourceChosen(false)
            dependent(false, false)
        } else {
            ruleId = args[1]
            load()
        }
        opening = false
    }
    function loadSources(onlyId) {
        var q = "SELECT client_id, hwid, hostname || ' (' || hwid || ')' AS cl_hw FROM clients WHERE "
                + (onlyId >= 0 ? "client_id = " + (isFinite(onlyId) ? Math.floor(onlyId) : 0)
                               : "client_id != 1 AND " + online() + " ORDER BY hostname")
        var c = commands.lookUpColumns(q, ["client_id", "cl_hw"])
        sourceIds = c.client_id
        sourceBox.setModel(c.cl_hw)
    }
    function applyFilters(filters) {
        for (var i = 0; i < filters.length; ++i) {
            var v = Array.isArray(filters[i][1]) ? filters[i][1][0] : filters[i][1]
            if (filters[i][0] === "client") {
                var at = sourceIds.map(String).indexOf(String(v))
                if (at !== -1)
                    sourceBox.setCurrentIndex(at)
            } else if (filters[i][0] === "resource_type") {
                moduleFilter = String(v)
            }
        }
    }

    // ------------------------------------------------------------------ reactions

    function sourceId() {
        var at = sourceBox.getCurrentIndex()
        return at < 0 ? 0 : Number(sourceIds[at])
    }
    function destId() {
        var at = destBox.getCurrentIndex()
        return at < 0 ? 0 : Number(destIds[at])
    }
    function moduleAlias() {
        var at = moduleBox.getCurrentIndex()
        return at < 0 ? "" : String(moduleAliases[at])
    }
    // The replicable modules of the source client; then its destinations.
    function sourceChosen(byControl) {
        var id = sourceId()
        var r = id > 0 ? commands.run(KSDb.GetAvailableModulesByClientId, [id, ""]) : { ok: false }
        var names = r.ok && r.value ? r.value : []
        var all = commands.lookUpColumns("SELECT resource_type, alias FROM resource_types WHERE alias <> 'rescue_image' "
                                         + "AND replication = true ORDER BY id", ["resource_type", "alias"])
        var allNames = all.resource_type, allAliases = all.alias
        var shown = [], aliases = []
        for (var i = 0; i < allNames.length; ++i) {
            if (names.indexOf(allNames[i]) !== -1) {
                shown.push(allNames[i])
                aliases.push(allAliases[i])
            }
        }
        moduleAliases = aliases
        moduleBox.setModel(Names.shownNames(shown), shown)
        if (shown.length === 0) {
            resourceRow.text = ""
            destRow.text = ""
            restoreField.text = ""
            destBox.setModel([])
            destIds = []
            return
        }
        if (moduleFilter !== "") {
            moduleBox.setCurrentText(moduleFilter)
            moduleFilter = ""
        }
        reloadDestinations()
        if (byControl)
            dependent(true, false)
    }
    function moduleChosen() {
        reloadDestinations()
        dependent(true, false)
    }
    function destinationChosen() {
        dependent(true, true)
    }
    // The clients that have the chosen module, but the server and the source.
    function reloadDestinations() {
        var alias = moduleAlias()
        destIds = []
        destBox.setModel([])
        destHasModules = false
        if (!/^[a-z0-9_]+$/.test(alias))
            return
        var c = commands.lookUpColumns(
            "SELECT DISTINCT clients.client_id, clients.hwid, clients.hostname, clients.hostname || ' (' || "
            + "clients.hwid || ')' AS cl_hw FROM clients, " + alias + Utils.moduleClientListPostfix()
            + " list WHERE list.client = clients.client_id AND clients.client_id != 1 AND clients.client_id != "
            + sourceId() + (editorState === "edit" ? "" : " AND " + online()) + " ORDER BY clients.hostname",
            ["client_id", "cl_hw"])
        destIds = c.client_id
        destBox.setModel(c.cl_hw)
        if (destIds.length === 0) {
            Notifier.showWarning(qsTr("There are no clients for remote replication!"))
            return
        }
        var m = commands.run(KSDb.GetAvailableModulesByClientId, [destId(), qsTr("Destination client")])
        destHasModules = m.ok && !!m.value && m.value.length > 0
    }
    // What follows a module and a destination: the restore parameters, the module's defaults
    // and the destination directory. `byControl` when a control triggered it.
    function dependent(byControl, fromDestination) {
        if (moduleBox.model.length === 0 || destIds.length === 0)
            return
        if (byControl) {
            var m = commands.run(KSDb.GetAvailableModulesByClientId, [destId(), qsTr("Destination client")])
            destHasModules = m.ok && !!m.value && m.value.length > 0
        }
        var module = moduleBox.currentText
        restoreField.text = moduleBox.field.text
        if (editorState !== "edit") {
            var params = requests.ask(KSServ.MSG_GET_MODULE_RESTORE_PARAMETERS_LIST, [destHwid, module])
            if (params !== undefined && params !== null && params.length > 0) {
                if (!restoreSettings.setRestoreValues(module, params))
                    Notifier.showWarning(qsTr("Can't parse restore parameters for current remote client."))
            } else {
                restoreSettings.modelClear()
            }
        }
        if ((editorState === "add" && !byControl) || byControl) {
            if (!fromDestination) {
                moduleSettings.initDefault(module, sourceHwid)
                resourceRow.text = ""
                resourceRow.placeholder = fileSelector.getDefaultPath(module)
            }
            destRow.text = ""
        }
        destRow.placeholder = fileSelector.getDefaultPath(destFileSystem())
    }
    function destFileSystem() {
        var fs = destId() > 0 ? fileSelector.clientFileSystemType(destId()) : false
        return fs ? fs : fileSelector.fileSystem
    }

    // ------------------------------------------------------------------ loading and saving

    function load() {
        var r = commands.run(KSDb.GetRemoteReplics, [ruleId])
        if (!r.ok || !r.value || r.value.length < 22)
            return
        var v = r.value
        if (!chooseListed(sourceBox, sourceIds, v[0], qsTr("Current client is unavailable. Editing isn't allowed.")))
            return
        moduleFilter = String(v[1])
        sourceChosen(false)
        resourceRow.text = v[2]
        if (!chooseListed(destBox, destIds, v[3], qsTr("Remote client is unavailable. Editing isn't allowed.")))
            return
        dependent(false, false)
        destRow.text = v[4]
        poolBox.setCurrentText(v[5])
        var p = Logic.periodOf(v[6])
        if (p !== null) {
            periodCount.setValue(p.count)
            runEach.curIndex = p.unit
        }
        validityStart = v[7]
        validityEnd = v[8]
        windowStart = timeText(v[9])
        windowEnd = timeText(v[10])
        keepField.setValue(Number(v[11]))
        notifications.load(v.slice(12, 20))
        moduleSettings.setValues(moduleBox.currentText, v[20], sourceHwid)
        ksfdSettings.setValues(v[21])
    }
    function timeText(t) { return t instanceof Date ? Qt.formatTime(t, "hh:mm:ss") : String(t) }
    function form() {
        return {
            client: sourceId(), module: moduleBox.currentText, resource: resourceRow.text, remoteClient: destId(),
            destination: destRow.text, pool: poolBox.currentText,
            period: Logic.periodText(periodCount.getValue(), Math.max(0, runEach.curIndex)),
            validityStart: validityStart, validityEnd: validityEnd, windowStart: windowStart, windowEnd: windowEnd,
            keep: keepField.getValue(), notify: notifications.values(), moduleValues: moduleSettings.getValues() || [],
            restoreNames: restoreSettings.modelCount() > 0 ? restoreSettings.getParamsNames() : [],
            restoreValues: restoreSettings.modelCount() > 0 ? (restoreSettings.getValues() || []) : [],
            ksfdValues: ksfdSettings.getValues() || [], moduleCount: moduleBox.model.length,
            destinationHasModules: destHasModules
        }
    }
    function save() {
        var f = form()
        return !refused(Logic.applyWarning(f)) && send(ruleId, Logic.values(f))
    }
    function openSelector(type) {
        selectorType = type
        if (type === 0)
            fileSelector.show(sourceHwid, moduleBox.currentText, fileSelector.convertToDirPath(resourceRow.text), true,
                              moduleSettings.getSecretMethod())
        else
            fileSelector.show(destHwid, destFileSystem(), destRow.text)
    }


    ModuleSettings { id: moduleSettings }
    ModuleSettings { id: restoreSettings; restoreMode: true }
    KsfdSettings { id: ksfdSettings; extentionType: KsfdExtentionType.RemoteReplicationKsfdExtention }
    FilesSelectorDialog {
        id: fileSelector
        onAccepted: (root.selectorType === 0 ? resourceRow : destRow).text = get()
    }

    FormGrid {
        id: grid

        CustomGroup {
            width: grid.itemWidth
            enabled: root.editorState !== "edit"
            CustomColumnLayout {
                headerText: qsTr("Source")
                CustomComboBoxWithLabel {
                    id: sourceBox
                    label: qsTr("Client")
                    Layout.fillWidth: true
                    onSelected: root.sourceChosen(true)
                }
                ResourceTypeRow {
                    id: moduleRow
                    moduleSorting: false
                    settings: moduleSettings
                    onSelected: root.moduleChosen()
                }
                PathRow {
                    id: resourceRow
                    label: qsTr("Resource")
                    field.isRequiredField: true
                    enabled: moduleBox.model.length > 0
                    onPick: root.openSelector(0)
                }
            }
        }

        CustomGroup {
            width: grid.itemWidth
            enabled: root.editorState !== "edit"
            CustomColumnLayout {
                headerText: qsTr("Destination")
                CustomComboBoxWithLabel {
                    id: destBox
                    label: qsTr("Client")
                    Layout.fillWidth: true
                    onSelected: root.destinationChosen()
                }
                PathRow {
                    id: destRow
                    label: qsTr("Directory of unpack")
                    field.isRequiredField: true
                    enabled: root.destHasModules
                    onPick: root.openSelector(1)
                }
                // The module's restore parameters, opened by the "⋮" inside the field as elsewhere.
                PathRow {
                    id: restoreField
                    label: qsTr("Restore parameters of module:")
                    field.isReadOnly: true
                    buttonEnabled: root.editorState !== "edit" && restoreSettings.listModel.count > 0
                    onPick: restoreSettings.open()
                }
            }
        }

        CustomGroup {
            width: grid.itemWidth
            CustomColumnLayout {
                headerText: qsTr("Parameters")
                NumberWithUnit {
                    id: runEach
                    label: qsTr("Run each")
                    min: 1
                    max: 99999
                    value: 1
                    units: [qsTr("mins"), qsTr("hours"), qsTr("days")]
                    // As the number reads them: "1 min", "5 mins".
                    unitBox.shownTexts: InputLogic.durationUnitNames(value)
                    Layout.fillWidth: true
                }
                CustomSpinBoxWithLabel {
                    id: keepField
                    label: qsTr("Keep replicas")
                    min: 1
                    max: 99999
                    value: 1
                    Layout.fillWidth: true
                }
                ValidityPeriod {
                    id: validity
                    startLabel: qsTr("Validity start period")
                    endLabel: qsTr("Validity end period")
                }
                // A typed time is taken as the clock's, as on the bandwidth windows.
                CalendarField {
                    id: windowStartField
                    label: qsTr("Work windows start")
                    timeOfDay: true
                    value: "09:00:00"
                    onChosen: value = picked
                }
                CalendarField {
                    id: windowEndField
                    label: qsTr("Work windows end")
                    timeOfDay: true
                    value: "18:00:00"
                    onChosen: value = picked
                }
                CustomComboBoxWithLabel {
                    id: poolBox
                    label: qsTr("Pool")
                    Layout.fillWidth: true
                }
                FormButton {
                    buttonText: qsTr("Common module settings")
                    enabled: ksfdSettings.listModel.count > 0
                    onClicked: ksfdSettings.open()
                }
            }
        }

        CustomGroup {
            width: grid.itemWidth
            NotificationColumn {
                id: notifications
                headerText: qsTr("Notifications")
                outcomes: [qsTr("Normal notify"), qsTr("Exception notify"), qsTr("Rule validity notify"),
                    qsTr("End storage capacity notify")]
            }
        }
    }
}
