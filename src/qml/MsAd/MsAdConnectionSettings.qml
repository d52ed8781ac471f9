import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import "../AdminingPage/AdminPagesLogic.js" as Logic
import "../CatalogueNames.js" as Names

// The directory-service connection; connecting replaces the previous connection.
AdminPropertyPage {
    id: page
    pageName: "Domain controller connection settings"
    title: qsTranslate("ShellLogic", "Connection settings")
    property bool serviceMode: DataWatcher.isServiceMode()
    property var typeIds: []
    property bool loading: false
    readonly property bool ldaps: protocolField.currentText === "ldaps"
    readonly property alias protocolField: protocolField

    states: [State { name: "New" }, State { name: "Connected" }]
    hasApply: false
    headerText: qsTr("Domain controller")
    onStateChanged: if (state === "New" && !loading) announce()

    function announce() {
        Notifier.showInfo(qsTr("Attention! The new established connection to the domain controller removes the previous connection"), "", [])
    }
    function edited() { if (!loading) state = "New" }
    function set(args) {
        loading = true
        state = "New"
        loading = false
        announce()
        if (!serviceMode) {
            Notifier.showWarning(qsTr("Please switch on the service mode to change domain controller connection settings"), "", [])
            closed()
            return
        }
        loading = true
        var types = commands.run(KSDb.GetDomainControllers, [])
        if (types.ok && types.value && types.value.length === 2) {
            typeIds = types.value[0]
            typeField.setModel(types.value[1])
        }
        var conf = commands.run(KSDb.GetLDAPConfiguration, [])
        if (conf.ok && conf.value && conf.value.domain_type !== undefined) {
            var c = conf.value
            typeField.setCurrentText(c.domain_type)
            protocolField.setCurrentText(c.protocol)
            clientCertField.setText(c.client_cert)
            rootCertField.setText(c.root_cert)
            addressField.setText(c.address)
            portField.setText(c.port)
            userField.setText(c.bind_user)
            userBaseField.setText(c.user_search_base)
            groupBaseField.setText(c.group_search_base)
        }
        loading = false
    }
    function typed() {
        var i = typeField.model.indexOf(typeField.currentText)
        return { typeId: i < 0 ? undefined : typeIds[i], protocol: protocolField.currentText,
                 clientCert: clientCertField.text, rootCert: rootCertField.text, address: addressField.text,
                 port: portField.text, user: userField.text, password: passwordField.text,
                 userBase: userBaseField.text, groupBase: groupBaseField.text }
    }
    function connect() {
        var r = Logic.connectionArgs(serviceMode, typed())
        if (refused(r.warning))
            return
        if (r.args.length === 0) {
            Notifier.showWarning(qsTr("Incorrect format of parameters"), "", [])
            return
        }
        var done = commands.run(KSDb.ConnectMsAdServer, r.args)
        if (done.ok && done.value === true) {
            state = "Connected"
            seted(pageSources.msAdGroupAssociation, qsTr("Domain controller groups and Kestrova roles association"), [])
        }
    }
    Connections {
        target: DataWatcher
        ignoreUnknownSignals: true
        function onServiceModeChanged(value) { page.serviceMode = value }
    }

    CustomComboBoxWithLabel {
        id: typeField
        Layout.fillWidth: true
        label: qsTr("Domain controller")
        onSelected: page.edited()
    }
    CustomComboBoxWithLabel {
        id: protocolField
        Layout.fillWidth: true
        label: qsTr("Protocol")
        promt: "#msad_protocol"
        // Shown as the protocols are written; the connection keeps the lower-case keys.
        Component.onCompleted: setModel(Names.protocolNames(Names.PROTOCOLS), Names.PROTOCOLS)
        onCurrentTextChanged: {
            if (!page.loading)
                portField.setText(Logic.portOf(currentText))
            page.edited()
        }
    }
    CustomTextFieldWithLabel {
        id: clientCertField
        Layout.fillWidth: true
        label: qsTr("Path to client certificate")
        placeholdertext: qsTr("Path...")
        promt: "#msad_client_certificate_path"
        enabled: page.ldaps
        isRequiredField: page.ldaps
        reason: page.ldaps ? "" : qsTr("Used with the LDAPS protocol only.")
        onTextChanged: page.edited()
    }
    CustomTextFieldWithLabel {
        id: rootCertField
        Layout.fillWidth: true
        label: qsTr("Path to root certificate")
        placeholdertext: qsTr("Path...")
        promt: "#msad_root_certificate_path"
        enabled: page.ldaps
        isRequiredField: page.ldaps
        reason: page.ldaps ? "" : qsTr("Used with the LDAPS protocol only.")
        onTextChanged: page.edited()
    }
    CustomTextFieldWithLabel {
        id: addressField
        Layout.fillWidth: true
        label: qsTr("Server address")
        promt: "#msad_server_address"
        isRequiredField: true
        onTextChanged: page.edited()
    }
    CustomTextFieldWithLabel {
        id: portField
        Layout.fillWidth: true
        label: qsTr("Port")
        promt: "#msad_port"
        isRequiredField: true
        text: "389"
        textInputValidator: RegularExpressionValidator { regularExpression: /\d{1,5}/ }
        onTextChanged: page.edited()
    }
    CustomTextFieldWithLabel {
        id: userField
        Layout.fillWidth: true
        label: qsTr("\"Bind User\" username")
        promt: "#msad_username"
        isRequiredField: true
        onTextChanged: page.edited()
    }
    CustomTextFieldWithLabel {
        id: passwordField
        Layout.fillWidth: true
        label: qsTr("\"Bind User\" password")
        promt: "#msad_password"
        isRequiredField: true
        isPassword: true
        quotesAccepted: true
        textField.hasEye: false
        textField.masked: !showPassword.checked
        onTextChanged: page.edited()
    }
    CustomSwitchWithLabel {
        id: showPassword
        Layout.fillWidth: true
        label: qsTr("Show password")
    }
    CustomTextFieldWithLabel {
        id: userBaseField
        Layout.fillWidth: true
        label: qsTr("User search base")
        promt: "#msad_user_search_base"
        isRequiredField: true
        onTextChanged: page.edited()
    }
    CustomTextFieldWithLabel {
        id: groupBaseField
        Layout.fillWidth: true
        label: qsTr("Group search base")
        promt: "#msad_group_search_base"
        isRequiredField: true
        onTextChanged: page.edited()
    }
    FormButton {
        id: connectButton
        buttonText: page.state === "Connected" ? qsTr("Connected to server") : qsTr("Connect to server")
        enabled: page.state === "New" && page.serviceMode
        onClicked: page.connect()
    }
}
