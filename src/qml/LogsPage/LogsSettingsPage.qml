import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import "LogsLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames

// The fields of both logging settings pages: level, file size and count, logging type, log
// locally and report target, with the rules the logging type imposes.
AdminPropertyPage {
    id: page
    // 0: media servers, 1: clients.
    property int kind: 0
    property var levels: []
    property var typeIds: []
    property var typeNames: []
    // {id, host, port, connectionType} per entry of the report target list.
    property var targets: []
    property string remoteHost: ""
    property bool typeAllowsApply: true
    readonly property bool canEdit: Authorizer.checkUserPermission(0x18)
    // Apply is also greyed for a logging type that takes no settings; only the role is told.
    roleRefuses: !canEdit
    refusalText: qsTr("Only a supervisor or the super user can change the logging settings.")
    property bool machineShown: false
    property bool applyAllShown: false
    property alias machineField: machineField
    property alias levelField: levelField
    property alias sizeField: sizeField
    property alias filesField: filesField
    property alias typeField: typeField
    property alias locallySwitch: locallySwitch
    property alias targetField: targetField
    property alias applyAllSwitch: applyAllSwitch

    // The assertion pops the page and shows the message; the page only stops loading.
    function stop(message, developerMessage) {
        try {
            QmlAsserts.withStackPop(false, message, new Error().stack, developerMessage)
        } catch (e) {}
    }
    // The lists every state needs; false when the page closed for want of levels.
    function loadLists() {
        var r = commands.run(KSDb.GetLogLevelsList, [])
        levels = r.ok && r.value ? r.value : []
        if (levels.length === 0) {
            stop("logsLevel.model.length == 0", true)
            return false
        }
        // Names shown; the catalogue keeps its level keys, and the page sends the level by position.
        levelField.setModel(CatalogueNames.settingNames("level", levels), levels)
        typeIds = commands.lookUp(Logic.typesQuery, "id")
        typeNames = commands.lookUp(Logic.typesQuery, "type_name")
        typeField.setModel(typeNames.map(function (n) { return qsTranslate("LogsLogic", n) }))
        var ids = commands.lookUp(Logic.targetsQuery, "id"), hosts = commands.lookUp(Logic.targetsQuery, "host"),
            ports = commands.lookUp(Logic.targetsQuery, "port"), types = commands.lookUp(Logic.targetsQuery, "type_name")
        var t = []
        for (var i = 0; i < ids.length; ++i)
            t.push({ id: ids[i], host: hosts[i], port: ports[i], connectionType: types[i] })
        targets = t
        targetField.setModel(commands.lookUp(Logic.targetsQuery, "socket"))
        var host = commands.lookUp(Logic.remoteHostQuery(Authorizer.clientTimeout()), "hostname")
        remoteHost = host.length > 0 ? String(host[0]) : ""
        setDefaults()
        return true
    }
    function setDefaults() {
        sizeField.setValue(Logic.defaults.size)
        filesField.setValue(Logic.defaults.files)
        levelField.setCurrentIndex(Logic.defaults.levelIndex)
        typeField.setCurrentIndex(0)
        locallySwitch.setChecked(true)
        targetField.setCurrentIndex(0)
        typeChanged()
    }
    // [log_level, size, files, logging_type, report_target, log_locally] as the catalogue holds them.
    function showValues(row) {
        if (!row || row.length < 6)
            return
        levelField.setCurrentIndex(Number(row[0]) - 1)
        sizeField.setValue(Number(row[1]))
        filesField.setValue(Number(row[2]))
        typeField.setCurrentIndex(typeIds.map(Number).indexOf(Number(row[3])))
        var t = targets.map(function (x) { return Number(x.id) }).indexOf(Number(row[4]))
        if (t >= 0)
            targetField.setCurrentIndex(t)
        typeChanged()
        locallySwitch.setChecked(row[5] === true || row[5] === "true")
    }
    // Shows the settings row of `table` that `choice` (an SQL clause) picks.
    function loadValues(table, choice) {
        var columns = ["log_level", "log_file_max_size", "log_file_max_rotate", "logging_type", "report_target", "log_locally"]
        var read = commands.lookUpRow("SELECT " + columns.join(", ") + " FROM " + table + choice, columns)
        var row = columns.map(function (c) { return read[c] })
        if (row[0] !== "Error")
            showValues(row)
    }
    function typeName() {
        var i = typeField.getCurrentIndex()
        return i >= 0 ? typeNames[i] : ""
    }
    function typeChanged() {
        var rules = Logic.typeRules(typeName(), targets.length)
        locallySwitch.enabled = canEdit && rules.logLocallyEnabled
        if (rules.logLocallyOn !== undefined)
            locallySwitch.setChecked(rules.logLocallyOn)
        targetField.enabled = canEdit && rules.targetEnabled
        // A form the role may not change says so once, over its fields.
        locallySwitch.reason = canEdit && rules.logLocallyReason !== "" ? qsTranslate("LogsLogic", rules.logLocallyReason) : ""
        targetField.reason = canEdit && rules.targetReason !== "" ? qsTranslate("LogsLogic", rules.targetReason) : ""
        typeAllowsApply = rules.applyEnabled
        if (rules.warning !== "")
            Notifier.showWarning(qsTranslate("LogsLogic", rules.warning), "", [])
    }
    function currentValues() {
        var ti = targetField.getCurrentIndex()
        var typeIndex = typeField.getCurrentIndex()
        return { levelIndex: levelField.getCurrentIndex(), size: sizeField.getValue(), files: filesField.getValue(),
                 typeId: typeIndex >= 0 ? typeIds[typeIndex] : "", logLocally: locallySwitch.checked,
                 target: targetField.enabled && ti >= 0 && ti < targets.length ? targets[ti] : null, remoteHost: remoteHost }
    }

    CustomComboBoxWithLabel {
        id: machineField
        Layout.fillWidth: true
        visible: page.machineShown
        label: page.kind === 1 ? qsTr("Client name") : qsTr("Media server name")
    }
    CustomSpinBoxWithLabel {
        id: sizeField
        Layout.fillWidth: true
        enabled: page.canEdit
        label: qsTr("Maximum log file size")
        mark: qsTr("Mb")
        min: 1
        max: 1000
        value: Logic.defaults.size
    }
    CustomSpinBoxWithLabel {
        id: filesField
        Layout.fillWidth: true
        enabled: page.canEdit
        label: qsTr("Maximum number of log files in rotation")
        min: 1
        max: 1000
        value: Logic.defaults.files
    }
    CustomComboBoxWithLabel {
        id: levelField
        Layout.fillWidth: true
        enabled: page.canEdit
        label: qsTr("Logs level")
    }
    CustomComboBoxWithLabel {
        id: typeField
        Layout.fillWidth: true
        enabled: page.canEdit
        label: qsTr("Logging type")
        onSelected: page.typeChanged()
    }
    CustomSwitchWithLabel {
        id: locallySwitch
        Layout.fillWidth: true
        label: qsTr("Log locally")
        checked: true
        enabled: false
    }
    CustomComboBoxWithLabel {
        id: targetField
        Layout.fillWidth: true
        enabled: false
        label: qsTr("Report target")
        promt: "#report_target"
    }
    CustomSwitchWithLabel {
        id: applyAllSwitch
        Layout.fillWidth: true
        visible: page.applyAllShown
        enabled: page.canEdit
        label: page.kind === 1 ? qsTr("Apply logs settings to all clients") : qsTr("Apply logs settings to all media servers")
        promt: qsTr("When this option is selected, all local log settings will be deleted and replaced with the current global settings")
    }
    FormButton {
        enabled: page.canEdit
        buttonText: qsTr("Set default values")
        onClicked: page.setDefaults()
    }
}
