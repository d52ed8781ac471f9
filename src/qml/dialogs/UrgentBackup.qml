import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "../RepositoryPage/RepositoryLogic.js" as Logic
import "../RulesPage/RuleLogic.js" as RuleLogic
import "../RulesPage" as Rules
import "../CatalogueNames.js" as Names
import ".."
import "../Storages"

// A one-off backup of one resource of an online client, started at once by the server.
PropertyPage {
    id: page
    onApplyClicked: page.apply()
    pageName: "Urgent backup"
    title: qsTr("Urgent backup")

    property var clientIds: []
    property var clientHwids: []
    property var poolSizes: []
    property bool archivingVisible: false
    property var periodsRaw: []
    readonly property var limits: Utils.transferBufferSizeLimits()
    readonly property var sizeUnits: commands.listOf(KSDb.GetSizeUnitsList, [])
    readonly property alias clients: clients
    readonly property alias types: types
    readonly property alias backupTypes: backupTypes
    readonly property alias resource: resource
    readonly property alias pools: pools
    readonly property alias crypto: crypto
    readonly property alias buffer: buffer
    readonly property alias priority: priority
    readonly property alias duration: duration
    readonly property alias archiving: archiving
    readonly property alias dialog: dialog

    // The look-ups run once the page is on the stack, so a page that closes at once for want of
    // pools or clients still leaves the stack as it found it.
    // A timer of the page's own: a start still pending when the page closes goes with it.
    function set(args) {
        startTimer.args = args
        startTimer.restart()
    }
    Timer {
        id: startTimer
        property var args
        interval: 0
        onTriggered: page.start(args)
    }
    function start(args) {
        if (!loadLookUps())
            return
        if (args && args.length === 2) {
            var hwid = clientHwids[clientIds.indexOf(String(args[1]))]
            if (hwid === undefined || String(hwid) === "") {
                Notifier.showWarning(qsTr("Current client is unavailable. View is closed."))
                closed()
                return
            }
            clients.setCurrentText("%1 (%2)".arg(args[0]).arg(hwid), true)
        } else {
            clients.setCurrentIndex(0, true)
        }
        loadClient()
    }
    function run(isServer, command, args) {
        return requests.answer(isServer ? requests.run(command, args) : commands.run(command, args))
    }
    function loadLookUps() {
        var p = commands.lookUpColumns("SELECT pool_list.id, pool_name, pool_file_system_extention.transfer_buffer_size AS fsBuffer, pool_block_device_extention.transfer_buffer_size AS bdBuffer, pool_cloud_extention.transfer_buffer_size AS clBuffer, pool_tape_library_ltfs_extention.transfer_buffer_size AS ltfsBuffer, pool_tape_library_native_extention.transfer_buffer_size AS nativeBuffer FROM pool_list LEFT JOIN pool_file_system_extention ON pool_file_system_extention.pool = pool_list.id LEFT JOIN pool_block_device_extention ON pool_block_device_extention.pool = pool_list.id LEFT JOIN pool_cloud_extention ON pool_cloud_extention.pool = pool_list.id LEFT JOIN pool_tape_library_ltfs_extention ON pool_tape_library_ltfs_extention.pool = pool_list.id LEFT JOIN pool_tape_library_native_extention ON pool_tape_library_native_extention.pool = pool_list.id ORDER BY pool_name ASC",
                                       ["pool_name", "fsbuffer", "bdbuffer", "clbuffer", "ltfsbuffer", "nativebuffer"])
        var names = p.pool_name
        var kinds = ["fsbuffer", "bdbuffer", "clbuffer", "ltfsbuffer", "nativebuffer"].map(function (c) { return p[c] })
        if (names.length === 0) {
            Notifier.showWarning(qsTr("There are no available pools."))
            closed()
            return false
        }
        poolSizes = Utils.transferBufferSizes(kinds)
        pools.setNames(names)
        pools.setCurrentIndex(0, true)
        poolChosen()
        var timeout = String(Authorizer.clientTimeout())
        var c = commands.lookUpColumns("select client_id, hostname, hwid, format('%s (%s)', hostname, hwid) AS cl_hw from clients where client_id != 1 AND (now()-last_online)<'" + timeout + " sec' order by hostname;",
                                       ["client_id", "hwid", "cl_hw"])
        var ids = c.client_id, hw = c.hwid, shown = c.cl_hw
        if (ids.length === 0) {
            Notifier.showWarning(qsTr("There are no available clients. View is closed."))
            closed()
            return false
        }
        clientIds = ids.map(String)
        clientHwids = hw.map(String)
        clients.setModel(shown.map(String))
        var periods = commands.listOf(KSDb.GetPeriodList, [true])
        periodsRaw = commands.listOf(KSDb.GetPeriodList, [false])
        duration.periodList = periods
        duration.untranslatedPeriodList = periodsRaw
        duration.curIndex = 3
        return true
    }
    function clientIndex() { return clients.model.indexOf(clients.field.text) }
    function hwid() { var i = clientIndex(); return i === -1 ? "" : clientHwids[i] }
    function loadClient() {
        var i = clientIndex()
        if (i === -1)
            return
        var modules = run(false, KSDb.GetAvailableModulesByClientId, [clientIds[i]])
        var typeKeys = Logic.isListReply(modules) ? modules.map(String) : []
        types.setModel(Names.shownNames(typeKeys), typeKeys)
        if (types.model.length > 0) {
            types.setCurrentIndex(0, true)
            loadType()
        } else {
            backupTypes.setModel([])
        }
        var algorithms = run(true, KSServ.GET_CLIENTS_SUPPORTED_CRYPRO_ALGORITHMS, [hwid()])
        var cryptoKeys = Logic.isListReply(algorithms) ? algorithms.map(String) : []
        crypto.setModel(Names.shownNames(cryptoKeys), cryptoKeys)
        if (crypto.model.length > 0)
            crypto.setCurrentIndex(0, true)
    }
    function loadType() {
        var type = types.currentText
        moduleSettings.initDefault(type, hwid())
        var backupKeys = commands.run(KSDb.GetModuleBackupTypes, [type]).value
        backupKeys = Logic.isListReply(backupKeys) ? backupKeys.map(String) : []
        backupTypes.setModel(Names.shownNames(backupKeys), backupKeys)
        if (backupTypes.model.length > 0)
            backupTypes.setCurrentIndex(0, true)
        resource.text = ""
        resource.placeholdertext = selector.getDefaultPath(type)
        var system = commands.run(KSDb.GetSystemModuleName, [type])
        var reply = !system.ok || String(system.value) === "Error" ? undefined
                                                                   : run(true, KSServ.MSG_DOES_CLIENT_MODULE_SUPPORT_ARCHIVING, [hwid(), String(system.value)])
        archivingVisible = reply !== undefined && String(reply).indexOf("Supports") !== -1
    }
    // The field shows the chosen pool's buffer, within the limits the field takes, and sends
    // what it shows.
    function poolChosen() {
        var bytes = RuleLogic.poolBuffer(poolSizes, pools.untranslatedModel.indexOf(pools.currentText), Utils.defaultTransferBufferSize())
        buffer.setValue(Math.min(Math.max(bytes, Number(limits[0])), Number(limits[1])))
    }
    function send() {
        if (resource.text === "") {
            Notifier.showWarning(qsTr("Resource can`t be empty!"))
            return
        }
        var bytes = buffer.getValue()
        if (!buffer.valid() || !(bytes > 0)) {
            Notifier.showWarning(qsTr("Transfer buffer size is invalid"))
            return
        }
        var params = Logic.urgentParameters({
            clientId: clientIds[clientIndex()], resourceType: types.currentText, resource: resource.text,
            backupType: backupTypes.currentText, crypto: crypto.currentText,
            priority: priority.value, pool: pools.currentText, archivingVisible: archivingVisible, archiving: archiving.checked,
            duration: duration.value, period: String(periodsRaw[duration.curIndex]), bufferBytes: bytes,
            moduleValues: moduleSettings.getValues(), commonValues: ksfd.getValues() })
        if (run(true, KSServ.MSG_CREATE_URGENT_BACKUP, params) !== undefined)
            closed()
    }
    function apply() {
        if (types.model.length === 0) {
            Notifier.showWarning(qsTr("Current client has no available modules."))
            return
        }
        if (backupTypes.model.length === 0) {
            Notifier.showWarning(qsTr("List of backup types is empty."))
            return
        }
        if (crypto.model.length === 0) {
            Notifier.showWarning(qsTr("There are no data about algorithms for current client."))
            return
        }
        if (archivingVisible && archiving.checked)
            dialog.ask(qsTr("Urgent backup"), qsTr("Are you sure you want to archive the resource: %1? It will be deleted from the host after the archiving task is completed.").arg(resource.text), page.send)
        else
            send()
    }

    TapeDialog { id: dialog }
    ModuleSettings { id: moduleSettings }
    KsfdSettings { id: ksfd; Component.onCompleted: initDefault(2) }
    FilesSelectorDialog { id: selector; onAccepted: resource.text = String(get()) }
    readonly property ServerRequests requests: ServerRequests {}

    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            id: form
            headerText: qsTr("Urgent backup")
            CustomComboBoxWithLabel { id: clients; Layout.fillWidth: true; label: qsTr("Client"); onSelected: page.loadClient() }
            // The module's settings open from the "⋮" inside the box, which ends where the fields end.
            CustomComboBoxWithLabel {
                id: types; Layout.fillWidth: true; label: qsTr("Resource type"); onSelected: page.loadType()
                hasMenu: true; menuEnabled: moduleSettings.modelCount() > 0; onMenuClicked: moduleSettings.open()
            }
            CustomTextFieldWithLabel {
                id: resource; Layout.fillWidth: true; label: qsTr("Resource"); isRequiredField: true
                hasMenu: true
                onMenuClicked: selector.show(page.hwid(), page.types.currentText, resource.text === "" ? resource.placeholdertext : resource.text,
                                             false, moduleSettings.getSecretMethod())
            }
            SwitchRow { id: archiving; label: qsTr("Archiving"); visible: page.archivingVisible }
            CustomComboBoxWithLabel { id: backupTypes; Layout.fillWidth: true; label: qsTr("Backup type") }
            CustomComboBoxWithLabel { id: pools; Layout.fillWidth: true; label: qsTr("Pool"); onSelected: page.poolChosen() }
            CustomComboBoxWithLabel { id: crypto; Layout.fillWidth: true; label: qsTr("Crypto") }
            CustomSpinBoxWithLabel {
                id: priority
                Layout.fillWidth: true
                label: qsTr("Priority")
                min: 100
                value: 100
            }
            CustomPeriodWithLabel { id: duration; Layout.fillWidth: true; label: qsTr("Storage duration") }
            Rules.TransferBufferField {
                id: buffer
                units: page.sizeUnits
                label: qsTr("Transfer buffer size")
                promt: "#transfer_buffer_size"
            }
            FormButton {
                buttonText: qsTr("Common module settings")
                enabled: ksfd.modelCount() > 0
                onClicked: ksfd.open()
            }
        }
    }
}
