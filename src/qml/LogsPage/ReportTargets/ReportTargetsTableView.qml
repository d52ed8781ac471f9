import QtQuick 2.15
import KSServ 1.0
import customItems 1.0
import dialogs 1.0
import "../.."
import "../../AdminingPage"
import "ReportTargetsLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// The report targets: a collector bound to a protocol and a format. Enabling a target and CEF
// audit reporting are requests to the backup server; the switches then show what it wrote.
ReportListPage {
    id: page
    pageName: "Report recipients"
    title: qsTranslate("ShellLogic", "Report targets")
    emptyText: qsTr("No report targets yet")
    statusColumns: [4, 6, 7]
    statusOnText: qsTr("on")
    statusOffText: qsTr("off")
    context: "ReportTargetsTableView"
    editor: pageSources.reportTargetProperties
    addTitle: qsTr("Add report target")
    removeQuestion: qsTr("Remove selected targets?")
    removeCommand: KSServ.MSG_KSM_REPORT_TARGET_REMOVE
    readonly property bool cefFormat: one && String(table.getCurrent(3)) === "CEF"
    // Sends a server request; true when the server did it. A test may wrap it.
    property var send: function (command, args) { return requests.ran(command, args) }
    property alias enableSwitch: enableSwitch
    property alias cefSwitch: cefSwitch
    property alias cefDialog: cefDialog

    // The switches follow the chosen row as the catalogue holds it.
    function syncSwitches() {
        enableSwitch.setChecked(one && String(table.getCurrent(6)) === statusOnText)
        cefSwitch.setChecked(cefFormat && String(table.getCurrent(7)) === statusOnText)
    }
    function switchTarget(on) {
        if (!one)
            return
        send(on ? KSServ.MSG_KSM_REPORT_TARGET_ENABLE : KSServ.MSG_KSM_REPORT_TARGET_DISABLE,
             [String(table.getCurrent(0))])
        table.updateModel()
    }
    function askCef() {
        var on = !cefSwitch.checked
        cefSwitch.setChecked(!on)
        cefDialog.turnOn = on
        cefDialog.target = String(table.getCurrent(0))
        cefDialog.showDialog(on ? qsTr("Switch on audit logs for chosen report target?")
                                : qsTr("Switch off audit logs for chosen report target?"), 0, [])
    }
    // Stops at the first refusal, which the server command path has shown.
    function switchCef(on, target) {
        Logic.sendInTurn(Logic.cefRequests(on, target, {
                                                add: KSServ.MSG_KSM_CEF_REPORTING_ADD,
                                                remove: KSServ.MSG_KSM_CEF_REPORTING_REMOVE,
                                                enable: KSServ.MSG_KSM_CEF_REPORTING_ENABLE,
                                                disable: KSServ.MSG_KSM_CEF_REPORTING_DISABLE
                                            }), send)
        table.updateModel()
    }

    table.name: "ReportTargetsTableView"
    table.columns: [qsTr("ID"), qsTr("Server"), qsTr("Protocol"), qsTr("Format"), qsTr("TLS enabled"),
        qsTr("TLS certificate"), qsTr("Enabled"), qsTr("CEF enabled"), qsTr("Description")]
    query: Logic.targetsQuery(Authorizer.sqlQuoted(statusOnText), Authorizer.sqlQuoted(statusOffText))
    Connections {
        target: page.table
        function onLeftClicked(row) { page.syncSwitches() }
        function onSelectionCountChanged() { page.syncSwitches() }
        function onModelIsLoadedChanged() { if (page.table.modelIsLoaded) page.syncSwitches() }
    }
    readonly property ServerRequests requests: ServerRequests {}
    CustomDialog {
        id: cefDialog
        property bool turnOn: false
        property string target: ""
        execAction: function (action, args) { page.switchCef(turnOn, target) }
    }

    CustomSeparatorOfTableButtons {}
    CustomSwitchWithLabel {
        id: enableSwitch
        inTableHeader: true
        label: qsTr("Enable")
        enabled: page.one
        reason: LayoutLogic.chooseRowsFirst(false)
        onClicked: page.switchTarget(checked)
    }
    CustomSwitchWithLabel {
        id: cefSwitch
        inTableHeader: true
        label: qsTr("Enable CEF")
        enabled: page.cefFormat
        reason: page.one ? qsTr("The chosen target's format is not CEF.") : LayoutLogic.chooseRowsFirst(false)
        onClicked: page.askCef()
    }
}
