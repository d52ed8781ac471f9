import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "../RepositoryLogic.js" as Logic
import "../.."

// Copies a backup record to another pool, moves it, or moves a block-device record's metadata.
PropertyPage {
    id: page
    onApplyClicked: page.apply()
    pageName: "Backup pool management"
    title: qsTr("Backup pool management")

    property string recordId: ""
    property string mediaServer: ""
    property bool fromBlockDevice: false
    property var withFileStorage: []
    readonly property alias pools: pools
    readonly property alias metaSwitch: metaSwitch
    // The stored name of the pool the box shows: a built-in pool shows in the user's language,
    // and text typed to filter that names no pool chooses none.
    readonly property string chosenPool: {
        var i = pools.model.indexOf(pools.field.text)
        return i === -1 ? "" : String(pools.untranslatedModel[i])
    }
    readonly property bool sameMediaServer: chosenPool !== "" && String(commands.lookUp(Authorizer.withSqlValue(
            "SELECT media_server = " + Number(mediaServer) + " AS sameMediaServer FROM pool_list WHERE pool_name = %1", chosenPool), "samemediaserver")[0]) === "true"

    function set(args) {
        if (!args || args.length !== 2 || Number(args[1]) === 0 || String(args[1]) === "undefined"
                || ["copy", "move", "moveMeta"].indexOf(args[0]) === -1) {
            console.warn("[Warn] RepositoryPoolManagement: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        state = args[0] === "copy" ? "Copy" : args[0] === "move" ? "Move" : "MoveMeta"
        recordId = String(Number(args[1]))
        if (state === "MoveMeta")
            initMeta()
        else
            initPools()
    }
    function run(isServer, command, args) {
        return requests.answer(isServer ? requests.run(command, args) : commands.run(command, args))
    }
    function initPools() {
        var r = commands.lookUpColumns("SELECT pool, pool_list.pool_type, pool_list.media_server FROM repository INNER JOIN pool_list ON pool_list.id = repository.pool WHERE record_id=" + recordId,
                                       ["pool", "pool_type", "media_server"])
        var pool = r.pool, type = r.pool_type, ms = r.media_server
        if (pool.length === 0)
            return
        mediaServer = String(ms[0])
        fromBlockDevice = state === "Move" && Number(type[0]) === 4
        var list = run(false, KSDb.GetAvailableDestinationPools, [String(pool[0]), state === "Move" ? 1 : 0])
        if (list === undefined)
            return
        if (!Logic.isListReply(list) || list.length === 0) {
            Notifier.showWarning(qsTr("No available pools. View is closed."))
            closed()
            return
        }
        pools.setNames(list)
    }
    function initMeta() {
        var r = commands.lookUpColumns("SELECT pool_list.pool_name, pool_list.media_server FROM pool_block_device_extention, repository, pool_list WHERE pool_list.id = pool_block_device_extention.meta_data_pool AND pool_block_device_extention.pool = repository.pool AND repository.record_id = " + recordId,
                                       ["pool_name", "media_server"])
        var name = r.pool_name, ms = r.media_server
        if (name.length === 0) {
            QmlAsserts.withStackPop(false, "Either wrong record id or pool type was given while trying to move metadata of record %1".arg(recordId), new Error().stack)
            return
        }
        mediaServer = String(ms[0])
        var lists = run(false, KSDb.GetAvailableMetaDataPools, [mediaServer])
        if (lists === undefined)
            return
        if (!Logic.isListReply(lists) || lists.length === 0 || lists[0].length === 0) {
            Notifier.showWarning(qsTr("No available meta data pools. View is closed."))
            closed()
            return
        }
        withFileStorage = lists.length > 1 ? lists[1] : []
        pools.setNames(lists[0])
        pools.setCurrentText(String(name[0]), true)
    }
    function poolChosen() {
        if (state !== "MoveMeta")
            return
        var i = pools.untranslatedModel.indexOf(chosenPool)
        if (i !== -1 && String(withFileStorage[i]) !== "true")
            Notifier.showWarning(qsTr("There are no file storages associated with filesystem pool '%1'. ").arg(pools.field.text)
                                 + qsTr("The metadata will be stored in the emergency local storage directory. ")
                                 + qsTr("Add a file storage to this pool or change your selection."))
    }
    function apply() {
        if (chosenPool === "" || chosenPool === "undefined") {
            Notifier.showWarning(state === "MoveMeta" ? qsTr("Destination metadata pool name can't be empty!")
                                                      : qsTr("Destination pool name can't be empty!"))
            return
        }
        var done
        if (state === "Copy") {
            done = run(false, KSDb.CopyBackup, [recordId, chosenPool])
        } else {
            var id = String(commands.lookUp(Authorizer.withSqlValue("SELECT id FROM pool_list WHERE pool_name=%1", chosenPool), "id")[0])
            if (state === "Move")
                done = run(true, KSServ.MSG_MOVE_ARCHIVE, [recordId, id, Logic.moveMetaFlag(fromBlockDevice, metaSwitch.enabled, metaSwitch.checked)])
            else
                done = run(true, KSServ.MSG_MOVE_META, [recordId, id])
        }
        if (done !== undefined)
            closed()
    }

    readonly property ServerRequests requests: ServerRequests {}

    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            id: form
            headerText: page.state === "MoveMeta" ? qsTr("Metadata pool") : qsTr("Destination pool")
            CustomComboBoxWithLabel {
                id: pools
                Layout.fillWidth: true
                label: qsTr("Choose destination pool:")
                enabled: model.length > 0
                onSelected: page.poolChosen()
            }
            CustomSwitchWithLabel {
                id: metaSwitch
                label: qsTr("Move metadata to file pool associated with selected pool")
                visible: page.fromBlockDevice
                enabled: page.sameMediaServer
                onEnabledChanged: if (!enabled) checked = true
                Component.onCompleted: checked = true
            }
        }
    }
}
