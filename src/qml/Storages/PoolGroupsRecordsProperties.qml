import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import "../CatalogueNames.js" as CatalogueNames
import ".."
import "../EditorState.js" as EditorState

// One pool of a pool group and whether it takes part; a membership's pool never changes.
EditorPage {
    id: page
    title: qsTr("Pool in dynamic group")
    addCommand: KSDb.AddPoolInDynamicGroup
    updateCommand: KSDb.UpdatePoolInDynamicGroup
    roleChecked: false
    property string groupId: ""
    property string recordId: ""
    readonly property alias pool: pool
    readonly property alias status: status
    readonly property alias poolType: poolType
    readonly property alias mediaServer: mediaServer
    readonly property alias description: description

    function value(statement, column) {
        var v = commands.lookUpValue(statement, column)
        return v === undefined || v === null || v === "Error" ? "" : String(v)
    }
    function set(args) {
        var names = []
        if (openAs(EditorState.addOrEdit(args, 2, 4, function (m, a) {
            return m === "add" ? a[1] !== undefined && Number(a[1]) !== 0 : String(a[2]) !== "" && String(a[3]) !== ""
        }), args) === "")
            return
        if (editing)
            recordId = String(args[2])
        groupId = String(args[1])
        names = commands.lookUp("SELECT pool_list.pool_name FROM pool_list WHERE pool_list.pool_type != 5 "
                    + (adding ? " EXCEPT ALL SELECT dynamic_pool_groups_records_view.pool_name FROM dynamic_pool_groups_records_view " : "")
                    + " ORDER BY pool_name ASC", "pool_name")
        if (names.length === 0) {
            Notifier.showWarning(qsTr("There are no available pools."))
            Qt.callLater(page.closed)
            return
        }
        pool.setNames(names)
        if (editing)
            pool.setCurrentText(String(args[3]))
        else
            pool.setCurrentIndex(0)
        showPool()
    }
    function showPool() {
        var name = pool.currentText
        var quoted = Authorizer.sqlQuoted(name)
        if (quoted === "")
            return
        poolType.text = CatalogueNames.shownName(value("SELECT storage_type FROM destination_storage_types WHERE id=(SELECT pool_type FROM pool_list WHERE pool_name=" + quoted + ")", "storage_type"))
        mediaServer.text = value("SELECT hostname FROM media_servers WHERE id=(SELECT media_server FROM pool_list WHERE pool_name=" + quoted + ")", "hostname")
        description.text = value("SELECT description FROM pool_list WHERE pool_name=" + quoted, "description")
        var id = name === "" ? 0 : Number(value("SELECT id FROM pool_list WHERE pool_name=" + quoted, "id"))
        var on = value("SELECT enabled FROM dynamic_pool_groups_records WHERE pool=" + id + " AND dynamic_pool_group=" + Number(groupId), "enabled")
        status.checked = on === "TRUE" || on === "true"
    }
    function save() {
        if (pool.currentText === "") {
            Notifier.showWarning(qsTr("Pool name can't be empty!"))
            return
        }
        if (Number(groupId) === 0) {
            Notifier.showWarning(qsTr("Some data is corrupted!"))
            return
        }
        var values = [Number(groupId), pool.currentText, status.checked]
        send(recordId, values)
    }
    StorageForm {
        id: form
        headerText: qsTr("Pool in group")
        CustomComboBoxWithLabel { id: pool; label: qsTr("Pool name: "); enabled: page.adding; onCurrentTextChanged: page.showPool(); Layout.fillWidth: true }
        // The pool's own values, read here and changed on the pool's page.
        CustomReadonlyParameter { id: poolType; label: qsTr("Pool type: "); Layout.fillWidth: true }
        CustomReadonlyParameter { id: mediaServer; label: qsTr("Media server: "); Layout.fillWidth: true }
        CustomSwitchWithLabel { id: status; label: qsTr("Pool status: "); Layout.fillWidth: true }
        CustomReadonlyParameter { id: description; label: qsTr("Description"); Layout.fillWidth: true }
    }
}
