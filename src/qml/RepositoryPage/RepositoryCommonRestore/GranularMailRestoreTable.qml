import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
import QtQuick.Controls 1.4 as C1
import customItems 1.0
import KSServ 1.0
import "../RepositoryLogic.js" as Logic
import "../.."

// The mail list pages' common part: one column of names, the chosen names in the order first
// selected, a drill-down button and Apply. One emission on the deepest page reaches the restore.
CustomPageInStackView {
    id: base
    state: "Common"
    property string recordId: ""
    property string resourceType: ""
    property var chosenElementsList: []
    property int nameColumnNumber: 0
    property var control: null
    property string columnTitle: ""
    property bool lastOk: false
    readonly property alias table: table
    readonly property var listType: Logic.GranularListType
    readonly property bool drillDownShown: state === "User" || (state === "Folder" && resourceType === Logic.workmailResourceType)
    signal backupElemenetsSelected(var args)

    function setColumns(args) { columnTitle = args[0] }
    function fillGranularRestorationModel(list) {
        rows.clear()
        for (var i = 0; i < list.length; ++i)
            rows.append({ col0: String(list[i]) })
    }
    function request(command, args) {
        lastOk = false
        var v = KSServ.exec(command, args)
        if (!lastOk)
            return undefined
        if (v === undefined || typeof v === "string") {
            Notifier.showError(qsTr("The server has no such list in record %1.").arg(recordId), String(v), [])
            return undefined
        }
        return v
    }
    // The selection goes back to the page that opened this one, which forwards or uses it.
    function connectToOpener() {
        var opener = StackView.view ? StackView.view.get(StackView.index - 1) : null
        if (opener && typeof opener.backupElemenetsSelected === "function" && opener.backupElemenetsSelected.connect)
            backupElemenetsSelected.connect(opener.backupElemenetsSelected)
        else if (opener && typeof opener.mailSelected === "function")
            backupElemenetsSelected.connect(opener.mailSelected)
        if (opener && opener.recordId !== undefined && recordId === "") {
            recordId = String(opener.recordId)
            resourceType = String(opener.resourceType)
        }
    }
    function bookkeeping() {
        var selected = [], shown = []
        for (var r = 0; r < rows.count; ++r) {
            shown.push(rows.get(r).col0)
            if (table.selection.contains(r))
                selected.push(rows.get(r).col0)
        }
        chosenElementsList = Logic.updateChosen(chosenElementsList, selected, shown)
    }
    function emitSelection(args) { backupElemenetsSelected(args) }
    // Every list page on the way closes when the selection passes through it.
    onBackupElemenetsSelected: closed()

    ListModel { id: rows }
    Connections { target: KSServ; function onActionExecuted(act) { base.lastOk = true } }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: GuiConfig.spacingOfPageBlock()
        spacing: GuiConfig.itemSpacing()
        RowLayout {
            Layout.fillWidth: true
            DefButton {
                visible: base.drillDownShown
                buttonText: base.state === "User" ? qsTr("Select folders") : qsTr("Select messages")
                enabled: table.selectionCount === 1
                onClicked: if (base.chosenElementsList.length > 0) base.control.sendChosenList(String(base.chosenElementsList[0]))
            }
            Item { Layout.fillWidth: true }
            DefButton {
                buttonText: qsTr("Apply")
                visible: !(base.state === "Folder" && base.resourceType === Logic.workmailResourceType)
                enabled: table.selectionCount > 0 || base.chosenElementsList.length > 0
                onClicked: if (base.chosenElementsList.length > 0) base.control.sendChosenList(base.chosenElementsList.slice())
            }
        }
        C1.TableView {
            id: table
            readonly property int selectionCount: selection.count
            Layout.fillWidth: true
            Layout.fillHeight: true
            selectionMode: C1.SelectionMode.MultiSelection
            model: rows
            C1.TableViewColumn { role: "col0"; title: base.columnTitle; width: table.width - 2 }
            Connections {
                target: table.selection
                function onSelectionChanged() { base.bookkeeping() }
            }
            Text {
                anchors.centerIn: parent
                visible: rows.count === 0
                text: qsTr("The list is empty")
                font.family: GuiConfig.itemTextFont()
                font.pixelSize: GuiConfig.itemTextSize()
                color: GuiConfig.textColorOfEnabledItem2()
            }
        }
    }
}
