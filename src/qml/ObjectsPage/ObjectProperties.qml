import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import ".."
import "../AdminingPage"
import "../AdminingPage/AdminPagesLogic.js" as Logic
import "../CatalogueNames.js" as Names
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
    property bool unlimited: !Names.capacityLimited(ResourceContainer, "clients_capacity_limits")
    // The quota as loaded: while limits are off the field only says so, and Apply keeps the quota.
    property var storedCapacity: 0
    // Label and value of each property, in the order shown.
    property var properties: []
    readonly property alias capacityField: capacityField
    readonly property alias groupField: groupField
    readonly property alias poolField: poolField
    applyEnabled: allowed(KSDb.UpdateClientSettings)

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
        loadSettings()
    }
    function text(v) { return v === undefined || v === null ? "" : String(v) }
    // A client never seen online has no time: an empty text, not the null value's.
    function dateText(v) {
        return v && typeof v.getTime === "function" && !isNaN(v.getTime()) ? Qt.formatDateTime(v, "dd.MM.yyyy hh:mm") : ""
    }
    function loadProperties() {
        var res = ResourceContainer.createSqlQueryResource("SELECT * FROM clients WHERE client_id = " + Number(clientId))
        if (!res)
            return
        var row = {}
        ;["client_id", "hostname", "hwid", "mac", "ipv4", "ipv6", "last_online", "storage_capacity", "centralized_restore",
          "version", "os_type_id", "os_distributor"].forEach(function (c) { row[c] = res.get(c) })
        ResourceContainer.remove(res.id())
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
    function loadSettings() {
        var r = commands.run(KSDb.GetClientSettings, [clientId])
        if (!r.ok || !r.value)
            return
        storedCapacity = Logic.showClientSettings({ group: groupField, description: descriptionField, pool: poolField,
                                                    localSchedule: localSchedule, restrictionList: restrictionList,
                                                    clientSideBackup: clientSideBackup,
                                                    clientSideRestore: clientSideRestore, capacity: capacityField }, r.value)
    }
    function typed() {
        return { group: groupField.currentText, description: descriptionField.text, pool: poolField.currentText,
                 localSchedule: localSchedule.checked, restrictionList: restrictionList.checked,
                 clientSideBackup: clientSideBackup.checked, clientSideRestore: clientSideRestore.checked,
                 capacity: capacityField.getValue(), unlimited: unlimited, storedCapacity: storedCapacity }
    }
    function apply() {
        if (!capacityField.isTextOk()) {
            Notifier.showWarning(qsTr("Storage capacity can't be empty!"), "", [])
            return
        }
        if (commands.run(KSDb.UpdateClientSettings, Logic.clientSettingsArgs(clientId, typed())).ok)
            closed()
    }
    function bandwidth() {
        seted(pageSources.clientBandwidthTableView, qsTr("Bandwidth of client: %1").arg(hostname), [["client", clientId]])
    }
    function drpSettings() { seted(pageSources.dRPSettingsProperties, qsTr("DRP Settings: ") + clientName, [clientId]) }
    onApplyClicked: apply()

    Component.onCompleted: {
        groupField.setNames(commands.lookUp("SELECT name FROM client_groups ORDER BY name", "name"))
        poolField.setNames(commands.lookUp("SELECT pool_name FROM pool_list ORDER BY pool_name", "pool_name"))
    }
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
        text: qsTr("Tune")
        Layout.fillWidth: true
        Layout.preferredHeight: GuiConfig.style.itemHeight
        Layout.topMargin: GuiConfig.style.itemSpacing
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: enabled ? GuiConfig.style.textColorOfBlockHeader : ThemeLogic.disabledText(GuiConfig.style.textColorOfBlockHeader)
    }
    CustomComboBoxWithLabel {
        id: groupField
        Layout.fillWidth: true
        label: qsTr("Group")
    }
    CustomTextAreaWithLabel {
        id: descriptionField
        Layout.fillWidth: true
        Layout.preferredHeight: 3 * GuiConfig.style.itemHeight
        label: qsTr("Description")
    }
    CustomComboBoxWithLabel {
        id: poolField
        Layout.fillWidth: true
        label: qsTr("Pool for local schedule")
    }
    CustomSwitchWithLabel {
        id: localSchedule
        Layout.fillWidth: true
        label: qsTr("Local schedule enable")
    }
    CustomSwitchWithLabel {
        id: restrictionList
        Layout.fillWidth: true
        label: qsTr("Restriction list enable")
    }
    CustomSwitchWithLabel {
        id: clientSideBackup
        Layout.fillWidth: true
        label: qsTr("Client-side backup")
    }
    CustomSwitchWithLabel {
        id: clientSideRestore
        Layout.fillWidth: true
        label: qsTr("Client-side restore")
    }
    CustomSpinBoxWithLabel {
        id: capacityField
        Layout.fillWidth: true
        label: qsTr("Storage capacity")
        mark: qsTr("Gb")
        min: 0
        isUnlim: page.unlimited
    }
}
