import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "../dialogs"
import ".."

// Attaches a block device of a media server to a block-device pool (the server does it), or
// edits a device's description and parallel workers.
EditorPage {
    id: page
    readonly property ServerRequests requests: ServerRequests {}
    pageName: "Block device properties"
    // The server adds a device; the role's right to the update does not grey Apply.
    updateCommand: KSDb.UpdateBlockDeviceStorage
    roleChecked: false
    title: adding ? qsTranslate("BlockDevicesTableView", "Add block device") : qsTr("Block device properties")
    readonly property alias pool: pool
    readonly property alias path: path
    readonly property alias overwrite: overwrite
    readonly property alias workers: workers
    readonly property alias description: description
    readonly property alias dialog: dialog
    readonly property alias selector: selector

    function set(args) {
        var v = pools.open(args)
        if (v)
            workers.setValue(Number(v[3]))
    }
    function addDevice() {
        requests.ran(KSServ.MSG_ADD_BLOCK_DEVICE_AS_STORAGE_IN_POOL,
                     [pool.currentText, path.text, overwrite.checked ? "OVERWRITE_FILESYSTEM" : "NO OVERWRITE FILESYSTEM", description.text])
        closed()
    }
    function save() {
        if (pool.currentText === "") {
            Notifier.showWarning(qsTr("Pool name is invalid!"))
            return
        }
        if (path.text === "") {
            Notifier.showWarning(qsTr("Block device storage path can't be empty!"))
            return
        }
        if (editing) {
            saveWith([pools.recordId, description.text, workers.getValue()])
        } else if (overwrite.checked) {
            dialog.ask(qsTr("Overwrite filesystem"), qsTr("Data of the selected block device will be overwritten. Continue?"), page.addDevice)
        } else {
            addDevice()
        }
    }
    function directoryOf(p) {
        var i = p.lastIndexOf("/")
        return i <= 0 ? "/" : p.slice(0, i + 1)
    }
    StoragePoolChoice { id: pools; poolType: 4; form: page; read: KSDb.GetBlockDeviceStorage }
    TapeDialog { id: dialog }
    FilesSelectorDialog {
        id: selector
        onAccepted: { var e = currentEntry(); if (e !== "") path.text = currentPath + e }
    }
    StorageForm {
        id: form
        headerText: qsTr("Block device")
        CustomComboBoxWithLabel { id: pool; label: qsTr("Pool: "); enabled: page.adding; onSelected: path.text = "/dev/"; Layout.fillWidth: true }
        CustomTextFieldWithLabel {
            id: path; label: qsTr("Path at media server: "); text: "/dev/"; isRequiredField: true; isReadOnly: !page.adding; Layout.fillWidth: true
            hasMenu: page.adding
            menuEnabled: pool.currentText !== ""
            onMenuClicked: selector.showStorages(pools.hwidOf(pool.currentText), selector.blockDevice, page.directoryOf(path.text))
        }
        CustomSwitchWithLabel { id: overwrite; label: qsTr("Overwrite filesystem: "); visible: page.adding; Layout.fillWidth: true }
        CustomSpinBoxWithLabel { id: workers; label: qsTr("Parallel workers: "); min: 0; max: 10; value: 2; visible: page.editing; Layout.fillWidth: true }
        CustomTextAreaWithLabel {
            id: description; label: qsTr("Description"); Layout.fillWidth: true
            Component.onCompleted: customTextArea.placeholder = qsTr("Enter description")
        }
    }
}
