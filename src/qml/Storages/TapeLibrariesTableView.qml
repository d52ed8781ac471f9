import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import modelsView 1.0
import KSDb 1.0
import KSServ 1.0
import "TapeLogic.js" as Logic
import ".."

// Tape libraries with their medium changers and tape drives; every change but Sync needs service mode.
TapePage {
    id: page
    pageName: "Tape libraries"
    title: qsTr("Tape libraries")
    serviceNoticeText: qsTr("Work with tape libraries is limited. \nPlease switch on service mode in global configuration to access all operations.")

    property int mediaServerId: 0
    property int refreshStep: 0
    property bool slotsReady: false
    readonly property alias libraries: libraries
    readonly property alias changers: changers
    readonly property alias drives: drives
    readonly property string libraryId: libraries.oneElementSelected() ? String(libraries.getCurrent(0)) : ""
    readonly property string changerId: changers.oneElementSelected() ? String(changers.getCurrent(0)) : ""

    readonly property bool canAddLib: serviceMode && permitted
    readonly property bool canDeleteLib: serviceMode && permitted && libraryId !== ""
    readonly property bool canWorkWithSlots: slotsReady && libraryId !== "" && changers.rowCount > 0 && drives.rowCount > 0
    readonly property bool canSync: changerId !== "" && libraryExists(changers.getCurrent(5))
    readonly property bool canEditChanger: canSync && serviceMode && permitted
    readonly property bool canAddDrive: serviceMode && permitted && libraryId !== "" && changerId !== ""
                                        && libraryExists(libraryId)
    readonly property bool canDeleteDrive: serviceMode && permitted && drives.isSelected()
    readonly property bool canClean: canDeleteDrive
    readonly property bool canEditDrive: serviceMode && permitted && drives.oneElementSelected()

    function libraryExists(id) {
        var n = Number(id)
        return n > 0 && commands.lookUp("SELECT lib_id FROM tape_libraries WHERE lib_id=" + n, "lib_id").length > 0
    }
    // The media server id of a host name; the page keeps the last one found.
    function mediaServerIdOf(hostname) {
        var statement = Authorizer.withSqlValue("SELECT id FROM media_servers WHERE hostname=%1", String(hostname))
        var ids = statement === "" ? [] : commands.lookUp(statement, "id")
        if (ids.length > 0)
            mediaServerId = Number(ids[0])
        return mediaServerId
    }

    function selectLibrary() {
        refresh.stop()
        slotsReady = false
        libraries.updateModel()
        refreshStep = 0
        refresh.start()
    }
    function startRefresh() {
        refresh.stop()
        refreshStep = 0
        refresh.start()
    }
    // The library whose changers and drives the two lower tables show.
    property int shownLibrary: 0
    function reloadDevices(table) {
        shownLibrary = Number(libraryId) > 0 ? Number(libraryId) : 0
        table.setSQLFilter([])
    }

    function addLibrary() {
        if (!canAddLib)
            return
        if (Number(commands.lookUp("SELECT count(pool_name) FROM pool_list where pool_type IN (2,6)", "count")[0] || 0) === 0) {
            Notifier.showWarning(qsTr("There are no associated tape libraries pools!"))
            return
        }
        seted(pageSources.tapeLibrariesProperties, qsTr("Add tape library"), [page.mediaServerIdOf])
    }
    function deleteLibrary() {
        if (!canDeleteLib)
            return
        var id = libraryId
        dialog.ask(qsTr("Delete lib"),
                   qsTr("Delete current lib?\n\nAfter removing the tape library:\n\n1) to continue working with cartridges, you need to import them into another library;\n\n2) data about backups, cartridges, pools, strategies and schedules will be saved in the backup system."),
                   function () {
                       link.reply(KSServ.MSG_DELETE_TAPE_LIBRARY, [id])
                       libraries.selection.clear()
                       libraries.updateModel()
                       startRefresh()
                   })
    }
    function workWithSlots() {
        if (!canWorkWithSlots)
            return
        var robots = [], tapes = []
        for (var i = 0; i < changers.rowCount; ++i)
            robots.push(String(changers.modelApi.get(i, 4)))
        for (var j = 0; j < drives.rowCount; ++j)
            tapes.push(String(drives.modelApi.get(j, 4)))
        seted(pageSources.slotsProperties, qsTr("Slots and loaded cartridges"), [libraryId, robots, tapes])
    }
    function sync() {
        if (!canSync)
            return
        link.reply(KSServ.MSG_SYNC_TAPE_LIBRARY_INFO, [String(changers.getCurrent(5)), String(changers.getCurrent(4))])
        startRefresh()
    }
    function editChanger() {
        if (!canEditChanger)
            return
        changerPath.text = String(changers.getCurrent(1))
        changerDevice.text = String(changers.getCurrent(4))
        changerDialog.open()
    }
    function saveChanger() {
        if (commands.run(KSDb.UpdateRobot, [changerId, [changerPath.text, String(changers.getCurrent(2)),
                                                        String(changers.getCurrent(3)), changerDevice.text,
                                                        String(changers.getCurrent(5)), String(changers.getCurrent(6)),
                                                        String(changers.getCurrent(7))]]).ok)
            startRefresh()
    }
    function addDrive() {
        if (!canAddDrive)
            return
        var hostname = String(libraries.getCurrent(3))
        var command = Utils.getTLServerTypeRequest() === 1 ? KSServ.MSG_GET_MEDIA_SERVER_LSSCSI
                                                           : KSServ.MSG_GET_MEDIA_SERVER_EXT_LSSCSI
        var reply = link.reply(command, [mediaServerIdOf(hostname), String(changers.getCurrent(4))])
        if (reply === undefined || reply === true)
            return
        if (Logic.driveCount(reply) === drives.rowCount) {
            Notifier.showInfo(qsTr("All tape drives for current robot were added already."))
            return
        }
        var present = []
        for (var i = 0; i < drives.rowCount; ++i)
            present.push(String(drives.modelApi.get(i, 8)))
        seted(pageSources.tapeDrivesProperties, qsTr("Add tape drive"), [libraryId, present, reply[1]])
    }
    function deleteDrives() {
        if (!canDeleteDrive)
            return
        var ids = drives.getSelected(0)
        dialog.ask(qsTr("Delete drive"), qsTr("Delete current tape drive?"), function () {
            // The first refused deletion stops the rest.
            for (var i = 0; i < ids.length; ++i)
                if (!commands.run(KSDb.DeleteTapeDrive, [String(ids[i]), false]).ok)
                    break
            drives.selection.clear()
            startRefresh()
        })
    }
    function clean() {
        if (!canClean)
            return
        var id = String(drives.getCurrent(0))
        dialog.ask(qsTr("Clean"), qsTr("Do you want to clean selected tape drive?"), function () {
            link.reply(KSServ.MSG_CLEAN_TAPE_DRIVE, [id])
        })
    }
    function editDrive() {
        if (!canEditDrive)
            return
        drivePath.text = String(drives.getCurrent(1))
        driveDevice.text = String(drives.getCurrent(4))
        driveNst.text = String(drives.getCurrent(5))
        driveElement.setValue(Number(drives.getCurrent(7)))
        driveDialog.open()
    }
    function saveDrive() {
        driveElement.finish()
        if (commands.run(KSDb.UpdateTapeDrive, [String(drives.getCurrent(0)),
                         [drivePath.text, String(drives.getCurrent(2)), String(drives.getCurrent(3)), driveDevice.text,
                          driveNst.text, 1, String(drives.getCurrent(6)), driveElement.getValue(),
                          String(drives.getCurrent(8))]]).ok)
            startRefresh()
    }

    TapeDialog {
        id: changerDialog
        headerText: qsTr("Robots properties")
        onAccepted: page.saveChanger()
        CustomTextFieldWithLabel { id: changerPath; label: qsTr("SCSI path: "); Layout.fillWidth: true }
        CustomTextFieldWithLabel { id: changerDevice; label: qsTr("Device: "); Layout.fillWidth: true }
    }
    TapeDialog {
        id: driveDialog
        headerText: qsTr("Tape drives properties")
        onAccepted: page.saveDrive()
        CustomTextFieldWithLabel { id: drivePath; label: qsTr("SCSI path: "); Layout.fillWidth: true }
        CustomTextFieldWithLabel { id: driveDevice; label: qsTr("Device: "); Layout.fillWidth: true }
        CustomTextFieldWithLabel { id: driveNst; label: qsTr("NST device path: "); Layout.fillWidth: true }
        CustomSpinBoxWithLabel {
            id: driveElement
            label: qsTr("Element number: ")
            labelWidth: driveNst.labelWidth
            min: 0
            max: 9999
            Layout.fillWidth: true
        }
    }
    // Changers first, then drives, a third of the library refresh apart.
    Timer {
        id: refresh
        interval: Math.max(1, libraries.timerInterval / 3)
        repeat: true
        onTriggered: {
            ++page.refreshStep
            if (page.refreshStep === 1) {
                page.reloadDevices(changers)
            } else {
                page.reloadDevices(drives)
                stop()
                page.slotsReady = page.libraryId !== ""
            }
        }
    }
    onVisibleChanged: {
        if (!visible)
            refresh.stop()
        else if (libraries.rowCount > 0)
            selectFirst()
    }
    function selectFirst() {
        if (libraries.rowCount === 0 || libraries.selection.count > 0)
            return
        libraries.selection.select(0, 0)
        libraries.currentRow = 0
        selectLibrary()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: GuiConfig.style.itemSpacing
        CustomComboBoxWithLabel {
            id: mode
            // Not bound to the row's width: the row takes its width from this, and would grow.
            // The field is at least as wide as the label, which then keeps to one line.
            Layout.preferredWidth: labelWidth + Math.max(labelWidth, 6 * GuiConfig.style.itemHeight) + 1
            color: "transparent"
            label: qsTr("Tape library addition mode: ")
            labelWidth: LayoutLogic.columnLabelWidth([mode], GuiConfig.style.itemHeight, GuiConfig.style.itemTextSize)
            model: [qsTr("Automatic"), qsTr("Manual")]
            untranslatedModel: ["Automatic", "Manual"]
            onSelected: Utils.setTLServerTypeRequest(currentText === "Manual" ? 1 : 0)
            Component.onCompleted: setCurrentIndex(Utils.getTLServerTypeRequest() === 1 ? 1 : 0)
        }
        Item { Layout.fillWidth: true }
    }

    TapeTableHeader {
        title: qsTr("All libraries")
        table: libraries
        CustomIconedButtonWithLabel { state: "AddTapeLib"; enabled: page.canAddLib; refusal: page.denied; onClicked: page.addLibrary() }
        CustomIconedButtonWithLabel { state: "DeleteTapeLibButton"; enabled: page.canDeleteLib; refusal: page.denied; onClicked: page.deleteLibrary() }
        CustomIconedButtonWithLabel { state: "TapeLibSlotsButton"; enabled: page.canWorkWithSlots; onClicked: page.workWithSlots() }
    }
    // What the role may not change in the list, over its rows.
    RefusalNotice { table: libraries }
    TapeTable {
        id: libraries
        property string query: "SELECT lib_id, vendor_id, model, (SELECT hostname FROM media_servers WHERE tape_libraries.media_server=media_servers.id), description FROM tape_libraries %1"
        fitsRows: true
        modelApi: Model
        name: "TapeLibrariesTableView"
        multiSelectionAllowed: false
        timerInterval: 1100
        columns: [qsTr("ID"), qsTr("Vendor ID"), qsTr("Model"), qsTr("Media server"), qsTr("Description")]
        onLeftClicked: page.selectLibrary()
        onDoubleSelected: page.workWithSlots()
        onRowCountChanged: page.selectFirst()
        Component.onCompleted: setSQLFilter([])
        emptyText: qsTr("No tape libraries yet")
    }

    TapeTableHeader {
        title: qsTr("Medium changers at selected library")
        table: changers
        CustomIconedButtonWithLabel { state: "SyncTapeLib"; enabled: page.canSync; onClicked: page.sync() }
        CustomIconedButtonWithLabel { state: "EditTapeLibButton"; enabled: page.canEditChanger; refusal: page.denied; onClicked: page.editChanger() }
    }
    TapeTable {
        id: changers
        property string query: "SELECT changer_id, scsi_path, vendor_id, product_id, device, library, description, lun FROM medium_changers WHERE library = " + page.shownLibrary + " %1"
        fitsRows: true
        modelApi: RobotsModelApi
        name: "RobotsTableView"
        multiSelectionAllowed: false
        updateTable: false
        filterPresence: true
        columns: [qsTr("ID"), qsTr("SCSI path"), qsTr("Vendor ID"), qsTr("Product ID"), qsTr("Device"),
                  qsTr("Library"), qsTr("Description"), qsTr("Serial number")]
        onDoubleSelected: page.editChanger()
        emptyText: qsTr("No medium changers in this library")
    }

    TapeTableHeader {
        title: qsTr("Tape drives at selected library")
        table: drives
        CustomIconedButtonWithLabel { state: "AddTapeDrive"; enabled: page.canAddDrive; refusal: page.denied; onClicked: page.addDrive() }
        CustomIconedButtonWithLabel { state: "DeleteTapeDrive"; enabled: page.canDeleteDrive; refusal: page.denied; onClicked: page.deleteDrives() }
        CustomIconedButtonWithLabel { state: "CleanButton"; enabled: page.canClean; refusal: page.denied; onClicked: page.clean() }
        CustomIconedButtonWithLabel { state: "EditButton"; enabled: page.canEditDrive; refusal: page.denied; onClicked: page.editDrive() }
    }
    // What the role may not change in the list, over its rows.
    RefusalNotice { table: drives }
    TapeTable {
        id: drives
        property string query: "SELECT lt_id, scsi_path, vendor_id, product_id, device, nst_path, library, sys_transfer_element, lun FROM library_tape_drives WHERE library = " + page.shownLibrary + " %1"
        modelApi: TapeDrivesModelApi
        name: "TapeDrivesTableView"
        updateTable: false
        filterPresence: true
        columns: [qsTr("ID"), qsTr("SCSI path"), qsTr("Vendor ID"), qsTr("Product ID"), qsTr("Device"),
                  qsTr("NST device path"), qsTr("Library"), qsTr("Transfer element number"), qsTr("Serial number")]
        onDoubleSelected: page.editDrive()
        emptyText: qsTr("No tape drives in this library")
    }
}
