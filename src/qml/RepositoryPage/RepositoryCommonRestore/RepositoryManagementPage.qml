import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "../RepositoryLogic.js" as Logic
import "../../CatalogueNames.js" as CatalogueNames
import "../.."
import "../../dialogs"
import "../../Storages"
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// Restore of one backup record: the record, a target client, the destination, module and common
// settings and the granular choice, handed to the restore as its parameter list.
CustomPageInStackView {
    id: page
    pageName: "Restore"
    title: qsTr("Restore backup")

    property string recordId: ""
    property string resourceType: ""
    property string resource: ""
    property string moduleAlias: ""
    property bool customRestore: false
    property var chain: []
    property var clientIds: []
    property var clientHwids: []
    property string restoreScript: ""
    property bool lastDbOk: false
    readonly property alias details: details
    readonly property alias granular: granular
    readonly property alias scroll: scroll
    readonly property alias clients: clients
    readonly property alias destination: destination
    readonly property alias targetSwitch: targetSwitch
    readonly property alias dialog: dialog
    readonly property alias openstack: openstack
    readonly property alias moduleSettings: moduleSettings
    readonly property bool needsDestination: !Utils.moduleInSpecialList(resourceType, 1)
    readonly property bool switchVisible: !Utils.moduleInSpecialList(resourceType, 3)
    // The restore block's "Openstack" state: the platform block picks the target project.
    readonly property bool platform: resourceType === openstack.resourceType

    property bool closing: false
    onClosed: closing = true

    function set(args) {
        if (args && args.length === 2 && args[0] === "restore") {
            state = "Restore"
        } else if (args && args.length === 3 && args[0] === "restoreVM") {
            state = "RestoreVM"
            stepNumber = 3
            maxSteps = 3
        } else {
            console.warn("[Warn] RepositoryManagementPage: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        granular.state = state
        init(String(args[1]))
        // A record or client that cannot be restored closes the page; its blocks go with it.
        if (closing)
            return
        if (state === "RestoreVM") {
            granular.fillGranularRestoreFilesModel(args[2])
            granular.chosenFilesTableViewAlias.selection.clear()
        }
    }
    function server(command, args) {
        return requests.reply(command, args)
    }
    function db(command, args) {
        lastDbOk = false
        var value = commands.run(command, args).value
        return lastDbOk ? value : undefined
    }
    function init(id) {
        recordId = id
        if (details.fillRecordModel(id).length === 0)
            return
        resourceType = details.getRecordData("resource_type")
        resource = details.getRecordData("resource")
        granular.resourceType = resourceType
        if (platform)
            openstack.resource = resource
        var quotedId = Authorizer.withSqlValue("%1", id)
        if (details.dataIsAvailable("rule"))
            restoreScript = String(commands.lookUp("SELECT restore_script FROM global_schedule WHERE id=(SELECT rule FROM repository WHERE record_id = " + quotedId + ")", "restore_script")[0] || "")
        else if (details.dataIsAvailable("strategy"))
            restoreScript = String(commands.lookUp(Authorizer.withSqlValue("SELECT restore_script FROM strategy_rules WHERE strategy_id = (SELECT strategy FROM repository WHERE record_id = " + quotedId + ") AND resource=%1", resource), "restore_script")[0] || "")
        var c = db(KSDb.BuildRestoreChain, [id])
        if (c === undefined)
            return
        chain = c ? c.map(String) : []
        details.setRecordData("chain", chain.length > 0 ? chain.join(" ") : qsTr("Chain is undefined"))
        if (!loadClients())
            return
        var custom = db(KSDb.ResourceTypeHasCustomRestore, [resourceType])
        var alias = db(KSDb.GetSystemModuleName, [resourceType])
        if (custom === undefined || alias === undefined) {
            closed()
            return
        }
        customRestore = custom === true
        moduleAlias = String(alias)
        if (customRestore && moduleAlias === "") {
            QmlAsserts.withStackPop(false, "Empty module alias", new Error().stack)
            return
        }
        ksfd.initDefault(4)
        loadRestoreParameters()
    }
    function loadClients() {
        var hwid = details.getRecordData("client_hwid")
        var table = moduleAlias
        if (table === "") {
            var name = commands.run(KSDb.GetSystemModuleName, [resourceType])
            if (!name.ok) {
                closed()
                return false
            }
            table = String(name.value)
        }
        var list = table + Utils.moduleClientListPostfix()
        var timeout = String(Authorizer.clientTimeout())
        var statement = Authorizer.withSqlValue("SELECT client_id, hwid, format('%s (%s)', hostname, hwid) AS host FROM clients WHERE centralized_restore='t' AND EXTRACT (EPOCH FROM now() - last_online) < " + timeout
                + " AND (hwid = %1 OR (client_id > 1 AND group_id IN (SELECT group_id FROM clients WHERE hwid = %1) AND client_id IN (SELECT client FROM " + list
                + ") AND group_id IN (SELECT id FROM client_groups WHERE shared='t'))) ORDER BY client_id", hwid)
        var read = commands.lookUpColumns(statement, ["client_id", "hwid", "host"])
        var ids = read.client_id, hwids = read.hwid, hosts = read.host
        if (ids.length === 0) {
            Notifier.showWarning(qsTr("No available clients to restore data. View is closed."),
                                 qsTr("Restore is possible only for an online client with centralized restore or a client in a shared group which also includes at least one online client with centralized restore."), [])
            closed()
            return false
        }
        clientIds = ids.map(String)
        clientHwids = hwids.map(String)
        clients.setModel(hosts.map(String))
        var own = "%1 (%2)".arg(details.getRecordData("client_hostname")).arg(hwid)
        var at = hosts.map(String).indexOf(own)
        clients.setCurrentIndex(at === -1 ? 0 : at, true)
        return true
    }
    function chosenIndex() { return clients.model.indexOf(clients.field.text) }
    function chosenHwid() { var i = chosenIndex(); return i === -1 ? "" : clientHwids[i] }
    function loadRestoreParameters() {
        var hwid = chosenHwid()
        if (hwid === "")
            return
        if (platform) {
            openstack.loadDomainData(hwid)
            openstack.loadRestoreParamsData()
            return
        }
        var params = server(KSServ.MSG_GET_MODULE_RESTORE_PARAMETERS_LIST, [hwid, resourceType])
        if (params !== undefined && Logic.isListReply(params) && params.length > 0 && !moduleSettings.setRestoreValues(resourceType, params))
            Notifier.showWarning(qsTr("Can't parse restore parameters for current backup."))
    }
    // The custom-restore target check: the server names the client that can take the data.
    function clientChosen() {
        if (!(targetSwitch.visible && targetSwitch.checked && customRestore)) {
            loadRestoreParameters()
            return
        }
        var at = chosenIndex()
        var named = server(KSServ.MSG_GET_SUITABLE_CLIENT_FOR_CUSTOM_RESTORE, [clientIds[at], moduleAlias])
        if (named === undefined || typeof named === "string") {
            closed()
            return
        }
        var other = clientIds.indexOf(String(named))
        if (other === -1 || other === at) {
            loadRestoreParameters()
            return
        }
        dialog.ask(qsTr("Restore"), qsTr("'%1'\nisn't suitable for restoring to target resource.\n\n").arg(clients.model[at])
                   + qsTr("Do you want to replace it with\n'%1'?").arg(clients.model[other]), function () {
                       clients.setCurrentIndex(other, true)
                       page.loadRestoreParameters()
                   }, function () {
                       Notifier.showWarning(qsTr("Restore task can't be created"))
                       page.closed()
                   })
    }
    function destinationTip(text) {
        var kind = Logic.destinationKind(text)
        if (kind === "")
            return ""
        var tip = qsTr("It is not recommended to use %1 as a destination to restore the archive!").arg(text)
        if (kind === "root")
            tip += "\n" + qsTr("If you use / as a destination, you may have problems with folders %1").arg(Logic.systemFolders.join(", "))
        return tip
    }
    function parameters() {
        return [chosenHwid(), needsDestination ? destination.text : "", resourceType, resource,
                switchVisible ? targetSwitch.checked : false, chain, granular.getGranularModelData(),
                moduleSettings.getParamsNames(), moduleSettings.getValues(), restoreScript, ksfd.getValues(),
                platform ? openstack.getArgs() : []]
    }
    function run() {
        var task = db(KSDb.RestoreBackup, [parameters()])
        if (task === undefined)
            return
        // The server runs the restore from the task queue; the page says what it queued.
        if (chain.length > 1)
            Notifier.showInfo(qsTr("The restore of backup %1 is queued as tasks for its chain of backups %2; the last task is %3")
                              .arg(recordId).arg(chain.join(", ")).arg(task), "", [])
        else
            Notifier.showInfo(qsTr("The restore of backup %1 is queued as task %2").arg(recordId).arg(task), "", [])
        if (state === "RestoreVM")
            needShowInitialItem()
        else
            closed()
    }
    function apply() {
        if (needsDestination && destination.text === "") {
            Notifier.showWarning(qsTr("Directory of unpack can't be empty!"))
            return
        }
        if (chain.length === 0) {
            Notifier.showWarning(qsTr("Restoration chain data is corrupted!"))
            return
        }
        if (platform && !openstack.checkParameters()) {
            Notifier.showWarning(qsTr("Domain and project data can't be empty and should contain their id if the option \"Restore to initial project\" isn't checked!"))
            return
        }
        var settings = moduleSettings.getValues().join(" ")
        if (resourceType === granular.workmailResourceType && (settings === "" || settings.indexOf("replacement") !== -1)) {
            dialog.ask(qsTr("Restore"), qsTr("Restoring the module with the selected module settings will replace the data. Continue?"), page.run)
            return
        }
        run()
    }

    // In the stack's title bar, as on the property pages; Enter applies too.
    property Item applyItem: ApplyButton {
        id: applyButton
        parent: page.contentItem
        enabled: page.chain.length > 0 && (page.state !== "RestoreVM" || granular.chosen.length > 0)
        onClicked: {
            forceActiveFocus()
            if (!page.numbersRefused(page))
                page.apply()
        }
    }
    function applyByKey() {
        if (applyButton.enabled)
            applyButton.clicked()
    }
    focus: true
    Keys.onReturnPressed: applyByKey()
    Keys.onEnterPressed: applyByKey()

    TapeDialog {
        id: dialog
        property var noAction: null
        function ask(title, text, yes, no) {
            noAction = no === undefined ? null : no
            headerText = title
            message = text
            okAction = yes
            open()
        }
        onRejected: { if (typeof noAction === "function") noAction(); noAction = null }
    }
    ModuleSettings { id: moduleSettings; restoreMode: true }
    KsfdSettings { id: ksfd }
    readonly property ServerRequests requests: ServerRequests {}
    Connections {
        target: KSDb
        function onActionExecuted(act) { page.lastDbOk = true }
    }

    CustomScrollView {
        id: scroll
        anchors.fill: parent
        // The cards of every form, centred in the page's frame.
        ColumnLayout {
            width: Math.min(scroll.roomWidth, LayoutLogic.cardWidth(GuiConfig.style.itemHeight))
            x: Math.max(0, Math.min((scroll.width - width) / 2, scroll.roomWidth - width))
            spacing: GuiConfig.style.spacingOfPageBlock
            CustomGroup {
                Layout.fillWidth: true
                RecordDetailsBlock { id: details; width: parent.width; onClosed: page.closed() }
            }
            CustomGroup {
                Layout.fillWidth: true
                CustomColumnLayout {
                    id: block
                    width: parent.width
                    headerText: qsTr("Restore destination")
                    CustomComboBoxWithLabel {
                        id: clients
                        Layout.fillWidth: true
                        label: qsTr("Restore to the client:")
                        onSelected: page.clientChosen()
                    }
                    CustomTextFieldWithLabel {
                        id: destination
                        visible: page.needsDestination
                        Layout.fillWidth: true
                        label: qsTr("Directory of unpack:")
                        promt: "#directory_of_unpack"
                        isRequiredField: true
                        enabled: page.chain.length > 0
                        onTextChanged: tip.text = page.destinationTip(text)
                        hasMenu: true
                        onMenuClicked: selector.openFor(page.chosenHwid(), destination.text)
                    }
                    PageText {
                        id: tip
                        Layout.fillWidth: true
                        visible: text !== "" && page.needsDestination
                        wrapMode: Text.WordWrap
                        color: GuiConfig.style.borderColorOfWarningStatus
                    }
                    OpenstackRestoreBlock {
                        id: openstack
                        Layout.fillWidth: true
                        visible: page.platform
                        settings: moduleSettings
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        function getLabelLength() { return moduleParams.getLabelLength() }
                        function setLabelWidth(width) { moduleParams.setLabelWidth(width) }
                        CustomReadonlyParameter {
                            id: moduleParams
                            Layout.fillWidth: true
                            label: qsTr("Restore parameters of module:")
                            text: CatalogueNames.cellText("name", page.resourceType)
                        }
                        ThreeDotButton {
                            enabled: moduleSettings.modelCount() > 0
                            onClicked: moduleSettings.open()
                        }
                    }
                    CustomReadonlyParameter {
                        Layout.fillWidth: true
                        label: qsTr("Restore script:")
                        text: page.restoreScript
                        enabled: page.restoreScript !== ""
                    }
                    CustomSwitchWithLabel {
                        id: targetSwitch
                        label: qsTr("Restore to target resource:")
                        promt: "#restore_to_target_resource"
                        visible: page.switchVisible
                        onCheckedChanged: if (checked) page.clientChosen()
                    }
                    FormButton {
                        buttonText: qsTr("Common module settings")
                        enabled: ksfd.modelCount() > 0
                        onClicked: ksfd.open()
                    }
                }
            }
            CustomGroup {
                Layout.fillWidth: true
                GranularChosenDataBlock { id: granular; width: parent.width; control: page }
            }
        }
    }
    FilesSelectorDialog {
        id: selector
        isDir: true
        function openFor(hwid, path) { show(hwid, "File system", path === "" ? "/" : path, false) }
        onAccepted: {
            var chosen = String(get())
            if (chosen !== "") {
                destination.text = chosen
                var t = page.destinationTip(chosen)
                if (t !== "")
                    Notifier.showWarning(t)
            }
        }
    }

    // Results of the selection pages opened from the granular block.
    function filesSelected(list) { granular.filesSelected(list) }
    function mailSelected(args) { granular.mailSelected(args) }
    function treeSelected(path) { granular.treeSelected(path) }
}
