import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0
import modelsView 1.0
import TableModels 1.0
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
    property string viewName: ""
    readonly property alias table: table
    readonly property var listType: Logic.GranularListType
    readonly property bool drillDownShown: state === "User" || (state === "Folder" && resourceType === Logic.workmailResourceType)
    signal backupElemenetsSelected(var args)

    function setColumns(args) {
        columnTitle = args[0]
        table.columns = args
        table.initColumns()
    }
    // Mailbox lists run to a million names: they go to the native model in one call.
    function fillGranularRestorationModel(list) {
        table.selection.clear()
        rowsApi.setRows(list.map(String), 1)
    }
    function request(command, args) {
        var r = requests.run(command, args)
        var v = r.value
        if (!r.ok)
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
    // The names the table shows under its filter, looked up only when a chosen name is no
    // longer selected, and kept until the rows or the filter change.
    property var shownNames: null
    function isShown(text) {
        if (shownNames === null) {
            var names = Object.create(null)
            for (var r = 0; r < table.rowCount; ++r)
                names[String(rowsApi.get(r, nameColumnNumber))] = true
            shownNames = names
        }
        return shownNames[text] === true
    }
    function bookkeeping() {
        chosenElementsList = Logic.updateChosen(chosenElementsList, table.getSelected(nameColumnNumber).map(String), isShown)
    }
    function emitSelection(args) { backupElemenetsSelected(args) }
    // Every list page on the way closes when the selection passes through it.
    onBackupElemenetsSelected: closed()

    TableModel { id: rowsApi }
    readonly property ServerRequests requests: ServerRequests {}
    Connections {
        target: rowsApi
        function onModelIsLoaded() { base.shownNames = null }
        function onFiltered() { base.shownNames = null }
    }
    CustomContextMenuRowLayout {
        id: buttons
        table: table
        DefButton {
            visible: base.drillDownShown
            buttonText: base.state === "User" ? qsTr("Select folders") : qsTr("Select messages")
            enabled: table.selectionCount === 1
            onClicked: if (base.chosenElementsList.length > 0) base.control.sendChosenList(String(base.chosenElementsList[0]))
        }
    }
    // What to choose, while nothing is: Apply (and the way to a mailbox's folders or a folder's
    // messages) stay greyed until then.
    readonly property string hint: state === "User" ? qsTr("Select the mailboxes to restore, then press Apply; to restore some of a mailbox's folders, select that mailbox alone and press Select folders.")
                                 : !apply.visible ? qsTr("Select a folder, then press Select messages to choose its messages.")
                                 : drillDownShown ? qsTr("Select the folders to restore, then press Apply; to restore some of a folder's messages, select that folder alone and press Select messages.")
                                 : state === "Folder" ? qsTr("Select the folders to restore, then press Apply.")
                                 : qsTr("Select the messages to restore, then press Apply.")
    readonly property alias hintNotice: hintNotice
    PageNotice {
        id: hintNotice
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // Edge to edge with the table under it.
        anchors.topMargin: GuiConfig.style.itemSpacing
        visible: table.rowCount > 0 && table.selectionCount === 0 && base.chosenElementsList.length === 0
        notice: base.hint
    }
    // In the stack's title bar, as on the property pages.
    readonly property alias applyButton: apply
    property Item applyItem: ApplyButton {
        id: apply
        parent: base.contentItem
        visible: !(base.state === "Folder" && base.resourceType === Logic.workmailResourceType)
        enabled: table.selectionCount > 0 || base.chosenElementsList.length > 0
        onClicked: if (base.chosenElementsList.length > 0) base.control.sendChosenList(base.chosenElementsList.slice())
    }
    CustomTableView {
        id: table
        anchors.top: hintNotice.visible ? hintNotice.bottom : buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // The page's frame is the stack's: the table meets its edges.
        anchors.topMargin: GuiConfig.style.itemSpacing
        modelApi: rowsApi
        name: base.viewName
        updateTable: false
        function initialFiltration() { Logic.serverOrder(modelApi) }
        columns: [base.columnTitle]
        Connections {
            target: table.selection
            function onSelectionChanged() { base.bookkeeping() }
        }
        PageText {
            anchors.centerIn: parent
            visible: table.modelIsLoaded && table.rowCount === 0
            text: qsTr("The list is empty")
        }
    }
}
