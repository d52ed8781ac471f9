import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import ".."
import "../AdminingPage"
import "../NumberText.js" as NumberText
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// A client's properties as read from the catalogue, and the settings the administrator tunes.
AdminPropertyPage {
    id: page
    pageName: "Object properties"
    title: qsTr("Object properties")
    headerText: qsTr("Properties")
    property var clientId: 0
    property string clientName: ""
    property string hostname: ""
    property alias unlimited: settings.unlimited
    // Label and value of each property, in the order shown.
    property var properties: []
    readonly property alias settings: settings
    readonly property alias capacityField: settings.capacityField
    readonly property alias groupField: settings.groupField
    readonly property alias poolField: settings.poolField
    applyEnabled: allowed(KSDb.UpdateClientSettings)
    // Bandwidth and DRP settings stay open to a role that may not save the settings below.
    refusalGreysBlock: false

    function set(args) {
        if (!args || args.length !== 3) {
            console.log("Error args")
            return
        }
        if (args[0] !== 2) {
            console.log("Error, It's not client")
            return
        }
        clientId = args[1]
        clientName = args[2]
        loadProperties()
        settings.load(clientId)
    }
    function text(v) { return v === undefined || v === null ? "" : String(v) }
    // A client never seen online has no time: an empty text, not the null value's.
    function dateText(v) {
        return v && typeof v.getTime === "function" && !isNaN(v.getTime()) ? Qt.formatDateTime(v, "dd.MM.yyyy hh:mm") : ""
    }
    function loadProperties() {
        // Named columns: the password hash is no role's to read.
        var columns = ["client_id", "hostname", "hwid", "mac", "ipv4", "ipv6", "last_online", "storage_capacity",
                       "centralized_restore", "version", "os_type_id", "os_distributor"]
        var row = commands.lookUpRow("SELECT " + columns.join(", ") + " FROM clients WHERE client_id = " + Number(clientId),
                                     columns)
        hostname = text(row.hostname)
        var osType = commands.lookUpValue("SELECT os_type FROM os_types WHERE id = " + Number(row.os_type_id), "os_type")
        var distributor = commands.lookUpValue("SELECT distributor FROM os_distributors WHERE id = " + Number(row.os_distributor),
                                      "distributor")
        var used = commands.lookUpValue("SELECT sum(archive_size + snapshot_size + info_file_size) AS used FROM repository"
                               + " WHERE client_hwid = " + Authorizer.sqlQuoted(text(row.hwid)), "used")
        var usedGb = Number(used) > 0 ? Number(used) / (1024 * 1024 * 1024) : 0
        properties = [
            [qsTr("Client ID"), text(row.client_id)],
            [qsTr("Hostname"), hostname],
            [qsTr("HWID"), text(row.hwid)],
            [qsTr("MAC"), text(row.mac)],
            [qsTr("IPv4"), text(row.ipv4)],
            [qsTr("IPv6"), text(row.ipv6)],
            [qsTr("Last online"), dateText(row.last_online)],
            [qsTr("Used storage capacity, Gb"), NumberText.shortDecimal(usedGb)],
            [qsTr("Storage capacity, Gb"), unlimited ? qsTr("Inf") : text(row.storage_capacity)],
            [qsTr("Centralized restore"), row.centralized_restore === true ? qsTr("On") : qsTr("Off")],
            [qsTr("Version"), text(row.version)],
            [qsTr("OS type"), text(osType === "Error" ? "" : osType)],
            [qsTr("OS distributor"), text(distributor === "Error" ? "" : distributor)]
        ]
    }
    function save() {
        if (!capacityField.isTextOk()) {
            Notifier.showWarning(qsTr("Storage capacity can't be empty!"), "", [])
            return
        }
        if (commands.run(KSDb.UpdateClientSettings, settings.args(clientId)).ok)
            closed()
    }
    function bandwidth() {
        seted(pageSources.clientBandwidthTableView, qsTr("Bandwidth of client: %1").arg(hostname), [["client", clientId]])
    }
    function drpSettings() { seted(pageSources.dRPSettingsProperties, qsTr("DRP Settings: ") + clientName, [clientId]) }

    PageSources { id: pageSources }

    Repeater {
        model: page.properties
        CustomReadonlyParameter {
            Layout.fillWidth: true
            label: modelData[0]
            text: modelData[1]
        }
    }
    // The two buttons go one under the other where their labels do not fit side by side.
    Flow {
        Layout.fillWidth: true
        spacing: GuiConfig.style.itemSpacing
        CustomIconedButtonWithLabel {
            id: bandwidthButton
            state: "BandwidthButton"
            onClicked: page.bandwidth()
        }
        CustomIconedButtonWithLabel {
            id: drpButton
            state: "BandwidthButton"
            icon: imageSource.drpSettingsSource
            label: qsTr("DRP settings")
            onClicked: page.drpSettings()
        }
    }
    // The heading of the settings part, set as the page's own heading is.
    CustomGroupLabel {
        enabled: !page.refusalLine.visible
        text: qsTr("Tune")
        Layout.fillWidth: true
        Layout.preferredHeight: GuiConfig.style.itemHeight
        Layout.topMargin: GuiConfig.style.itemSpacing
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: enabled ? GuiConfig.style.textColorOfBlockHeader : ThemeLogic.disabledText(GuiConfig.style.textColorOfBlockHeader)
    }
    ClientSettingsColumn {
        id: settings
        enabled: !page.refusalLine.visible
        commands: page.commands
        descriptionFirst: true
        labels: [qsTr("Group"), qsTr("Pool for local schedule"), qsTr("Local schedule enable"), qsTr("Restriction list enable"),
                 qsTr("Client-side backup"), qsTr("Client-side restore"), qsTr("Storage capacity")]
    }
}
