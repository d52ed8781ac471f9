import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "../dialogs"
import ".."

// A new directory of a file-system pool (the server sets it up) or the description of one.
PropertyPage {
    id: page
    applyEnabled: page.permitted && page.mode !== ""
    onApplyClicked: page.apply()
    pageName: "Local FS properties"
    title: qsTr("Local file storage properties")
    property string mode: ""
    property string storageId: ""
    readonly property bool permitted: mode === "Edit" ? KSDb.checkUsersPermissions(KSDb.UpdateLCStorage)
                                                      : KSDb.checkUsersPermissions(KSDb.AddLCStorage)
    readonly property alias pool: pool
    readonly property alias path: path
    readonly property alias description: description
    readonly property alias selector: selector

    function set(args) {
        var kind = args && args.length > 0 ? String(args[0]) : ""
        pools.load()
        pool.setModel(pools.names)
        if (kind === "add" && args.length === 1) {
            mode = "Add"
            pool.setCurrentIndex(0)
        } else if (kind === "edit" && args.length === 2 && args[1] !== undefined && args[1] !== null) {
            mode = "Edit"
            storageId = String(args[1])
            var v = commands.exec(KSDb.GetLCStorage, [storageId])
            if (v) {
                pool.setModel([String(v[1])])
                pool.setCurrentIndex(0)
                path.text = String(v[0])
                description.setText(v[2] === undefined || v[2] === null ? "" : String(v[2]))
            }
        } else {
            console.warn("[Warn] LocalFSProperties: unknown args:", JSON.stringify(args))
            Qt.callLater(page.closed)
        }
    }
    function apply() {
        if (pool.currentText === "") {
            Notifier.showWarning(qsTr("Pool name is invalid!"))
            return
        }
        if (path.text === "") {
            Notifier.showWarning(qsTr("Local storage path can't be empty!"))
            return
        }
        if (mode === "Add") {
            KSServ.exec(KSServ.MSG_ADD_LOCAL_FILESYSTEM_AS_STORAGE_IN_POOL, [pool.currentText, path.text, description.text])
            closed()
        } else if (commands.exec(KSDb.UpdateLCStorage, [storageId, [path.text, pool.currentText, description.text]])) {
            closed()
        }
    }
    StoragePoolChoice { id: pools; poolType: 1 }
    FilesSelectorDialog {
        id: selector
        isDir: true
        onAccepted: { var p = currentPath; if (p !== "") path.text = p }
    }
    StorageForm {
        id: form
        headerText: qsTr("Local file storage")
        CustomComboBoxWithLabel { id: pool; label: qsTr("Pool: "); enabled: page.mode === "Add"; onSelected: path.text = "/"; Layout.fillWidth: true }
        CustomTextFieldWithLabel {
            id: path; label: qsTr("Path at media server: "); text: "/"; isRequiredField: true; isReadOnly: true; Layout.fillWidth: true
            hasMenu: true
            menuEnabled: page.mode === "Add" && pool.currentText !== ""
            onMenuClicked: selector.showStorages(pools.hwidOf(pool.currentText), selector.fileSystem, path.text)
        }
        CustomTextAreaWithLabel {
            id: description; label: qsTr("Description"); Layout.fillWidth: true
            Component.onCompleted: customTextArea.placeholder = qsTr("Enter description")
        }
    }
}
