import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import "StorageLogic.js" as Logic
import ".."
import "../EditorState.js" as EditorState

// Where the backups of one rule or strategy are copied or moved, and when.
EditorPage {
    id: page
    title: qsTr("Replication properties")
    addCommand: KSDb.AddPoolOperation
    updateCommand: KSDb.UpdatePoolOperation
    property string ownerId: ""
    property string ownerPool: ""
    property int kind: 0
    property string operationId: ""
    readonly property int criterion: Math.max(criteria.getCurrentIndex(), 0)
    readonly property alias action: action
    readonly property alias pools: pools
    readonly property alias criteria: criteria
    readonly property alias capacity: capacity
    readonly property alias period: period
    readonly property alias windowStart: windowStart
    readonly property alias windowEnd: windowEnd

    function set(args) {
        if (openAs(EditorState.addOrEdit(args, 4, 5), args) === "")
            return
        ownerId = String(args[1]); ownerPool = String(args[2]); kind = Number(args[3])
        period.setPeriodList(commands.listOf(KSDb.GetPeriodList, [true]), commands.listOf(KSDb.GetPeriodList, []))
        if (!editing) {
            loadDestinations()
            return
        }
        operationId = String(args[4])
        var v = commands.run(KSDb.GetPoolOperation, [kind, operationId]).value
        if (!v)
            return
        pools.setNames([String(v[1])])
        pools.setCurrentIndex(0)
        action.setCurrentIndex(Number(v[2]) === 9 ? 0 : 1)
        criteria.setCurrentIndex(Logic.criterionOf(v[3] === true || String(v[3]) === "true",
                                                   v[5] === true || String(v[5]) === "true",
                                                   v[7] === true || String(v[7]) === "true"))
        capacity.setValue(Number(v[4]))
        if (v[6] !== undefined && v[6] !== null && String(v[6]) !== "")
            period.setValue(String(v[6]))
        windowStart.text = Logic.timeText(v[8])
        windowEnd.text = Logic.timeText(v[9])
    }
    function loadDestinations() {
        var list = commands.run(KSDb.GetAvailableDestinationPools, [ownerPool, Math.max(action.getCurrentIndex(), 0)]).value
        list = list ? Array.prototype.slice.call(list).map(String) : []
        if (list.length === 0) {
            Notifier.showWarning(qsTr("There are no available pools for current action."))
            Qt.callLater(page.closed)
            return
        }
        pools.setNames(list)
        pools.setCurrentIndex(0)
    }
    function values() {
        return Logic.operationValues(Number(ownerId), pools.currentText, action.getCurrentIndex() === 1, criterion,
                                     capacity.getValue(), period.getValue(), windowStart.text, windowEnd.text)
    }
    function save() {
        if (pools.currentText === "") {
            Notifier.showWarning(qsTr("There are no available pools for current action."))
            return
        }
        saveWith(editing ? [kind, operationId, values()] : [kind, values()])
    }
    StorageForm {
        id: form
        headerText: qsTr("Replication")
        CustomComboBoxWithLabel {
            id: action; label: qsTr("Action type: "); model: [qsTr("Copy"), qsTr("Move")]; enabled: page.adding; Layout.fillWidth: true
            Component.onCompleted: setCurrentIndex(0)
        }
        CustomComboBoxWithLabel { id: pools; label: qsTr("Pools list: "); enabled: page.adding; Layout.fillWidth: true }
        CustomComboBoxWithLabel {
            id: criteria; label: qsTr("Criteria of execution: "); Layout.fillWidth: true
            model: [qsTr("After backup creation"), qsTr("Reaching the capacity percentage"), qsTr("Periodically"), qsTr("One of the criteries")]
            Component.onCompleted: setCurrentIndex(0)
        }
        CustomSpinBoxWithLabel { id: capacity; label: qsTr("Source pool completion: "); mark: " %"; min: 0; max: 100; value: 80; visible: page.criterion === 1 || page.criterion === 3; Layout.fillWidth: true }
        CustomPeriodWithLabel { id: period; label: qsTr("Execute every: "); visible: page.criterion === 2 || page.criterion === 3; Layout.fillWidth: true }
        CustomTextFieldWithLabel { id: windowStart; label: qsTr("Window start: "); text: "00:00"; visible: page.criterion !== 0; textInputValidator: RegExpValidator { regExp: /^([01]\d|2[0-3]):[0-5]\d$/ } Layout.fillWidth: true }
        CustomTextFieldWithLabel { id: windowEnd; label: qsTr("Window end: "); text: "23:59"; visible: page.criterion !== 0; textInputValidator: RegExpValidator { regExp: /^([01]\d|2[0-3]):[0-5]\d$/ } Layout.fillWidth: true }
    }
}
