import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import modelsView 1.0
import KSServ 1.0
import "TapeLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import "../CatalogueNames.js" as CatalogueNames
import "../StatusColours.js" as StatusColours
import ".."

// The slots and loaded tapes of one library, with the cartridge operations the server performs.
PropertyPage {
    id: page
    hasApply: false
    fillsPage: true
    formWidth: width
    pageName: "Slots properties"
    title: qsTr("Slots and loaded cartridges")

    readonly property alias serviceMode: link.serviceMode
    readonly property bool permitted: Authorizer.checkUserPermission(0x1a)
    // Why the role may not work with the slots, said on the greyed buttons; "" when it may.
    readonly property string denied: LayoutLogic.roleRefusal(0x1a, permitted)
    property string libraryId: ""
    property var robotDevices: []
    property var driveDevices: []
    property int changerId: 0
    property string changerDevice: ""
    property int driveId: 0
    property var slotRows: []
    property var loadedRows: []
    readonly property var enabled_: Logic.enabledOperations({ serviceMode: serviceMode, permitted: permitted,
                                                              slots: slotRows, loaded: loadedRows })
    readonly property alias slots: slots
    readonly property alias loaded: loaded
    readonly property alias dialog: dialog
    readonly property alias serviceNotice: serviceNotice
    readonly property alias moveDialog: moveDialog
    readonly property alias importDialog: importDialog
    readonly property alias inventoryDialog: inventoryDialog
    readonly property alias eraseDialog: eraseDialog
    readonly property alias targetSlot: targetSlot
    readonly property alias importPool: importPool
    readonly property alias longErase: longErase
    readonly property alias ignoreErrors: ignoreErrors

    function set(args) {
        if (!args || args.length < 3 || Number(args[0]) <= 0) {
            libraryId = ""
            return
        }
        libraryId = String(Number(args[0]))
        robotDevices = args[1].map(String)
        driveDevices = args[2].map(String)
        robot.setModel(robotDevices)
        drive.setModel(driveDevices)
        chooseRobot(robotDevices.length > 0 ? robotDevices[0] : "")
        chooseDrive(driveDevices.length > 0 ? driveDevices[0] : "")
    }
    function lookUp(statement, device) {
        var text = Authorizer.withSqlValue(statement, device)
        if (text === "")
            return null
        var key = statement.indexOf("changer_id") >= 0 ? "changer_id" : "lt_id"
        var read = commands.lookUpColumns(text, [key, "device"])
        var ids = read[key], devices = read.device
        if (ids.length === 0)
            return null
        return { id: Number(ids[0]), device: devices && devices.length > 0 ? String(devices[0]) : device }
    }
    function chooseRobot(device) {
        var found = device === "" ? null
                  : lookUp("SELECT changer_id, device FROM medium_changers WHERE device=%1 AND library=" + libraryId, device)
        changerId = found ? found.id : 0
        changerDevice = found ? found.device : ""
        slots.selection.clear()
        slots.setSQLFilter([])
    }
    function chooseDrive(device) {
        var found = device === "" ? null
                  : lookUp("SELECT lt_id, device FROM library_tape_drives WHERE device=%1 AND library=" + libraryId, device)
        driveId = found ? found.id : 0
        loaded.selection.clear()
        loaded.setSQLFilter([])
        slotRefresh.restart()
    }

    function rowsOf(table, isSlots) {
        var out = []
        if (!table.modelApi)
            return out
        table.selection.forEach(function (row) {
            var m = table.modelApi
            out.push(isSlots ? Logic.slotRow(m.get(row, 0), m.get(row, 1), String(m.get(row, 2)), m.get(row, 3), m.get(row, 4))
                             : Logic.slotRow(m.get(row, 1), "", String(m.get(row, 2)), m.get(row, 3), m.get(row, 4)))
        })
        return out
    }
    function updateRows() {
        slotRows = rowsOf(slots, true)
        loadedRows = rowsOf(loaded, false)
    }
    function working() { return Logic.workingRows(slotRows, loadedRows) }
    function volumeText() { return qsTr("Volume tags: ") + Logic.volumeList(working()) }
    function warnExcluded() {
        Notifier.showWarning(qsTr("Some of the chosen slots are empty or their cartrigdes have \"CLEAN\" type or have forbidden status for current operation. These slots are excluded from processing."))
    }
    function afterOperation() {
        slots.selection.clear()
        loaded.selection.clear()
        updateRows()
        slotRefresh.restart()
    }
    // The server queues the work and answers without a word: the page says what was queued.
    function sayQueued(text, tags) {
        if (tags.length > 0)
            Notifier.showInfo(text.arg(tags.join(", ")), "", [])
    }
    // Format, Check and Erase: one request per eligible cartridge.
    function perCartridge(operation, command, queuedText) {
        var plan = Logic.eligibleTags(working(), operation)
        if (plan.warn)
            warnExcluded()
        var queued = []
        for (var i = 0; i < plan.tags.length; ++i)
            if (link.queued(command, [libraryId, changerDevice, plan.tags[i]]))
                queued.push(plan.tags[i])
        afterOperation()
        sayQueued(queuedText, queued)
    }

    function move() {
        if (!enabled_.move)
            return
        var all = []
        for (var i = 0; i < slots.rowCount; ++i)
            all.push(Logic.slotRow(slots.modelApi.get(i, 0), "", String(slots.modelApi.get(i, 2)), "", ""))
        targetSlot.setModel(Logic.emptySlots(all))
        var tag = slotRows[0].tag
        moveDialog.ask(qsTr("Move"), qsTr("Move the cartridge into selected slot?"), function () {
            if (targetSlot.currentText === "")
                return
            var slot = targetSlot.currentText
            var moved = link.queued(KSServ.MSG_MOVE_CARTRIGE_TO_SLOT, [libraryId, changerDevice, tag, slot])
            afterOperation()
            if (moved) {
                followMove(tag, slot)
                Notifier.showInfo(qsTr("The move of cartridge %1 to slot %2 is queued").arg(tag).arg(slot), "", [])
            }
        })
    }
    // The server moves the cartridge in a task of its own, after the request: the slot table is
    // read again until it shows the cartridge in its new slot (or the follow gives up), not
    // left showing it in the old one.
    property var pendingMove: null
    function followMove(tag, slot) {
        pendingMove = { tag: String(tag), slot: String(slot), left: 40 }
        moveFollow.restart()
    }
    function moveShown() {
        if (!pendingMove || !slots.modelApi)
            return false
        for (var i = 0; i < slots.rowCount; ++i)
            if (String(slots.modelApi.get(i, 0)) === pendingMove.slot)
                return String(slots.modelApi.get(i, 2)) === pendingMove.tag
        return false
    }
    function format() {
        if (enabled_.format)
            dialog.ask(qsTr("Format"), qsTr("Format the cartridge(s)?") + "\n" + volumeText(),
                       function () { perCartridge("format", KSServ.MSG_FORMAT_TAPE_LIBRARY_CARTRIGE,
                                                  qsTr("Formatting is queued for %1")) })
    }
    function check() {
        if (enabled_.check)
            dialog.ask(qsTr("Check"), qsTr("Check the cartridge(s)?") + "\n" + volumeText(),
                       function () { perCartridge("check", KSServ.MSG_LTFSCK_TAPE_LIBRARY_CARTRIGE,
                                                  qsTr("Checking is queued for %1")) })
    }
    function erase() {
        if (!enabled_.erase)
            return
        longErase.checked = false
        eraseDialog.ask(qsTr("Erase"), qsTr("Erase the cartridge(s)?") + "\n" + volumeText(), function () {
            perCartridge("erase", longErase.checked ? KSServ.MSG_ERASE_TAPE_LIBRARY_CARTRIGE_LONG
                                                    : KSServ.MSG_ERASE_TAPE_LIBRARY_CARTRIGE_SHORT,
                         qsTr("Erasing is queued for %1"))
        })
    }
    function importCartridge() {
        if (!enabled_.importCartridge)
            return
        var slot = String(slotRows[0].slot)
        importPool.setModel(commands.lookUp(
                    "SELECT pool_name, pool_type FROM pool_list WHERE media_server=(SELECT media_server from tape_libraries WHERE lib_id="
                    + libraryId + " and pool_type IN (2,6))", "pool_name"))
        importDialog.ask(qsTr("Import"), qsTr("Import the cartridge into slot:  ") + slot, function () {
            if (importPool.currentText === "")
                return
            link.ran(KSServ.MSG_IMPORT_TAPE_LIBRARY_CARTRIGE, [libraryId, changerDevice, slot, importPool.currentText])
            afterOperation()
        })
    }
    function exportCartridge() {
        if (!enabled_.exportCartridge)
            return
        var tag = slotRows[0].tag
        dialog.ask(qsTr("Export"), qsTr("Export the cartridge?") + "\n" + volumeText() + "\n\n"
                   + qsTr("Remove the cartridge from mail slot and press OK"), function () {
            var exported = link.queued(KSServ.MSG_EXPORT_TAPE_LIBRARY_CARTRIGE, [libraryId, changerDevice, tag])
            afterOperation()
            if (exported)
                sayQueued(qsTr("The export of cartridge %1 is queued"), [tag])
        })
    }
    function inventory() {
        if (!enabled_.inventory)
            return
        ignoreErrors.checked = false
        inventoryDialog.ask(qsTr("Inventory"), qsTr("Inventory the cartridge(s)?") + "\n" + volumeText(), function () {
            var plan = Logic.eligibleTags(working(), "inventory")
            if (plan.warn)
                warnExcluded()
            var r = plan.tags.length > 0
                    ? link.run(KSServ.MSG_CREATE_SERVICE_TASK, [Utils.getTLInventoryTaskId(), ignoreErrors.checked].concat(plan.tags))
                    : { ok: false, said: false }
            var sent = r.ok, said = r.said
            if (plan.tags.length > 0 && !sent)
                Notifier.showWarning(qsTr("An error has occurred during previous operation."))
            afterOperation()
            if (sent && !said)
                sayQueued(qsTr("Inventory is queued for %1"), plan.tags)
        })
    }

    readonly property var operations: [
        [qsTr("Move"), move, enabled_.move],
        [qsTr("Format"), format, enabled_.format],
        [qsTr("Check"), check, enabled_.check],
        [qsTr("Erase"), erase, enabled_.erase],
        [qsTr("Import"), importCartridge, enabled_.importCartridge],
        [qsTr("Export"), exportCartridge, enabled_.exportCartridge],
        [qsTr("Inventory"), inventory, enabled_.inventory]
    ]

    // An empty slot has no cartridge status; `tag` is the slot row's cartridge (column 2).
    function statusText(role, value, tag, table) {
        if (role !== 4)
            return undefined
        if (value === "" || value === undefined || value === null
                || (table === slots && tag !== undefined && String(tag) === Logic.EMPTY))
            return ""
        return Utils.getCartridgeStatusName(Number(value))
    }

    TapeServer { id: link }
    TapeDialog { id: dialog }
    TapeDialog {
        id: moveDialog
        CustomComboBoxWithLabel { id: targetSlot; label: qsTr("Slot: "); Layout.fillWidth: true }
    }
    TapeDialog {
        id: eraseDialog
        CustomSwitchWithLabel { id: longErase; label: qsTr("Long erase: ") }
    }
    TapeDialog {
        id: importDialog
        CustomComboBoxWithLabel { id: importPool; label: qsTr("Pool: "); Layout.fillWidth: true }
        PageText {
            Layout.fillWidth: true
            text: qsTr("Insert the cartridge into the mail slot and then press OK")
            wrapMode: Text.WordWrap
        }
    }
    TapeDialog {
        id: inventoryDialog
        CustomSwitchWithLabel { id: ignoreErrors; label: qsTr("Ignore non-critical errors") }
    }
    Timer {
        id: slotRefresh
        interval: Math.max(1, loaded.timerInterval / 3)
        onTriggered: slots.updateModel()
    }
    Timer {
        id: moveFollow
        interval: slotRefresh.interval
        repeat: true
        onTriggered: {
            if (page.moveShown() || !page.pendingMove || --page.pendingMove.left < 0) {
                stop()
                page.pendingMove = null
                return
            }
            slots.updateModel()
        }
    }

    // Statuses as pills; an empty slot's "Empty" in the off colour as plain text, so the cartridge
    // column reads as text and the status column as pills.
    function cellText(role, value, tag, table) {
        var shown = statusText(role, value, tag, table)
        if (shown !== undefined)
            return shown
        if (role === 2 && table === slots)
            return Logic.tagText(value)
        if (role === 3)
            return CatalogueNames.settingName("tapeType", value)
        return CatalogueNames.shownName(value)
    }
    // The model gives an empty slot's missing status as 0: the slot, not the value, says there is none.
    function statusKind(role, value, tag, table) {
        return role === 4 && statusText(role, value, tag, table) !== "" ? StatusColours.kindOf(Logic.CARTRIDGE_STATUS_KINDS, value) : ""
    }
    function slotColour(which, role, value, row, cell) {
        return StatusColours.colour(GuiConfig.style, statusKind(role, value, cell ? cell.slotTag : undefined, slots), which)
    }
    function loadedColour(which, role, value, row) {
        return StatusColours.colour(GuiConfig.style, statusKind(role, value, undefined, loaded), which)
    }
    Component {
        id: slotCell
        ModelItemDelegate {
            // The slot's cartridge, read so that the status cell follows it.
            readonly property var slotTag: role === 4 ? rowValue(slots.modelApi, 2) : undefined
            convertedText: page.cellText(role, styleData.value, slotTag, slots)
            figureRoles: [0]
            conditionFunction: page.slotColour
            textAlias.color: role === 2 && styleData.value === Logic.EMPTY ? GuiConfig.style.textColorOfNeutralFigure
                           : page.statusKind(role, styleData.value, slotTag, slots) !== ""
                             ? GuiConfig.style.textColorStatus : GuiConfig.style.textColorOfEnabledItem2
        }
    }
    Component {
        id: loadedCell
        ModelItemDelegate {
            convertedText: page.cellText(role, styleData.value, undefined, loaded)
            figureRoles: [0, 1]
            conditionFunction: page.loadedColour
        }
    }

    PageNotice {
        id: serviceNotice
        severity: PageNotice.Warning
        visible: !page.serviceMode
        notice: qsTr("Work with tape libraries is limited. \nPlease switch on service mode in global configuration to access all operations.")
    }
    GridLayout {
        id: devices
        Layout.fillWidth: true
        columns: width > 24 * GuiConfig.style.itemHeight ? 2 : 1
        columnSpacing: 2 * GuiConfig.style.itemSpacing
        // Both labels get the width the longer one needs: one edge when they stand one under
        // the other, and neither breaks onto a second line.
        readonly property real labelWidth: LayoutLogic.columnLabelWidth([robot, drive], GuiConfig.style.itemHeight,
                                                                        GuiConfig.style.itemTextSize)
        CustomComboBoxWithLabel {
            id: robot
            Layout.fillWidth: true
            color: "transparent"
            label: qsTr("Robot:")
            labelWidth: devices.labelWidth
            onSelected: page.chooseRobot(currentText)
        }
        CustomComboBoxWithLabel {
            id: drive
            Layout.fillWidth: true
            color: "transparent"
            label: qsTr("Tape drive:")
            labelWidth: devices.labelWidth
            onSelected: page.chooseDrive(currentText)
        }
    }

    TapeTableHeader {
        title: qsTr("Loaded tapes")
        table: loaded
    }
    TapeTable {
        id: loaded
        property string query: "SELECT loaded_cartriges.sys_transfer_element, loaded_cartriges.sys_slot_number, loaded_cartriges.volume_tag, (SELECT type FROM tape_types where tape_types.tt_id = tape_cartriges.type), tape_cartriges.status, loaded_cartriges.current_mount_point FROM tape_cartriges, loaded_cartriges WHERE lt_id=" + page.driveId + " AND loaded_cartriges.volume_tag=tape_cartriges.volume_tag %1"
        fitsRows: true
        modelApi: LoadedCartrigeModelApi
        name: "LoadedCartrigeTableView"
        multiSelectionAllowed: false
        filterPresence: true
        statusColumnNumber: 4
        contextMenuList: page.operations
        itemDelegate: loadedCell
        columns: [qsTr("Transfer element"), qsTr("Loaded from slot"), qsTr("Cartridge"), qsTr("Cartridge type"),
                  qsTr("Status"), qsTr("Current mount point")]
        onLeftClicked: { slots.selection.clear(); page.updateRows() }
        onDeselectionLeftClicked: page.updateRows()
        emptyText: qsTr("No cartridge in this drive")
    }

    TapeTableHeader {
        title: qsTr("Library slots")
        table: slots
        CustomIconedButtonWithLabel { state: "MoveButton"; enabled: page.enabled_.move; refusal: page.denied; onClicked: page.move() }
        CustomIconedButtonWithLabel { state: "FormatButton"; label: qsTr("Format"); icon: imageSource["tapeLibsSlotsSource"] || ""; enabled: page.enabled_.format; refusal: page.denied; onClicked: page.format() }
        CustomIconedButtonWithLabel { state: "CheckButton"; label: qsTr("Check"); icon: imageSource["verifyButtonSource"] || ""; enabled: page.enabled_.check; refusal: page.denied; onClicked: page.check() }
        CustomIconedButtonWithLabel { state: "EraseButton"; label: qsTr("Erase"); icon: imageSource["tapeDrivesCleanSource"] || ""; enabled: page.enabled_.erase; refusal: page.denied; onClicked: page.erase() }
        CustomIconedGroupButtonWithLabel {
            state: "CartridgesOperationsButton"
            enabled: page.permitted
            refusal: page.denied
            contextMenuList: [[qsTr("Import"), "", page.importCartridge, page.enabled_.importCartridge],
                              [qsTr("Export"), "", page.exportCartridge, page.enabled_.exportCartridge],
                              [qsTr("Inventory"), "", page.inventory, page.enabled_.inventory]]
        }
    }
    TapeTable {
        id: slots
        property string query: "SELECT library_slots.sys_slot_number, (SELECT type FROM library_slot_types WHERE library_slots.slot_type=library_slot_types.lst_id), case when (select volume_tag from tape_cartriges where tape_cartriges.tc_id = library_slots.cartrige) is null then 'Empty' else (select volume_tag from tape_cartriges where tape_cartriges.tc_id = library_slots.cartrige) end, (SELECT type FROM tape_types where tape_types.tt_id = (SELECT type FROM tape_cartriges where tape_cartriges.tc_id = library_slots.cartrige)), (SELECT tape_cartriges.status FROM tape_cartriges WHERE library_slots.cartrige=tape_cartriges.tc_id) FROM library_slots WHERE library_slots.medium_changer=" + page.changerId + " %1 ORDER BY sys_slot_number"
        modelApi: SlotsModelApi
        name: "SlotsTableView"
        updateTable: false
        filterPresence: true
        statusColumnNumber: 4
        contextMenuList: page.operations
        itemDelegate: slotCell
        columns: [qsTr("Slot number"), qsTr("Slot type"), qsTr("Cartridge"), qsTr("Cartridge type"), qsTr("Status")]
        onLeftClicked: { loaded.selection.clear(); page.updateRows() }
        onDeselectionLeftClicked: page.updateRows()
        onAllRowsSelected: { loaded.selection.clear(); page.updateRows() }
        // Slots read in their numbers' order.
        function initialFiltration() {
            if (!modelApi)
                return
            modelApi.resetSoftFilters()
            modelApi.setSort(0, true)
        }
        emptyText: qsTr("No slots in this changer")
    }
}
