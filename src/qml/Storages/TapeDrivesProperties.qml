import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 1.4 as C1
import customItems 1.0
import KSDb 1.0
import "TapeLogic.js" as Logic
import ".."

// Adds the drives of a library's changer that the library does not hold yet.
PropertyPage {
    id: page
    fillsPage: true
    formWidth: width
    applyEnabled: page.permitted && driveTable.selectedCount > 0
    onApplyClicked: page.apply()
    pageName: "Tape drives properties"
    title: qsTr("Add tape drives")

    property string libraryId: ""
    readonly property bool permitted: Authorizer.checkUserPermission(0x1a)
    roleRefuses: !permitted
    readonly property alias driveTable: driveTable
    readonly property alias pickHint: pickHint

    // Arguments: library id, serial numbers already present, the listing's drive part.
    function set(args) {
        if (!args || args.length < 3 || !args[2] || args[2].length < 2) {
            Qt.callLater(page.closed)
            return
        }
        libraryId = String(args[0])
        var manual = Utils.getTLServerTypeRequest() === 1
        var drives = Logic.driveRows([[0, []], args[2]], manual, function (p) { return Utils.changeDriveDevicePath(p) })
        driveTable.setRows(Logic.drivesNotPresent(drives, Array.prototype.slice.call(args[1]).map(String)))
    }
    function apply() {
        var lists = driveTable.selectedRows().map(function (d) { return Logic.driveValues(d, page.libraryId) })
        if (lists.length === 0)
            return
        if (commands.run(KSDb.AddTapeDrive, lists).ok)
            closed()
    }

    TapeServer { id: link; closesWithoutServiceMode: page }

    TapeTableHeader {
        title: qsTr("Tape drives not yet in the library")
    }
    // Apply stays greyed until a drive is chosen: the page says what it waits for.
    PageNotice {
        id: pickHint
        visible: page.permitted && driveTable.rowCount > 0 && driveTable.selectedCount === 0
        notice: qsTr("Select the tape drives to add, then press Apply.")
    }
    TapeDeviceTable {
        id: driveTable
        Layout.fillWidth: true
        Layout.fillHeight: true
        name: "AddingDrivesModelProperties"
        selectionMode: C1.SelectionMode.ExtendedSelection
        keys: ["scsiPath", "deviceType", "vendor", "product", "revision", "devicePath", "sgPath", "serial", "element"]
        titles: [qsTr("SCSI path"), qsTr("Device type"), qsTr("Vendor ID"), qsTr("Product ID"), qsTr("Revision"),
                 qsTr("NST device path"), qsTr("SG Device path"), qsTr("Serial number"), qsTr("Transfer element number")]
    }
}
