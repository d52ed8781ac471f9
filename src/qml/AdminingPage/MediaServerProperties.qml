import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic

// Adds a media server or changes its weight and description; the host name stays.
AdminPropertyPage {
    id: page
    pageName: "Media server properties"
    title: qsTr("Media server properties")
    property string hostName: ""
    readonly property bool adding: state === "Add"

    states: [State { name: "Add" }, State { name: "Edit" }]
    applyEnabled: allowed(adding ? KSDb.AddMediaServer : KSDb.UpdateMediaServer)

    function set(args) {
        if (args && args.length === 1 && args[0] === "add") {
            state = "Add"
        } else if (args && args.length === 2 && args[0] === "edit") {
            state = "Edit"
            load(args[1])
        } else {
            console.log("[Warn] MediaServerProperties: unknown args:", JSON.stringify(args))
            closed()
        }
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
    function apply() {
        var host = adding ? hostField.text : hostName
        if (refused(Logic.mediaServerRefusal(host, weightField.text)))
            return
        var r = adding ? commands.run(KSDb.AddMediaServer, [host, descriptionField.text, weightField.text])
                       : commands.run(KSDb.UpdateMediaServer, [host, [descriptionField.text, weightField.text]])
        if (r.ok)
            closed()
    }
    onApplyClicked: apply()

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
    CustomTextAreaWithLabel {
        id: descriptionField
        label: qsTr("Description")
        Layout.fillWidth: true
        Layout.preferredHeight: 3 * GuiConfig.style.itemHeight
        customTextArea.placeholder: qsTr("Enter description")
    }
}
