import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import KSServ 1.0
import "TapeLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames
import "../StatusColours.js" as StatusColours
import ".."

// Every tape cartridge known to the backup system; changes go to the server, and adding, editing
// and deleting need service mode.
TapePage {
    id: page
    pageName: "Tape cartriges"
    title: qsTr("Tape cartridges")
    serviceNoticeText: qsTr("Please switch on service mode in global configuration to continue working with tape cartridges.")

    property var typeSpace: ({})
    readonly property alias table: table
    readonly property int selected: table.selectionCount
    readonly property bool canAdd: serviceMode && KSDb.checkUsersPermissions(KSDb.AddCartrige)
    readonly property bool canEdit: serviceMode && KSDb.checkUsersPermissions(KSDb.UpdateCartrige) && selected > 0
    readonly property bool canChangeStatus: permitted && selected > 0
    readonly property bool canDelete: serviceMode && KSDb.checkUsersPermissions(KSDb.DeleteCartrige) && selected > 0

    function set(args) {
        table.setSQLFilter(args && args.length > 0 ? args : [])
    }
    function addCartridge() {
        if (!canAdd)
            return
        if (!(Number(commands.lookUpValue("SELECT count(*) FROM pool_list WHERE pool_type IN (2,6)", "count")) > 0)) {
            Notifier.showWarning(qsTr("There are no associated tape libraries pools!"))
            return
        }
        seted(pageSources.tapeCartridgesProperties, qsTr("Add tape cartridges"), ["add"])
    }
    function editCartridges() {
        if (canEdit)
            seted(pageSources.tapeCartridgesProperties, qsTr("Edit tape cartridges"), ["edit", table.getSelected(0)])
    }
    function cloneCartridge() {
        seted(pageSources.tapeCartridgesProperties, qsTr("Clone tape cartridges"), ["clone", [table.getCurrent(0)]])
    }
    function changeStatus(command, name) {
        if (!canChangeStatus)
            return
        var tags = table.getSelected(7).map(String)
        var text = qsTr("%1 selected cartridges?").arg(name)
        if (command === KSServ.MSG_UNFREEZE_TAPE_LIBRARY_CARTRIDGE)
            text += qsTr("\n\nWarning\n After unfreezing the cartridge(s), the expiration date of backups will continue. Some backups could be deleted.")
        dialog.ask(name, text, function () {
            link.ran(command, tags)
            table.updateModel()
        })
    }
    function deleteCartridges() {
        if (!canDelete)
            return
        var ids = table.getSelected(0).map(String)
        var what = ids.length > 1 ? String(ids.length) : String(table.getCurrent(7))
        dialog.ask(qsTr("Delete"), qsTr("Delete %1 cartridge%2 from the collection?").arg(what).arg(ids.length > 1 ? qsTr("s", "plural ending of cartridge") : ""),
                   function () {
                       link.ran(KSServ.MSG_REMOVE_TAPE_CARTRIDGES, ids)
                       table.selection.clear()
                       table.updateModel()
                   })
    }
    function nativeSelected() {
        var types = table.getSelected(13), ids = table.getSelected(0), out = []
        for (var i = 0; i < ids.length; ++i)
            if (Number(types[i]) === 6)
                out.push(String(ids[i]))
        return out
    }
    function toRepositories() {
        var ids = nativeSelected()
        if (ids.length === 0)
            return
        var records = commands.lookUp(
                    "SELECT DISTINCT repository_id FROM tape_cartriges_repository WHERE tc_id IN(" + ids.map(Number).join(", ") + ")",
                    "repository_id")
        seted(pageSources.repositoryPage, qsTr("Repositories for tape cartridges with IDs: %1").arg(ids.join(", ")),
              [["record_id", records]])
    }
    function loadTypes() {
        var read = commands.lookUpColumns("select type, total_space from tape_types", ["type", "total_space"])
        var names = read.type, space = read.total_space
        var map = {}
        for (var i = 0; names && i < names.length; ++i)
            map[names[i]] = Number(space[i]) / (1024 * 1024 * 1024)
        typeSpace = map
    }
    // The status pill; the used amount is a plain size whose mark beside it takes the colour of
    // its share of the type's space, and pointing at the cell gives that share.
    function statusColour(which, role, value) {
        return role === 3 ? StatusColours.colour(GuiConfig.style, StatusColours.kindOf(Logic.CARTRIDGE_STATUS_KINDS, value), which)
                          : "transparent"
    }
    // The space in GB of the cartridge's type `type` (its row's column 1) for the used amount
    // `value`; 0 where unknown.
    function spaceOf(value, type) {
        if (type === undefined || value === undefined || value === null || value === "")
            return 0
        type = String(type)
        return type === "Unknown" || !(typeSpace[type] > 0) ? 0 : typeSpace[type]
    }
    function usageKind(value, type) {
        return Logic.usageLevel(Number(value), spaceOf(value, type))
    }
    function usageTip(value, type) {
        var percent = Logic.usagePercent(Number(value), spaceOf(value, type))
        return percent < 0 ? "" : qsTr("%1 % of the cartridge's space is in use").arg(percent)
    }
    function shownText(role, value, type) {
        if (value === undefined || value === null)
            return ""
        if (role === 3)
            return value === "" ? "" : Utils.getCartridgeStatusName(Number(value))
        if (role === 1)
            return CatalogueNames.settingName("tapeType", value)
        if (role === 6 && type !== undefined && String(type) === "Unknown")
            return qsTr("unknown")
        // Capacities in the common size texts, so every size reads alike: the catalogue gives the
        // free and used space in GiB, the backup size in bytes.
        if ((role === 5 || role === 6 || role === 10) && value !== "" && !isNaN(Number(value)))
            return Utils.convertForHumanFromBytes(Number(value) * (role === 10 ? 1 : 1024 * 1024 * 1024))
        return String(value).split("\n")[0]
    }

    Component {
        id: cell
        ModelItemDelegate {
            id: cellItem
            // The row's cartridge type, read so that the cell follows it.
            readonly property var tapeType: role === 6 ? rowValue(table.modelApi, 1) : undefined
            readonly property string usage: role === 6 ? page.usageKind(styleData.value, tapeType) : ""
            readonly property string usageTip: usage !== "" ? page.usageTip(styleData.value, tapeType) : ""
            // The page's own table: the cell may not know its table yet when it is made.
            readonly property bool usagePointed: usageTip !== "" && table.__pointerInside
                                                 && contains(mapFromItem(table, table.__pointer.x, table.__pointer.y))
            convertedText: page.shownText(role, styleData.value, tapeType)
            figureRoles: [0, 4, 5, 6, 8, 9, 10, 11]
            // The usage mark stands in the room before the figure.
            keepsRoom: pill || role === 6
            conditionFunction: page.statusColour
            Rectangle {
                visible: cellItem.usage !== ""
                width: GuiConfig.style.itemSpacing * 1.5
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                // A spacing before the figure wherever the column's room puts it (the text sits in
                // its badge): right against it, the mark reads as part of the figure.
                x: cellItem.textAlias.parent.x + cellItem.textAlias.x - GuiConfig.style.itemSpacing - width
                // Filled with the strong colour: the pale fill of a pill reads as an empty ring at this size.
                color: border.color
                border.color: StatusColours.colour(GuiConfig.style, cellItem.usage, 0)
            }
            // Above the cell, clear of the tooltip of a cut value below it.
            Loader {
                active: cellItem.usagePointed
                sourceComponent: Item {
                    CustomToolTip {
                        text: cellItem.usageTip
                        visible: true
                        toolTipOpacityTimer: false
                    }
                }
            }
        }
    }

    TapeTableHeader {
        table: table
        CustomIconedButtonWithLabel { state: "AddButton"; enabled: page.canAdd; refusal: KSDb.refusal(KSDb.AddCartrige); onClicked: page.addCartridge() }
        CustomIconedButtonWithLabel { state: "EditButton"; enabled: page.canEdit; refusal: KSDb.refusal(KSDb.UpdateCartrige); onClicked: page.editCartridges() }
        CustomIconedGroupButtonWithLabel {
            state: "ChangeStatusButton"
            enabled: page.canChangeStatus
            refusal: page.denied
            contextMenuList: [
                [qsTr("Freeze"), "FreezeStatusButton", function () { page.changeStatus(KSServ.MSG_FREEZE_TAPE_LIBRARY_CARTRIDGE, qsTr("Freeze")) }, page.canChangeStatus, undefined, page.denied],
                [qsTr("Unfreeze"), "UnfreezeStatusButton", function () { page.changeStatus(KSServ.MSG_UNFREEZE_TAPE_LIBRARY_CARTRIDGE, qsTr("Unfreeze")) }, page.canChangeStatus, undefined, page.denied],
                [qsTr("Suspend"), "SuspendStatusButton", function () { page.changeStatus(KSServ.MSG_SUSPEND_TAPE_LIBRARY_CARTRIDGE, qsTr("Suspend")) }, page.canChangeStatus, undefined, page.denied],
                [qsTr("Unsuspend"), "UnsuspendStatusButton", function () { page.changeStatus(KSServ.MSG_UNSUSPEND_TAPE_LIBRARY_CARTRIDGE, qsTr("Unsuspend")) }, page.canChangeStatus, undefined, page.denied]
            ]
        }
        CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: page.canDelete; refusal: KSDb.refusal(KSDb.DeleteCartrige); onClicked: page.deleteCartridges() }
    }
    // What the role may not change in the list, over its rows.
    RefusalNotice { table: table }
    CustomTableView {
        id: table
        property string query: "SELECT tc_id, (SELECT type FROM tape_types WHERE tape_types.tt_id=tape_cartriges.type), (SELECT pool_name FROM pool_list WHERE pool_list.id=tape_cartriges.pool), status, warnings, round(free_capacity / (1024.*1024.*1024.), 3), round(((SELECT tape_types.total_space from tape_types WHERE tt_id=tape_cartriges.type) - free_capacity) / (1024.*1024.*1024.), 3), volume_tag, backups_count, unexpired_backups_count, used_capacity, cartridge_mounts, description, (SELECT pool_list.pool_type FROM pool_list WHERE pool_list.id=tape_cartriges.pool) FROM tape_cartriges %1"
        Layout.fillWidth: true
        Layout.fillHeight: true
        modelApi: Model
        name: "TapeCartridgesTableView"
        statusColumnNumber: 3
        itemDelegate: cell
        columns: [qsTr("ID"), qsTr("Type"), qsTr("Pool name"), qsTr("Status"), qsTr("Non-critical errors"),
                  qsTr("Free capacity, GB"), qsTr("Used memory amount, GB"), qsTr("Volume tag"),
                  qsTr("Backups count"), qsTr("Unexpired backups count"), qsTr("Backup size"),
                  qsTr("Cartridge mounts"), qsTr("Description")]
        contextMenuList: [
            [qsTr("Add"), page.addCartridge, page.canAdd],
            [qsTr("Edit"), page.editCartridges, page.canEdit],
            [qsTr("Clone"), page.cloneCartridge, false],
            [qsTr("Delete"), page.deleteCartridges, page.canDelete],
            [qsTr("Transition to..."), openSubMenuAction, page.selected > 0 && page.nativeSelected().length > 0,
             [[qsTr("Repositories"), page.toRepositories, true]]]
        ]
        onDoubleSelected: page.editCartridges()
        Component.onCompleted: setSQLFilter([])
        emptyText: qsTr("No tape cartridges yet")
    }

    Component.onCompleted: loadTypes()
}
