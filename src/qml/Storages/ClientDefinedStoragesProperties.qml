import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import "StorageLogic.js" as Logic
import ".."
import "../EditorState.js" as EditorState

// A storage of a client-defined pool: its metadata pool, name and storage method.
EditorPage {
    id: page
    pageName: "Client defined storages properties"
    title: qsTr("Client defined storage properties")
    property string storageId: ""
    property string storedMethod: "{}"
    readonly property bool experimental: GuiConfig.experimentalLogic()
    readonly property bool cloudShown: experimental && storageType.currentText === qsTr("Cloud")
    addCommand: KSDb.AddClientDefinedStorage
    updateCommand: KSDb.UpdateClientDefinedStorage
    readonly property alias pool: pool
    readonly property alias metadataPool: metadataPool
    readonly property alias name: name
    readonly property alias description: description
    readonly property alias storageType: storageType
    readonly property var cloudFields: [host, port, bucket, secure, accessKey, secretKey]

    function set(args) {
        if (openAs(EditorState.addOrEdit(args, 1, 2), args) === "")
            return
        var pools = commands.lookUp("SELECT pool_name FROM pool_list WHERE pool_type = 5", "pool_name").map(String)
        if (pools.length === 0) {
            Notifier.showWarning(qsTr("There are no available client defined pools"))
            Qt.callLater(page.closed)
            return
        }
        pool.setNames(pools)
        if (!editing) {
            pool.setCurrentIndex(0)
            loadMetadataPools()
            return
        }
        storageId = String(args[1])
        var v = commands.run(KSDb.GetClientDefinedStorage, [storageId]).value
        if (!v)
            return
        pool.setCurrentText(String(v[0]))
        loadMetadataPools()
        metadataPool.setCurrentText(String(v[1]))
        name.text = String(v[2])
        description.setText(textOf(v[4]))
        storageType.setCurrentIndex(0)
        storedMethod = String(v[3])
        var m = Logic.parseMethod(storedMethod)
        if (m.warning !== "")
            console.warn(m.warning)
        if (m.type === "Cloud") {
            storageType.setCurrentIndex(1)
            host.text = String(m.cloud["cloud-host"]); port.text = String(m.cloud["cloud-port"])
            bucket.text = String(m.cloud["cloud-bucket"]); secure.setCurrentText(String(m.cloud["cloud-secure"]))
            accessKey.text = String(m.cloud["access-key"]); secretKey.text = String(m.cloud["secret-key"])
        }
    }
    function loadMetadataPools() {
        var quoted = Authorizer.sqlQuoted(pool.currentText)
        var pools = quoted === "" ? [] : commands.lookUp("SELECT pool_name FROM pool_list WHERE pool_type = 1 AND media_server = (SELECT media_server FROM pool_list WHERE pool_name=" + quoted + ")", "pool_name").map(String)
        metadataPool.setNames(pools)
        metadataPool.setCurrentIndex(0)
        if (pools.length === 0)
            Notifier.showWarning(qsTr("There are no available file system pools for chosen client defined pool."))
    }
    // Without the experimental logic the stored method stays as it is; new storages get the default.
    function method() {
        if (!experimental)
            return editing ? storedMethod : "{}"
        return Logic.methodJson(cloudShown ? "Cloud" : "Default",
                                { "cloud-host": host.text, "cloud-port": port.text, "cloud-bucket": bucket.text,
                                  "cloud-secure": secure.currentText, "access-key": accessKey.text, "secret-key": secretKey.text })
    }
    function save() {
        if (name.text === "") {
            Notifier.showWarning(qsTr("Name field cannot be empty!"))
            return
        }
        if (metadataPool.currentText === "" || metadataPool.model.length === 0) {
            Notifier.showWarning(qsTr("Meta data pool name cannot be empty!"))
            return
        }
        if (cloudShown && [host, port, bucket, accessKey, secretKey].some(function (f) { return f.text === "" })) {
            Notifier.showWarning(qsTr("Some fields for cloud settings are empty!"))
            return
        }
        var values = [pool.currentText, metadataPool.currentText, name.text, method(), description.text]
        send(storageId, values)
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            id: form
            headerText: qsTr("Client defined storage")
            CustomComboBoxWithLabel { id: pool; label: qsTr("Client defined pool name: "); enabled: page.adding; onSelected: page.loadMetadataPools(); Layout.fillWidth: true }
            CustomComboBoxWithLabel { id: metadataPool; label: qsTr("Meta data pool name: "); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: name; label: qsTr("Storage name: "); isRequiredField: true; Layout.fillWidth: true }
            CustomComboBoxWithLabel {
                id: storageType; label: qsTr("Storage type: "); visible: page.experimental; enabled: page.adding
                model: [qsTr("Default"), qsTr("Cloud")]; Layout.fillWidth: true
                Component.onCompleted: setCurrentIndex(0)
            }
            CustomTextFieldWithLabel { id: host; label: qsTr("Cloud host: "); isRequiredField: true; visible: page.cloudShown; Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: port; label: qsTr("Cloud port: "); isRequiredField: true; visible: page.cloudShown; Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: bucket; label: qsTr("Cloud bucket: "); isRequiredField: true; visible: page.cloudShown; Layout.fillWidth: true }
            CustomComboBoxWithLabel { id: secure; label: qsTr("Cloud secure: "); model: ["on", "off"]; visible: page.cloudShown; Layout.fillWidth: true; Component.onCompleted: setCurrentIndex(1) }
            CustomTextFieldWithLabel { id: accessKey; label: qsTr("Access key ID: "); isRequiredField: true; visible: page.cloudShown; Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: secretKey; label: qsTr("Secret key access: "); isRequiredField: true; isPassword: true; visible: page.cloudShown; Layout.fillWidth: true }
            CustomTextAreaWithLabel {
                id: description; label: qsTr("Description"); Layout.fillWidth: true
                Component.onCompleted: customTextArea.placeholder = qsTr("Enter description")
            }
        }
    }
}
