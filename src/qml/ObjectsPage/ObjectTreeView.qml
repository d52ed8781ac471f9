import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import modelsView 1.0
import ".."
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic
import "qrc:/common_gui/qml/modelsView/TableViewLogic.js" as Cells

// The object tree: client groups, their clients and the clients' modules, with a search field,
// the client buttons and the group and client menus.
Item {
    id: root
    property var pageSources: null
    property alias tree: tree
    property alias searchField: search
    property alias searchTimer: searchTimer
    property alias loadRetryTimer: retry
    readonly property alias urgentButton: urgentButton
    readonly property alias propertiesButton: propertiesButton
    readonly property alias updateButton: updateButton
    property bool clientButtonsVisible: false
    // The selected client's hardware id, for the archive check before a deletion.
    property string selectedHwid: ""
    readonly property bool mayOpenClient: Authorizer.checkUserPermission(0x1c)
    // Not a page, so it holds its own; a test may wrap its `exec` to see the arguments.
    readonly property Commands commands: Commands { who: "Objects" }

    signal selected(int type, int id, string name)
    signal doubleSelected(int type, int id, string name)
    signal seted(var page, string title, var args)

    function reload() {
        clientButtonsVisible = false
        tree.startBusyIndicator()
        if (!tree.model || tree.model !== TreeModel.getModel() || TreeModel.treeType !== 0)
            tree.model = TreeModel.getObjectModel()
        TreeModel.updateModel()
    }
    function modelLoaded() {
        if (!root.visible || !tree.model || typeof tree.model.makeTree !== "function")
            return
        tree.model.makeTree(search.text)
        TreeModel.updateStatus()
        tree.stopBusyIndicator()
    }
    function open(key, title, args) {
        if (pageSources)
            seted(pageSources[key], title, args)
    }
    function selectItem(index) {
        tree.selectedIndex = index
        var type = TreeModel.getType(index)
        var id = TreeModel.getId(index)
        var name = TreeModel.getText(index, 0)
        tree.args = [type, id, name, TreeModel.hasChildren(index)]
        selectedHwid = type === 2 ? TreeModel.getText(index, 1) : ""
        tree.selectOnly(index)
        clientButtonsVisible = type === 2
        selected(type, id, name)
    }
    function openClient() {
        if (tree.args[0] === 2 && mayOpenClient)
            doubleSelected(2, tree.args[1], tree.args[2])
    }
    function urgentBackup() {
        open("urgentBackup", qsTr("Urgent backup"), [tree.args[2], tree.args[1]])
    }
    function deleteGroup() {
        var id = tree.args[1], name = tree.args[2]
        if (tree.args[3]) {
            Notifier.showWarning(qsTr("Can't delete client group %1").arg(name), qsTr("Group %1 have clients").arg(name), [])
            return
        }
        tree.dialogAction(qsTr("Delete selected client group %1?").arg(name), [id], KSDb.DeleteClientGroups, ["%1", false])
    }
    function resetPassword() {
        tree.dialogAction(qsTr("Reset password for selected client %1?").arg(tree.args[2]), [tree.args[1]],
                          KSDb.ResetClientPassword)
    }
    function deleteClient() {
        var id = tree.args[1], name = tree.args[2]
        var check = commands.run(KSDb.CheckArchivesBeforeRemoving, [3, selectedHwid])
        if (!check.ok)
            return
        if (check.value)
            tree.dialogAction(qsTr("Delete selected client %1 with related archives?").arg(name), [id],
                              KSDb.DeleteClient, ["%1", false], "Cascade")
        else
            tree.dialogAction(qsTr("Delete selected client %1?").arg(name), [id], KSDb.DeleteClient, ["%1", false], "Common")
    }
    // A client whose host is also a media server shares that server's log settings.
    function logsSettings() {
        var id = tree.args[1], name = tree.args[2]
        var res = commands.lookUpRow(
                    "SELECT id AS msId, id in (SELECT media_server_id FROM media_servers_logging_configuration) AS msHasSettings, "
                    + "(clients.client_id IN (SELECT client_id FROM clients_logging_configuration)) clientHasSettings "
                    + "FROM media_servers RIGHT JOIN clients ON clients.hostname = media_servers.hostname WHERE clients.client_id = "
                    + Number(id), ["msId", "msHasSettings", "clientHasSettings"])
        var msId = Number(res.msId), msHas = res.msHasSettings === true
        var clientHas = res.clientHasSettings === true
        var isClient = !(msId > 0)
        var what = isClient ? qsTr("client") : qsTr("media server")
        var label = name + " (" + selectedHwid + ")"
        if (msHas || clientHas)
            open("logsLocalSettingsProperties", qsTr("Edit local log setting for the %1: %2").arg(what).arg(name),
                 ["edit", isClient ? 1 : 0, isClient ? id : msId, label])
        else
            open("logsLocalSettingsProperties", qsTr("Add local log setting for the %1: %2").arg(what).arg(name),
                 ["addSpecific", isClient ? 1 : 0, isClient ? id : msId, label])
    }

    Component.onCompleted: reload()
    onVisibleChanged: if (visible) reload()

    Connections {
        target: TreeModel
        function onModelIsLoaded() { root.modelLoaded() }
        function onModelIsNotLoaded() { if (root.visible) retry.restart() }
    }
    Connections {
        target: tree.model
        ignoreUnknownSignals: true
        function onUpdateStatusFinished() { tree.startUpdateStatusTimer() }
    }
    Timer {
        id: retry
        interval: 100
        onTriggered: TreeModel.updateModel()
    }
    Timer {
        id: searchTimer
        interval: 1000
        onTriggered: if (tree.model && typeof tree.model.makeTree === "function") tree.model.makeTree(search.text)
    }

    RowLayout {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: GuiConfig.style.itemSpacing
        CustomTextField {
            id: search
            Layout.fillWidth: true
            Layout.minimumWidth: 2 * GuiConfig.style.itemHeight
            placeholderText: qsTr("Search")
            onTextChanged: searchTimer.restart()
        }
        CustomIconedButton {
            id: urgentButton
            state: "Urgent backup"
            visible: root.clientButtonsVisible
            enabled: root.mayOpenClient
            onClicked: root.urgentBackup()
            CustomToolTip { text: qsTr("Urgent backup"); visible: urgentButton.containsMouse; y: parent.height }
        }
        CustomIconedButton {
            id: propertiesButton
            state: "SettingsButton"
            visible: root.clientButtonsVisible
            enabled: root.mayOpenClient
            onClicked: root.openClient()
            CustomToolTip { text: qsTr("Properties"); visible: propertiesButton.containsMouse; y: parent.height }
        }
        CustomIconedButton {
            id: updateButton
            state: "Update"
            enabled: !tree.busyIndicatorRunning
            onClicked: root.reload()
            CustomToolTip { text: qsTr("Update tree"); visible: updateButton.containsMouse; y: parent.height }
        }
    }

    CustomTreeView {
        id: tree
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: GuiConfig.style.itemSpacing
        model: null
        headerVisible: false
        // A description the pane leaves room for a few letters of goes: the names keep the pane,
        // and a name shows its node's description in its tooltip.
        leastColumnWidth: root.descriptionMinimum
        onClicked: root.selectItem(index)
        onDoubleClicked: {
            if (TreeModel.getType(index) === 2 && root.mayOpenClient)
                root.doubleSelected(2, TreeModel.getId(index), TreeModel.getText(index, 0))
        }
        onSeted: root.seted(page, title, args)
        onActionDone: {
            if (action === KSDb.DeleteClientGroups || action === KSDb.DeleteClient)
                root.reload()
        }

        contextMenuZeroLevelList: [
            [qsTr("Edit"), function () {
                root.open("clientsGroupProperties", qsTr("Edit client group: %1").arg(tree.args[2]), ["edit", tree.args[1]])
            }, KSDb.checkUsersPermissions(KSDb.UpdateClientGroups)],
            [qsTr("Delete"), root.deleteGroup, KSDb.checkUsersPermissions(KSDb.DeleteClientGroups) && tree.args[1] !== 1]
        ]
        contextMenuFirstLevelList: [
            [qsTr("Urgent backup"), root.urgentBackup, root.mayOpenClient],
            [qsTr("Actions"), tree.openSubMenuAction, true, [
                 [qsTr("Reset password"), root.resetPassword, KSDb.checkUsersPermissions(KSDb.ResetClientPassword)],
                 [qsTr("Delete"), root.deleteClient, KSDb.checkUsersPermissions(KSDb.DeleteClient)]
             ]],
            [qsTr("Settings"), tree.openSubMenuAction, true, [
                 [qsTr("Client settings"), function () {
                     root.open("clientProperties", qsTr("Client settings: ") + tree.args[2], ["edit", tree.args[1]])
                 }, KSDb.checkUsersPermissions(KSDb.UpdateClientSettings)],
                 [qsTr("Bandwidth settings"), function () {
                     root.open("clientBandwidthTableView", qsTr("Bandwidth of client: ") + tree.args[2],
                               [["client", tree.args[1]]])
                 }, root.mayOpenClient],
                 [qsTr("DRP settings"), function () {
                     root.open("dRPSettingsProperties", qsTr("DRP Settings: ") + tree.args[2], [tree.args[1]])
                 }, root.mayOpenClient],
                 [qsTr("Logs settings"), root.logsSettings,
                  KSDb.checkUsersPermissions(KSDb.Count, "clients_logging_configuration")
                  && KSDb.checkUsersPermissions(KSDb.UpdateLogSettings)]
             ]],
            [qsTr("Properties"), root.openClient, root.mayOpenClient]
        ]

        itemDelegate: CustomTreeViewItem {
            parentTree: tree
            readonly property int nodeType: styleData.value ? styleData.value.type : -1
            backgroundColor: nodeType === 2 ? (styleData.value.status === 1 ? "#009B82" : "#BF3B24") : "transparent"
            textColor: nodeType === 1 ? GuiConfig.style.textColorOfEnabledItem3
                                      : nodeType === 2 ? ThemeLogic.textOn(GuiConfig.style, backgroundColor)
                                      : GuiConfig.style.textColorOfEnabledItem4
            // A client's name shows its hardware id; another text cut short shows whole. While the
            // pane is too narrow for the descriptions, a name shows its node's description too.
            readonly property bool hwidTip: nodeType === 2 && styleData.column === 0
            readonly property bool cut: implicitWidth > width + 1
            readonly property string hiddenDescription: styleData.column === 0 && descriptionColumn.width < 1
                                                        ? Cells.builtInName(TreeModel.getText(styleData.index, 2)) : ""
            readonly property string ownTip: hwidTip ? qsTr("HWID: ") + TreeModel.getText(styleData.index, 1) : cut ? text : ""
            tooltipVisible: (ownTip !== "" || hiddenDescription !== "") && mouseAreaContainsMouse
            tooltipText: [ownTip, hiddenDescription].filter(function (t) { return t !== "" }).join("\n")
            mouseAreaVisible: text !== ""
        }

        C1.TableViewColumn { role: "col0"; title: qsTr("Object") }
        C1.TableViewColumn { role: "col1"; title: qsTr("HWID"); visible: false }
        C1.TableViewColumn { id: descriptionColumn; role: "col2"; title: qsTr("Description") }
    }
    FontMetrics {
        id: descriptionFont
        font.family: TextRoles.family
        font.pixelSize: TextRoles.body
    }
    readonly property real descriptionMinimum: Math.ceil(8 * descriptionFont.averageCharacterWidth)
}
