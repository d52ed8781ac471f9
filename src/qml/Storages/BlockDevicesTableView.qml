import QtQuick 2.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "StorageLogic.js" as Logic
import ".."

// Block devices of block-device pools with their usage and cleaning; the server does the changes.
StorageTablePage {
    id: page
    readonly property ServerRequests requests: ServerRequests {}
    pageName: "Block devices"
    title: qsTr("Block devices")
    ownWhere: true
    tableName: "BlockDevicesTableView"
    query: "select storage_block_devices.id, device, pool_list.pool_name, blocks, shared, signature, parallel_workers, storage_block_devices.description, storage_block_devices.clean_in_progress, storage_block_devices.clean_speed, blockDevicesCalculations(1, storage_block_devices.id), blockDevicesCalculations(2, storage_block_devices.id), blockDevicesCalculations(3, storage_block_devices.id), blockDevicesCalculations(4, storage_block_devices.id), blockDevicesCalculations(0, storage_block_devices.id) from storage_block_devices, pool_block_device_extention, pool_list where storage_block_devices.pool = pool_block_device_extention.pool and pool_list.id = storage_block_devices.pool %1"
    columns: [qsTr("ID"), qsTr("Device"), qsTr("Pool name"), qsTr("Blocks"), qsTr("Shared"), qsTr("Signature"),
              qsTr("Parallel workers"), qsTr("Description"), qsTr("Device cleaning"), qsTr("Cleaning speed"), qsTr("Total"),
              qsTr("Available"), qsTr("Used"), qsTr("Used %"), qsTr("Dedup.c.")]
    rightAligned: [0, 3, 6, 9, 10, 11, 12, 13, 14]
    emptyText: qsTr("No block devices yet")
    cellText: function (role, value) {
        var t = Logic.blockDeviceCell(role, value)
        if (t === null)
            return null
        if (role === 8)
            return t === "on" ? qsTr("on") : qsTr("off")
        if (role === 14 && t === "Not used")
            return qsTr("Not used")
        if (role === 14 && t === "Not relevant")
            return qsTr("Not relevant")
        return t
    }
    readonly property bool permitted: KSDb.checkUsersPermissions(KSDb.Count, "storage_block_devices")
    // Why the role may not change the devices, for the disabled buttons.
    readonly property string denied: KSDb.refusal(KSDb.Count, "storage_block_devices")
    readonly property bool cleaningOn: one && table.rowCount > 0 && table.currentRow >= 0 && table.modelIsLoaded
                                       && Logic.blockDeviceCell(8, table.modelApi.get(table.currentRow, 8)) === "on"

    function add() {
        if (!permitted)
            return
        if (commands.lookUp("SELECT pool_name FROM pool_list where pool_type = 4", "pool_name").length === 0) {
            Notifier.showWarning(qsTr("There are no associated block device pools!"))
            return
        }
        seted(pageSources.blockDevicesProperties, qsTr("Add block device"), ["add"])
    }
    function increase() {
        if (permitted && one)
            requests.ran(KSServ.MSG_INCREASE_BLOCK_DEVICE_SIZE_TO_ACTUAL, [String(table.getCurrent(0))])
        table.updateModel()
    }
    function edit() { if (permitted && one) seted(pageSources.blockDevicesProperties, qsTr("Edit block device"), ["edit", String(table.getCurrent(0))]) }
    function stopCleaning() {
        if (!permitted || !cleaningOn)
            return
        var id = String(table.getCurrent(0))
        dialog.ask(qsTr("Stop cleaning"), qsTr("Stop chosen device cleaning process?"), function () {
            if (page.cleaningOn)
                requests.ran(KSServ.MSG_KILL_BLOCK_DEVICE_CLEANING, [id])
            table.selection.clear()
            table.updateModel()
        })
    }
    function remove() {
        if (permitted && selected > 0)
            deleteChosen(qsTr("Delete selected block devices storages?"), function (list) {
                list.forEach(function (id) { requests.ran(KSServ.MSG_DELETE_BLOCK_DEVICE_FROM_POOL, [id]) })
            })
    }
    // A coefficient below one cannot be trusted yet: the page says so above the rows while one is
    // shown, instead of a dialog on every visit.
    function checkCoefficients() {
        if (!table.modelIsLoaded)
            return
        var values = []
        for (var i = 0; i < table.rowCount; ++i)
            values.push(table.modelApi.get(i, 14))
        notice = Logic.hasLowCoefficient(values)
                ? qsTr("It is impossible to calculate some deduplication coefficients for several block devices. It is worth checking it again after deduplication automatic cleanup work.")
                : ""
    }
    // Once the rows of this turn are in; a timer of the page's own, which goes with the page,
    // where a call left for later would run on a page already gone.
    Timer {
        id: coefficientsCheck
        interval: 0
        onTriggered: page.checkCoefficients()
    }
    Connections {
        target: page.table
        function onModelIsLoadedChanged() { coefficientsCheck.restart() }
        function onRowCountChanged() { coefficientsCheck.restart() }
    }
    Component.onCompleted: table.timerInterval = 10000
    menu: [[qsTr("Add"), page.add, page.permitted], [qsTr("Increase size"), page.increase, page.permitted && page.one],
           [qsTr("Edit"), page.edit, page.permitted && page.one], [qsTr("Delete"), page.remove, page.permitted && page.selected > 0],
           [qsTr("Stop cleaning"), page.stopCleaning, page.permitted && page.cleaningOn]]
    onDoubleClicked: edit()

    CustomIconedButtonWithLabel { state: "AddButton"; enabled: page.permitted; refusal: page.denied; onClicked: page.add() }
    CustomIconedButtonWithLabel { state: "IncreaseButton"; enabled: page.permitted && page.one; refusal: page.denied; onClicked: page.increase() }
    CustomIconedButtonWithLabel { state: "EditButton"; enabled: page.permitted && page.one; refusal: page.denied; onClicked: page.edit() }
    CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: page.permitted && page.selected > 0; refusal: page.denied; onClicked: page.remove() }
    CustomIconedButtonWithLabel { state: "KillButton"; label: qsTr("Stop cleaning"); enabled: page.permitted && page.cleaningOn; refusal: page.denied; onClicked: page.stopCleaning() }
}
