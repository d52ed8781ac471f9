import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import modelsView 1.0
import TableModels 1.0
import KSServ 1.0
import "../RepositoryLogic.js" as Logic
import "../.."

// "Granular restore": how a part of the backup is chosen, what was chosen, and the granular list
// the restore gets (empty: a full restore).
CustomColumnLayout {
    id: root
    headerText: qsTr("Granular restore")
    property var control: null
    property string resourceType: ""
    property string mailRestoreGranularPath: ""
    property var highLoadArgs: []
    property int granularModelSize: -1
    property var granularList: []
    property var chosen: []
    property alias treeChosen: chosenTree.hasChosenElement
    readonly property string workmailResourceType: Logic.workmailResourceType
    readonly property string routeName: Logic.route(resourceType)
    // Set while the chosen-items table filters its column: it stays to show the filter.
    property bool tableFiltered: false
    readonly property bool tableShown: routeName !== "tree"
                                       && (chosen.length > 0 || (Logic.isList(highLoadArgs) && highLoadArgs.length > 0) || tableFiltered)
    readonly property bool treeShown: routeName === "tree" && treeChosen
    readonly property alias chosenFilesTableViewAlias: table
    readonly property alias chosenTree: chosenTree
    readonly property alias exportButton: exportButton
    state: "Restore"

    function server(command, args) {
        return requests.reply(command, args)
    }
    function getGranularModelData() {
        return Logic.granularModelData(resourceType, highLoadArgs, treeChosen, mailRestoreGranularPath, chosen)
    }
    function fillGranularRestoreFilesModel(list) {
        chosen = Logic.mergeChosen(routeName === "list" ? [] : chosen, list.map(String), routeName === "list")
    }
    function addItems() {
        if (!control)
            return
        var id = String(control.recordId)
        if (routeName === "list") {
            var users = server(KSServ.MSG_GET_LIST_OF_EMAIL_USERS, [id, "1000000", "0"])
            if (users === undefined)
                return
            if (!Logic.isListReply(users)) {
                Notifier.showError(qsTr("The server has no mailbox list of record %1.").arg(id), String(users), [])
                return
            }
            control.seted(pageSources.emailSelectionPage, qsTr("Granular restoration mailboxes list"), [id, resourceType, users])
        } else if (routeName === "tree") {
            control.seted(pageSources.repositoryGranularRestorationTree, qsTr("Granular restoration entities list"), [id, resourceType])
        } else if (granularModelSize > 0) {
            control.seted(pageSources.granularRestoreTableCommon, qsTr("Granular restoration files list"), [granularModelSize, granularList])
        } else {
            var reply = server(KSServ.MSG_GET_FILE_LIST_RECORD_ID, [id])
            if (reply === undefined)
                return
            // Ok without a list: the server answered with a text such as "WRONG RECORD ID:".
            if (!Logic.isListReply(reply)) {
                Notifier.showError(qsTr("The server has no file list of record %1.").arg(id), String(reply), [])
                return
            }
            if (reply.length < 2 || Number(reply[0]) === 0)
                return
            granularModelSize = Number(reply[0])
            granularList = reply[1]
            control.seted(pageSources.granularRestoreTableCommon, qsTr("Granular restoration files list"), [granularModelSize, granularList])
        }
    }
    // Results of the selection pages.
    function filesSelected(list) {
        fillGranularRestoreFilesModel(list)
        table.selection.clear()
    }
    function mailSelected(args) {
        fillGranularRestoreFilesModel(Logic.selectionRows(args))
        highLoadArgs = args
    }
    // The chosen rows are shown through a proxy over the tree page's model, which stays alive.
    function treeSelected(path) {
        mailRestoreGranularPath = path
        chosenTree.model = TreeModel.getMailProxyModel()
        treeChosen = true
    }
    // By the rows' texts: the table may show them filtered or sorted.
    function excludeItems() {
        var removed = table.getSelected(0).map(String)
        chosen = chosen.filter(function (t) { return removed.indexOf(t) === -1 })
        table.selection.clear()
        highLoadArgs = Logic.excludeFromSelection(highLoadArgs, removed)
    }
    function clearAll() {
        if (tableShown) {
            table.selection.clear()
            chosen = []
        }
        if (treeShown) {
            treeChosen = false
            TreeModel.resetStatuses()
        }
        highLoadArgs = []
    }

    onChosenChanged: chosenApi.setRows(chosen, 1)

    TableModel { id: chosenApi }
    Connections {
        target: chosenApi
        function onFiltered() { root.tableFiltered = chosenApi.isSoftFilteredColumn(0) }
    }
    PageSources { id: pageSources }
    readonly property ServerRequests requests: ServerRequests {}

    PageText {
        Layout.fillWidth: true
        visible: !root.tableShown && !root.treeShown
        wrapMode: Text.WordWrap
        text: qsTr("Granular restoration is currently disabled.\nIn order to enable granular restoration, add the necessary ")
              + (root.routeName === "tree" ? qsTr("objects") : qsTr("files"))
              + qsTr(" from this backup by clicking on the \"Add items\" button.")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: GuiConfig.style.itemSpacing
        CustomIconedButtonWithLabel {
            state: "AddButton"
            label: qsTr("Add items")
            visible: root.state !== "RestoreVM" && (root.tableShown || !root.treeShown)
            onClicked: root.addItems()
        }
        CustomIconedButtonWithLabel {
            state: "DeleteButton"
            label: qsTr("Exclude items")
            visible: root.tableShown
            enabled: table.selectionCount > 0
            onClicked: root.excludeItems()
        }
        CustomIconedButtonWithLabel {
            state: "ClearAll"
            enabled: (root.tableShown && root.chosen.length > 0) || root.treeShown
            onClicked: root.clearAll()
        }
        Item { Layout.fillWidth: true }
        CustomIconedButton {
            id: exportButton
            state: "Download"
            visible: root.tableShown
            onClicked: table.exportClicked()
        }
    }
    CustomTableView {
        id: table
        visible: root.tableShown
        Layout.fillWidth: true
        Layout.preferredHeight: 6 * GuiConfig.style.itemHeight
        modelApi: chosenApi
        name: "ChosenFilesForGranularRestoration"
        updateTable: false
        function initialFiltration() { Logic.serverOrder(modelApi) }
        columns: [qsTr("Selected items")]
        contextMenuList: [
            [qsTr("Add items"), root.addItems, root.state !== "RestoreVM"],
            [qsTr("Exclude items"), root.excludeItems, table.selectionCount > 0]
        ]
    }
    GranularTree {
        id: chosenTree
        name: "ChosenMailObjectsForGranularRestoration"
        onlyForShowingChosenOnes: true
        mailType: root.resourceType
        visible: root.treeShown
        Layout.fillWidth: true
        Layout.preferredHeight: 6 * GuiConfig.style.itemHeight
    }
}
