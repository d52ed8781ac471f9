import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "../dialogs"
import ".."

// A new directory of a file-system pool (the server sets it up) or the description of one.
EditorPage {
    id: page
    readonly property ServerRequests requests: ServerRequests {}
    pageName: "Local FS properties"
    title: qsTr("Local file storage properties")
    addCommand: KSDb.AddLCStorage
    updateCommand: KSDb.UpdateLCStorage
    readonly property alias pool: pool
    readonly property alias path: path
    readonly property alias description: description
    readonly property alias selector: selector

    function set(args) {
        pools.open(args)
    }
    function save() {
        if (pool.currentText === "") {
            Notifier.showWarning(qsTr("Pool name is invalid!"))
            return
        }
        if (path.text === "") {
            Notifier.showWarning(qsTr("Local storage path can't be empty!"))
            return
        }
        if (adding) {
            requests.ran(KSServ.MSG_ADD_LOCAL_FILESYSTEM_AS_STORAGE_IN_POOL, [pool.currentText, path.text, description.text])
            closed()
        } else {
            send(pools.recordId, [path.text, pool.currentText, description.text])
        }
    }
    StoragePoolChoice { id: pools; poolType: 1; form: page; read: KSDb.GetLCStorage }
    FilesSelectorDialog {
        id: selector
        isDir: true
        onAccepted: { var p = currentPath; if (p !== "") path.text = p }
    }
    StorageForm {
        id: form
        headerText: qsTr("Local file storage")
        CustomComboBoxWithLabel { id: pool; label: qsTr("Pool: "); enabled: page.adding; onSelected: path.text = "/"; Layout.fillWidth: true }
        CustomTextFieldWithLabel {
            id: path; label: qsTr("Path at media server: "); text: "/"; isRequiredField: true; isReadOnly: true; Layout.fillWidth: true
            hasMenu: true
            menuEnabled: page.adding && pool.currentText !== ""
            onMenuClicked: selector.showStorages(pools.hwidOf(pool.currentText), selector.fileSystem, path.text)
        }
        CustomTextAreaWithLabel {
            id: description; label: qsTr("Description"); Layout.fillWidth: true
            Component.onCompleted: customTextArea.placeholder = qsTr("Enter description")
        }
    }
}
