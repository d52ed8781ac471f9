import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic
import "../EditorState.js" as EditorState

// Adds a media server or changes its weight and description; the host name stays.
AdminPropertyPage {
    id: page
    pageName: "Media server properties"
    title: qsTr("Media server properties")
    property string hostName: ""
    addCommand: KSDb.AddMediaServer
    updateCommand: KSDb.UpdateMediaServer

    function set(args) {
        if (openAs(EditorState.addOrEdit(args, 1, 2), args) === "edit")
            load(args[1])
    }
    function load(host) {
        hostName = host
        hostField.setText(host)
        var r = commands.run(KSDb.GetMediaServer, [host])
        if (!r.ok || !r.value)
            return
        weightField.setText(String(r.value[7]))
        descriptionField.setText(r.value[5] === undefined || r.value[5] === null ? "" : r.value[5])
    }
    function save() {
        var host = adding ? hostField.text : hostName
        if (refused(Logic.mediaServerRefusal(host, weightField.text)))
            return
        saveWith(adding ? [host, descriptionField.text, weightField.text] : [host, [descriptionField.text, weightField.text]])
    }

    CustomTextFieldWithLabel {
        id: hostField
        Layout.fillWidth: true
        label: qsTr("Host name:")
        isRequiredField: true
        enabled: page.adding
    }
    CustomTextFieldWithLabel {
        id: weightField
        Layout.fillWidth: true
        label: qsTr("Net load weight:")
        isRequiredField: true
        promt: "#net_load_ms"
        text: "1"
        textInputValidator: IntValidator { bottom: Logic.weightMin; top: Logic.weightMax }
    }
    DescriptionArea { id: descriptionField }
}
