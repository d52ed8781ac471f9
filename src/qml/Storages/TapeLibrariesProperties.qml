import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 1.4 as C1
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "TapeLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import ".."

// Adds a tape library: the media server's changers and drives as it lists them, the changer's
// slot counts, and the pool that receives the cartridges found in the library.
PropertyPage {
    id: page
    fillsPage: true
    formWidth: width
    applyEnabled: page.canApply
    onApplyClicked: page.apply()
    pageName: "Tape libraries properties"
    title: qsTranslate("TapeLibrariesTableView", "Add tape library")

    property var mediaServerIdOf: null
    property int mediaServerId: 0
    property var allDrives: []
    property bool busy: false
    readonly property bool permitted: Authorizer.checkUserPermission(0x1a)
    roleRefuses: !permitted
    readonly property bool canApply: permitted && !busy && changerTable.selectedCount === 1 && driveTable.selectedCount > 0
    readonly property alias mediaServer: mediaServer
    readonly property alias pool: pool
    readonly property alias changerTable: changerTable
    readonly property alias driveTable: driveTable
    readonly property alias vendor: vendor
    readonly property alias model: model
    readonly property alias slotCount: slotCount
    readonly property alias mailSlots: mailSlots
    readonly property alias description: description
    readonly property alias formGroup: formGroup

    function set(args) {
        mediaServerIdOf = args && args.length > 0 && typeof args[0] === "function" ? args[0] : null
    }
    function idOf(host) {
        if (mediaServerIdOf)
            return Number(mediaServerIdOf(host))
        var statement = Authorizer.withSqlValue("SELECT id FROM media_servers WHERE hostname=%1", host)
        var ids = statement === "" ? [] : commands.lookUp(statement, "id")
        return ids.length > 0 ? Number(ids[0]) : 0
    }
    function chooseMediaServer(host) {
        mediaServerId = idOf(host)
        pool.setModel(commands.lookUp("SELECT pool_name FROM pool_list WHERE media_server=" + mediaServerId + " AND pool_type IN (2,6)", "pool_name"))
        changerTable.setRows([])
        driveTable.setRows([])
        vendor.text = ""
        model.text = ""
        slotCount.text = ""
        mailSlots.text = ""
        var manual = Utils.getTLServerTypeRequest() === 1
        var reply = link.reply(manual ? KSServ.MSG_GET_MEDIA_SERVER_LSSCSI : KSServ.MSG_GET_MEDIA_SERVER_EXT_LSSCSI, [mediaServerId])
        allDrives = Logic.driveRows(reply, manual, function (p) { return Utils.changeDriveDevicePath(p) })
        changerTable.setRows(Logic.changerRows(reply))
    }
    function chooseChanger(row) {
        var c = changerTable.rows[row]
        if (!c)
            return
        vendor.text = c.vendor
        model.text = c.product
        var status = link.reply(KSServ.MSG_GET_MEDIA_SERVER_MTX_STATUS, [mediaServerId, c.sgPath])
        slotCount.text = status && status.length > 0 ? String(status[0]) : ""
        mailSlots.text = status && status.length > 1 ? Array.prototype.slice.call(status[1]).join(", ") : ""
        driveTable.setRows(Logic.drivesOfChanger(allDrives, c.serial))
    }
    function apply() {
        var error = Logic.additionError(mediaServer.currentText, pool.currentText, vendor.text, model.text, {
            mediaServer: qsTr("Media server name is invalid!"), pool: qsTr("Pool name is invalid!"),
            vendor: qsTr("Vendor name or product name can't be empty!"),
            chooseChanger: qsTr("Please choose available medium changer from the table!") })
        if (error !== "") {
            Notifier.showWarning(error)
            return
        }
        var changer = changerTable.selectedRows()[0]
        var drives = driveTable.selectedRows().map(function (d) { return Logic.driveValues(d, 0) })
        busy = true
        // A refused command has told the user why; the form stays as typed.
        var id = commands.run(KSDb.AddTapeLibrary, [[vendor.text, model.text, mediaServer.currentText, description.text],
                                                    Logic.changerValues(changer), drives, [pool.currentText]]).value
        busy = false
        if (id !== undefined && Number(id) > 0)
            closed()
    }

    TapeServer { id: link; closesWithoutServiceMode: page }

    // The form keeps its own height: the tables below share what is left. Its width follows the
    // page's column, which leaves room for the page's scrollbar.
    CustomGroup {
        id: formGroup
        Layout.fillHeight: false
        Layout.fillWidth: true
        Layout.maximumWidth: LayoutLogic.cardWidth(GuiConfig.style.itemHeight)
        Layout.alignment: Qt.AlignHCenter
        CustomColumnLayout {
            id: form
            headerText: qsTr("Tape library")
            CustomComboBoxWithLabel {
                id: mediaServer
                Layout.fillWidth: true
                label: qsTr("Choose media server:")
                onSelected: page.chooseMediaServer(currentText)
            }
            CustomComboBoxWithLabel {
                id: pool
                Layout.fillWidth: true
                label: qsTr("Import loaded cartridges to the pool:")
                // The pools follow the media server (only servers with a tape pool are offered): before
                // one is chosen the list is not empty, only not made yet.
                emptyListText: qsTr("Choose a media server first")
            }
            CustomTextFieldWithLabel { id: vendor; Layout.fillWidth: true; label: qsTr("Vendor Id:"); isReadOnly: true }
            CustomTextFieldWithLabel { id: model; Layout.fillWidth: true; label: qsTr("Model:"); isReadOnly: true }
            CustomTextFieldWithLabel { id: slotCount; Layout.fillWidth: true; label: qsTr("Number of slots:"); isReadOnly: true }
            CustomTextFieldWithLabel { id: mailSlots; Layout.fillWidth: true; label: qsTr("Numbers of import/export slots:"); isReadOnly: true }
            CustomTextAreaWithLabel {
                id: description
                Layout.fillWidth: true
                label: qsTr("Description")
                customTextArea.placeholder: qsTr("Enter description")
            }
        }
    }
    TapeTableHeader { title: qsTr("Medium changers") }
    // The listing's devices share the height left under the form; an empty one says what fills it.
    component DeviceList: TapeDeviceTable {
        id: list
        property string emptyLine: ""
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 3 * GuiConfig.style.tableViewRowHeight
        TapeEmptyText { table: null; visible: list.rowCount === 0; text: list.emptyLine }
    }
    DeviceList {
        id: changerTable
        name: "AddingRobotsModel"
        selectionMode: C1.SelectionMode.SingleSelection
        keys: ["id", "scsiPath", "deviceType", "vendor", "product", "revision", "devicePath", "sgPath", "serial"]
        titles: [qsTr("ID"), qsTr("SCSI path"), qsTr("Device type"), qsTr("Vendor ID"), qsTr("Product ID"),
                 qsTr("Revision"), qsTr("Device path"), qsTr("SG Device path"), qsTr("Serial number")]
        onClicked: page.chooseChanger(row)
        emptyLine: qsTr("Choose a media server to list its medium changers")
    }
    TapeTableHeader { title: qsTr("Tape drives") }
    DeviceList {
        id: driveTable
        name: "AddingDrivesModel"
        selectionMode: C1.SelectionMode.ExtendedSelection
        keys: ["scsiPath", "deviceType", "vendor", "product", "revision", "devicePath", "sgPath", "serial", "element"]
        titles: [qsTr("SCSI path"), qsTr("Device type"), qsTr("Vendor ID"), qsTr("Product ID"), qsTr("Revision"),
                 qsTr("Device path"), qsTr("SG Device path"), qsTr("Serial number"), qsTr("Transfer element number")]
        emptyLine: qsTr("Choose a medium changer to list its tape drives")
    }

    Component.onCompleted: {
        var hosts = commands.lookUp("SELECT DISTINCT ON (hostname) * FROM (SELECT hostname FROM media_servers, pool_list WHERE pool_list.media_server = media_servers.id AND pool_list.pool_type IN (2,6) ORDER BY media_servers.id) as data", "hostname")
        mediaServer.setModel(hosts)
        mediaServer.field.text = ""
        mediaServer.currentText = ""
    }
}
