import QtQuick 2.15
import customItems 1.0
import KSDb 1.0
import "StorageLogic.js" as Logic

// S3 stores of the cloud pools; the secret keys and proxy passwords are not even read (most roles
// may not): the mask stands for the secret key, always set, and for the proxy password where a
// proxy user is named. The editor reads them for those who may edit them.
StorageTablePage {
    id: page
    pageName: "Clouds"
    title: qsTr("Clouds")
    tableName: "CloudsTableView"
    query: "SELECT s3_clouds.id, name, (SELECT pool_name FROM pool_list WHERE id=s3_clouds.pool), access_key_id, '******', region, endpoint_override, proxy_host, proxy_port, proxy_username, CASE WHEN proxy_username <> '' THEN '******' END, bucket_name, allow_auto_bucket_creation, transfer_workers_number, use_internal_storage, (SELECT archive_part_size FROM pool_list WHERE id=s3_clouds.pool), COALESCE(CAST(current_size AS TEXT), '-'), COALESCE(CAST(total_size AS TEXT), '-') FROM s3_clouds LEFT JOIN s3_clouds_embedded ON s3_clouds.id = s3_clouds_embedded.cloud %1"
    columns: [qsTr("ID"), qsTr("Name"), qsTr("Pool name"), qsTr("Access key id"), qsTr("Secret key access"), qsTr("Region"),
              qsTr("Endpoint override"), qsTr("Proxy host"), qsTr("Proxy port"), qsTr("Proxy username"), qsTr("Proxy password"),
              qsTr("Bucket name"), qsTr("Automatic bucket creation"), qsTr("Amount of transfer worker threads"),
              qsTr("Temporary storage"), qsTr("Split into parts, Gb"), qsTr("Current size"), qsTr("Total size")]
    rightAligned: [0, 13, 15, 16, 17]
    emptyText: qsTr("No clouds yet")
    cellText: function (role, value) {
        if (role === 4 || role === 10)
            return Logic.maskedSecret(value)
        if (role === 14)
            return value === true || String(value) === "true" ? qsTr("used") : qsTr("not used")
        if (role === 15 && Number(value) === 0)
            return "-"
        if (role === 16 && value !== undefined && String(value) !== "-")
            return Utils.convertForHumanFromBytes(Number(value))
        if (role === 17 && value !== undefined && String(value) !== "-")
            return String(value) + " TB"
        return null
    }
    addCommand: KSDb.AddCloudStorage
    updateCommand: KSDb.UpdateCloudStorage
    deleteCommand: KSDb.RemoveCloudStorage

    function add() {
        if (!canAdd)
            return
        if (commands.lookUp("SELECT pool_name FROM pool_list where pool_type = 3 AND id not in (SELECT pool FROM s3_clouds) ORDER BY id ASC", "pool_name").length === 0) {
            Notifier.showWarning(qsTr("There are no associated cloud pools!"))
            return
        }
        seted(pageSources.cloudsProperties, qsTr("Add cloud storage"), ["add"])
    }
    function edit() { if (canEdit) seted(pageSources.cloudsProperties, qsTr("Edit cloud storage"), ["edit", String(table.getCurrent(0))]) }
    function remove() { deleteEach(qsTr("Delete selected cloud storages?")) }
    menu: [[qsTr("Add"), page.add, page.canAdd], [qsTr("Delete"), page.remove, page.canDelete]]
    onDoubleClicked: edit()

    CustomIconedButtonWithLabel { state: "AddButton"; enabled: page.canAdd; refusal: page.refusal(page.addCommand); onClicked: page.add() }
    CustomIconedButtonWithLabel { state: "EditButton"; enabled: page.canEdit; refusal: page.refusal(page.updateCommand); onClicked: page.edit() }
    CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: page.canDelete; refusal: page.refusal(page.deleteCommand); onClicked: page.remove() }
}
