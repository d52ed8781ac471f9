import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import KSDb 1.0
import KSServ 1.0
import modelsView 1.0
import ".."
import "ServersLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// The servers tree: media servers, their pools and the pools' storages, with the media-server
// and pool menus.
CustomTreeView {
    id: tree
    property var restrictedForRemovingPoolIds: [1]
    property var pageSources: null
    // The first node is selected a moment after the tree is made; until then the right side is empty.
    readonly property bool figuresLoaded: !firstSelection.running
    readonly property Commands commands: Commands { who: "Servers" }

    model: TreeModel.getServerModel()
    headerVisible: false

    function startUpdateProcess() { model = TreeModel.getServerModel() }

    // A storage's type name is its pool's (column 1 of the parent).
    function typeNameOf(index) {
        return TreeModel.getType(index) === 0 ? TreeModel.getTextOfParent(index, 1) : TreeModel.getText(index, 1)
    }
    function selectItem(index) {
        selectedIndex = index
        var type = TreeModel.getType(index)
        var id = TreeModel.getId(index)
        var name = TreeModel.getText(index, 0)
        selected(type, id, typeNameOf(index))
        selectOnly(index)
        args = [type, id, name]
    }
    function open(key, title, pageArgs) {
        if (pageSources)
            seted(pageSources[key], title, pageArgs)
    }
    function openLogSettings() {
        var id = args[1], host = args[2]
        var exists = String(commands.lookUpValue(
                    "SELECT EXISTS ( SELECT FROM media_servers_logging_configuration\n        WHERE media_server_id = " + id + " )",
                    "exists")) === "true"
        if (exists)
            open("logsLocalSettingsProperties", qsTr("Edit local log setting for the media server: %1").arg(host),
                 ["edit", 0, id, host])
        else
            open("logsLocalSettingsProperties", qsTr("Add local log setting for the media server: %1").arg(host),
                 ["addSpecific", 0, id, host])
    }

    contextMenuZeroLevelList: [
        [qsTr("Add pool"), function () { open("poolProperties", qsTr("Add pool"), ["add", args[2]]) },
         KSDb.checkUsersPermissions(KSDb.AddPool)],
        [qsTr("Delete"), function () {
            dialogAction(qsTr("Delete selected media server %1?").arg(args[2]), [args[2]], KSDb.DeleteMediaServer)
        }, KSDb.checkUsersPermissions(KSDb.DeleteMediaServer)],
        [qsTr("Logs"), openSubMenuAction, true, [
             [qsTr("Media server logs"), function () {
                 open("logsView", qsTr("Logs list for media server: %1").arg(args[2]),
                      ["media_servers_log", [["hostname", args[2]]]])
             }, true],
             [qsTr("Log settings"), openLogSettings,
              KSDb.checkUsersPermissions(KSDb.Count, "media_servers_logging_configuration")
              && KSDb.checkUsersPermissions(KSDb.UpdateLogSettings)]
         ]]
    ]
    contextMenuFirstLevelList: [
        [qsTr("Clone"), function () { open("poolProperties", qsTr("Clone pool"), ["clone", args[1]]) },
         KSDb.checkUsersPermissions(KSDb.AddPool)],
        [qsTr("Edit"), function () { open("poolProperties", qsTr("Edit pool: %1").arg(args[2]), ["edit", args[1]]) },
         KSDb.checkUsersPermissions(KSDb.UpdatePool)],
        [qsTr("Delete"), function () {
            dialogAction(qsTr("Delete selected pool %1?").arg(args[2]), [args[1]], KSDb.RemovePool, ["%1", false])
        }, KSDb.checkUsersPermissions(KSDb.RemovePool) && restrictedForRemovingPoolIds.indexOf(args[1]) === -1],
        [qsTr("Transition to..."), openSubMenuAction, true, [
             [qsTr("Repository"), function () {
                 open("repositoryTableView", qsTr("Repository list for pool: %1").arg(args[2]), [["pool", args[1]]])
             }, true],
             [qsTr("Task queue"), function () {
                 open("tasksTableView", qsTr("Tasks list for pool: %1").arg(args[2]), [["pool", args[1]]])
             }, true]
         ]]
    ]

    onClicked: selectItem(index)
    onDoubleClicked: {
        var type = TreeModel.getType(index)
        if (type === 2 && !Authorizer.checkUserPermission(0x1a))
            return
        doubleSelected(type, TreeModel.getId(index), typeNameOf(index))
    }
    function selectFirst() {
        if (model && model.rowCount() > 0)
            selectItem(model.index(0, 0))
    }
    // The page's right side must exist before the first selection shows something in it.
    // A timer of the tree's own: a selection still pending when the page closes goes with it.
    Component.onCompleted: firstSelection.start()
    Timer {
        id: firstSelection
        interval: 0
        onTriggered: tree.selectFirst()
    }

    Connections {
        target: KSDb
        function onActionExecuted(act) { if (Logic.reloadsAfterCatalogue(act, KSDb)) tree.startUpdateProcess() }
    }
    Connections {
        target: KSServ
        function onActionExecuted(act) { if (Logic.serverReloadCommands.indexOf(act) !== -1) tree.startUpdateProcess() }
    }

    itemDelegate: CustomTreeViewItem {
        parentTree: tree
        readonly property int nodeType: styleData.value ? styleData.value.type : -1
        // A server's name reads on its status pill; the texts beside a name read in the tree's own
        // colour, on a selected row too.
        readonly property bool statusPill: nodeType === 1 && styleData.column === 0
        backgroundColor: statusPill ? (styleData.value.status === 1 ? "#009B82" : "#BF3B24") : "transparent"
        textColor: statusPill ? ThemeLogic.textOn(GuiConfig.style, backgroundColor)
                 : styleData.column !== 0 ? GuiConfig.style.textColorOfEnabledItem2
                 : nodeType === 2 ? GuiConfig.style.textColorOfEnabledItem3 : GuiConfig.style.textColorOfEnabledItem4
        mouseAreaVisible: text !== ""
    }

    C1.TableViewColumn { role: "col0"; title: qsTr("Server") }
    C1.TableViewColumn { role: "col1"; title: qsTr("Other") }
    C1.TableViewColumn { role: "col2"; title: qsTr("Description") }
}
