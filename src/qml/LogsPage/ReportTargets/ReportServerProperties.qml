import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSServ 1.0
import customItems 1.0
import "../../AdminingPage"
import "ReportTargetsLogic.js" as Logic
import "../.."

// Asks the backup server to add a log collector.
AdminPropertyPage {
    id: page
    readonly property ServerRequests requests: ServerRequests {}
    pageName: "Report server properties"
    title: qsTranslate("ReportServersTableView", "Add report server")
    applyEnabled: Authorizer.isSuperUser()
    // Catalogue ids beside the names the list shows.
    property var connectionTypeIds: []
    // Sends a server request; a test may wrap it to see the arguments.
    property var send: function (command, args) { return requests.ask(command, args) }

    function set(args) {
        var port = commands.lookUpValue("SELECT default_port FROM report_protocols LIMIT 1", "default_port")
        if (port !== undefined && port !== "Error" && port !== null)
            portField.setText(String(port))
        connectionTypeIds = commands.lookUp("SELECT id, type_name FROM connection_types", "id")
        var names = commands.lookUp("SELECT id, type_name FROM connection_types", "type_name")
        typeField.setModel(names)
        if (names.length > 0)
            typeField.setCurrentIndex(0)
    }
    function save() {
        var refusal = Logic.serverRefusal(hostField.text, portField.text)
        if (refusal !== "") {
            Notifier.showWarning(qsTranslate("ReportTargetsLogic", refusal), "", [])
            return
        }
        var index = typeField.getCurrentIndex()
        send(KSServ.MSG_KSM_REPORT_SERVER_ADD,
             Logic.serverArgs(hostField.text, portField.text, index >= 0 ? connectionTypeIds[index] : "", descriptionField.text))
        closed()
    }

    CustomTextFieldWithLabel {
        id: hostField
        Layout.fillWidth: true
        label: qsTr("Hostname:")
        isRequiredField: true
        textInputValidator: RegularExpressionValidator { regularExpression: Logic.hostPattern }
    }
    CustomTextFieldWithLabel {
        id: portField
        Layout.fillWidth: true
        label: qsTr("Port:")
        isRequiredField: true
        textInputValidator: IntValidator { bottom: Logic.portMin; top: Logic.portMax }
    }
    CustomComboBoxWithLabel {
        id: typeField
        Layout.fillWidth: true
        label: qsTr("Connection type:")
    }
    DescriptionArea {
        id: descriptionField
        customTextArea.placeholder: qsTr("Enter description...")
    }
}
