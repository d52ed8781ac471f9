import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSServ 1.0
import customItems 1.0
import "../../AdminingPage"
import "../../dialogs"
import "ReportTargetsLogic.js" as Logic
import "../.."

// Asks the backup server to bind a report server to a protocol and a format.
AdminPropertyPage {
    id: page
    readonly property ServerRequests requests: ServerRequests {}
    pageName: "Report recipient properties"
    title: qsTr("Report target properties")
    applyEnabled: Authorizer.isSuperUser()
    property var serverIds: []
    property var protocolIds: []
    property var formatIds: []
    property string primaryHwid: ""
    // Sends a server request; a test may wrap it to see the arguments.
    property var send: function (command, args) { return requests.ask(command, args) }
    property alias certificateDialog: certificateDialog

    // Each list the page needs, or the page closes saying which is missing.
    function required(values, message) {
        if (values.length > 0)
            return true
        // The assertion pops the page and shows the message; this page only stops loading.
        try {
            QmlAsserts.withStackPop(false, message, new Error().stack)
        } catch (e) {}
        return false
    }
    function set(args) {
        serverIds = commands.lookUp(Logic.socketsQuery, "id")
        if (!required(serverIds, qsTr("No report servers are set")))
            return
        serverField.setModel(commands.lookUp(Logic.socketsQuery, "socket"))
        serverField.setCurrentIndex(0)
        protocolIds = commands.lookUp("SELECT id, protocol_name FROM report_protocols", "id")
        if (!required(protocolIds, qsTr("Report protocols are absent")))
            return
        protocolField.setModel(commands.lookUp("SELECT id, protocol_name FROM report_protocols", "protocol_name"))
        protocolField.setCurrentIndex(0)
        formatIds = commands.lookUp("SELECT * FROM report_formats", "id")
        if (!required(formatIds, qsTr("Report formats are absent")))
            return
        var formats = commands.lookUp("SELECT * FROM report_formats", "report_name")
        formatField.setModel(formats)
        formatField.setCurrentIndex(Math.max(0, formats.indexOf("CEF")))
        var hwid = commands.lookUp("SELECT hwid FROM clients WHERE description = 'Primary Kestrova server'", "hwid")
        if (!required(hwid, qsTr("Couldn't get primary server HWID")))
            return
        primaryHwid = String(hwid[0])
    }
    function idAt(ids, field) {
        var i = field.getCurrentIndex()
        return i >= 0 && i < ids.length ? ids[i] : ""
    }
    function save() {
        var refusal = Logic.targetRefusal(tlsSwitch.checked, pathField.text)
        if (refusal !== "") {
            Notifier.showWarning(qsTranslate("ReportTargetsLogic", refusal), "", [])
            return
        }
        send(KSServ.MSG_KSM_REPORT_TARGET_ADD,
             Logic.targetArgs(idAt(serverIds, serverField), idAt(protocolIds, protocolField), idAt(formatIds, formatField),
                              tlsSwitch.checked, pathField.text, enableSwitch.checked, descriptionField.text))
        closed()
    }

    CustomComboBoxWithLabel {
        id: serverField
        Layout.fillWidth: true
        label: qsTr("Report server:")
        promt: "#report_server"
    }
    CustomComboBoxWithLabel {
        id: protocolField
        Layout.fillWidth: true
        label: qsTr("Report protocol:")
    }
    CustomComboBoxWithLabel {
        id: formatField
        Layout.fillWidth: true
        label: qsTr("Report format:")
    }
    CustomSwitchWithLabel {
        id: tlsSwitch
        Layout.fillWidth: true
        label: qsTr("Use TLS")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: GuiConfig.style.itemSpacing
        function getLabelLength() { return pathField.getLabelLength() }
        function setLabelWidth(width) { pathField.setLabelWidth(width) }
        CustomTextFieldWithLabel {
            id: pathField
            Layout.fillWidth: true
            label: qsTr("TLS client certificate path:")
            enabled: tlsSwitch.checked
            isRequiredField: tlsSwitch.checked
        }
        DefButton {
            buttonText: "..."
            enabled: tlsSwitch.checked && page.primaryHwid !== ""
            onClicked: certificateDialog.show(page.primaryHwid, certificateDialog.fileSystem,
                                              certificateDialog.convertToDirPath(pathField.text))
        }
    }
    CustomSwitchWithLabel {
        id: enableSwitch
        Layout.fillWidth: true
        label: qsTr("Enable reporting")
    }
    DescriptionArea {
        id: descriptionField
        customTextArea.placeholder: qsTr("Enter description...")
    }
    FilesSelectorDialog {
        id: certificateDialog
        onAccepted: pathField.setText(get())
    }
}
