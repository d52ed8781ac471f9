import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import ".."
import "../EditorState.js" as EditorState

// The S3 store of one cloud pool; the bucket list comes from the server.
EditorPage {
    id: page
    readonly property ServerRequests requests: ServerRequests {}
    pageName: "Cloud properties"
    title: adding ? qsTranslate("CloudsTableView", "Add cloud storage") : qsTr("Cloud storage properties")
    property string cloudId: ""
    property var buckets: []
    property var fuse: ({})
    property bool filling: false
    addCommand: KSDb.AddCloudStorage
    updateCommand: KSDb.UpdateCloudStorage
    readonly property var fields: [name, pool, accessKey, secretKey, region, endpoint, proxyHost, proxyPort, proxyUser, proxyPassword]
    readonly property alias manual: manual
    readonly property alias bucket: bucket
    readonly property alias autoCreation: autoCreation
    readonly property alias workers: workers
    readonly property alias temporary: temporary

    function set(args) {
        if (openAs(EditorState.addOrEdit(args, 1, 2), args) === "")
            return
        var read = commands.lookUpColumns("SELECT pool_list.pool_name, media_servers.available_s3_fuse_client FROM pool_list JOIN media_servers ON media_servers.id = pool_list.media_server WHERE pool_list.pool_type = 3 "
                    + (editing ? "" : " AND pool_list.id NOT IN (SELECT pool FROM s3_clouds) ") + " ORDER BY pool_name ASC",
                    ["pool_name", "available_s3_fuse_client"])
        var names = read.pool_name, flags = read.available_s3_fuse_client
        var map = {}
        for (var i = 0; i < names.length; ++i)
            map[String(names[i])] = String(flags[i]) === "true"
        fuse = map
        if (editing) {
            cloudId = String(args[1])
            fill(commands.run(KSDb.GetCloudStorage, [cloudId]).value)
        } else {
            pool.setModel(Object.keys(map))
            pool.setCurrentIndex(0)
        }
    }
    function fill(v) {
        if (!v)
            return
        filling = true
        var t = page.textOf
        name.text = t(v[0]); pool.setModel([t(v[1])]); pool.setCurrentIndex(0)
        accessKey.text = t(v[2]); secretKey.text = t(v[3]); region.text = t(v[4]); endpoint.text = t(v[5])
        proxyHost.text = t(v[6]); proxyPort.text = t(v[7]); proxyUser.text = t(v[8]); proxyPassword.text = t(v[9])
        autoCreation.checked = v[11] === true || t(v[11]) === "true"
        workers.setValue(Number(v[12]))
        temporary.checked = v[13] === true || t(v[13]) === "true"
        storedTemporaryOff = !temporary.checked
        if (t(v[10]) !== Utils.getS3DefaultBucketName()) {
            manual.checked = true
            loadBuckets()
            bucket.setCurrentText(t(v[10]))
        }
        filling = false
    }
    property bool storedTemporaryOff: false
    function loadBuckets() {
        if (buckets.length > 0 || !manual.checked)
            return
        var list = editing ? requests.ask(KSServ.MSG_GET_EXISTING_S3_CLOUD_BACKETS_LIST, [cloudId])
                           : requests.ask(KSServ.MSG_GET_NEW_S3_CLOUD_BACKETS_LIST,
                                          [accessKey.text, secretKey.text, region.text, endpoint.text, proxyHost.text,
                                           proxyPort.text, proxyUser.text, proxyPassword.text])
        list = list ? Array.prototype.slice.call(list).map(String) : []
        if (list.length === 0)
            Notifier.showWarning(qsTr("Bucket list is unavailable."))
        buckets = list
        bucket.setModel(list)
        bucket.setCurrentIndex(0)
    }
    // A changed connection makes the bucket list stale.
    function forgetBuckets() {
        if (filling)
            return
        manual.checked = false
        buckets = []
        bucket.setModel([])
    }
    function values() {
        return [name.text, pool.currentText, accessKey.text, secretKey.text, region.text, endpoint.text, proxyHost.text,
                proxyPort.text, proxyUser.text, proxyPassword.text,
                manual.checked ? bucket.currentText : Utils.getS3DefaultBucketName(), autoCreation.checked,
                workers.getValue(), temporary.checked]
    }
    function save() {
        var warn = pool.currentText === "" ? qsTr("Pool name is invalid!")
                 : name.text === "" ? qsTr("Cloud name can't be empty!")
                 : endpoint.text === "" ? qsTr("Endpoint URL field can't be empty!")
                 : accessKey.text === "" || secretKey.text === "" ? qsTr("Access key and secret key access fields can't be empty!")
                 : manual.checked && (buckets.length === 0 || buckets.indexOf(bucket.currentText) < 0) ? qsTr("Incorrect bucket name!") : ""
        if (warn !== "") {
            Notifier.showWarning(warn)
            return
        }
        send(cloudId, values())
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            id: cloud
            headerText: qsTr("Cloud parameters")
            CustomTextFieldWithLabel { id: name; label: qsTr("Cloud name: "); isRequiredField: true; isReadOnly: page.editing; Layout.fillWidth: true }
            CustomComboBoxWithLabel {
                id: pool; label: qsTr("Pool: "); enabled: !page.editing; Layout.fillWidth: true
                reason: !page.editing && listEmpty ? qsTr("No cloud pool is free: add a cloud pool first.") : ""
            }
            CustomTextFieldWithLabel { id: endpoint; label: qsTr("Endpoint URL: "); isRequiredField: true; isReadOnly: page.editing; onTextChanged: page.forgetBuckets(); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: accessKey; label: qsTr("Access key ID: "); isRequiredField: true; isReadOnly: page.editing; onTextChanged: page.forgetBuckets(); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: secretKey; label: qsTr("Secret key access: "); isRequiredField: true; isPassword: true; isReadOnly: page.editing; onTextChanged: page.forgetBuckets(); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: region; label: qsTr("Region: "); isReadOnly: page.editing; onTextChanged: page.forgetBuckets(); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: proxyHost; label: qsTr("Proxy host: "); isReadOnly: page.editing; onTextChanged: page.forgetBuckets(); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: proxyPort; label: qsTr("Proxy port: "); isReadOnly: page.editing; onTextChanged: page.forgetBuckets(); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: proxyUser; label: qsTr("Proxy username: "); isReadOnly: page.editing; onTextChanged: page.forgetBuckets(); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: proxyPassword; label: qsTr("Proxy password: "); isPassword: true; isReadOnly: page.editing; onTextChanged: page.forgetBuckets(); Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: workers; label: qsTr("Amount of transfer worker threads: "); min: 0; max: 1000; value: 1; Layout.fillWidth: true }
            CustomSwitchWithLabel {
                id: temporary; label: qsTr("Temporary storage using: "); checked: true; Layout.fillWidth: true
                visible: page.fuse[pool.currentText] === true || (page.editing && page.storedTemporaryOff)
            }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            id: bucketGroup
            headerText: qsTr("Bucket parameters")
            CustomSwitchWithLabel {
                id: manual; label: qsTr("Manual bucket selection: "); enabled: accessKey.text !== "" && secretKey.text !== ""; Layout.fillWidth: true
                reason: qsTr("Fill in “Access key ID” and “Secret key access” first.")
                onCheckedChanged: {
                    if (page.filling)
                        return
                    autoCreation.checked = !checked
                    page.loadBuckets()
                }
            }
            CustomComboBoxWithLabel {
                id: bucket; label: qsTr("Bucket name: "); visible: manual.checked; enabled: page.buckets.length > 0; Layout.fillWidth: true
                reason: enabled ? "" : qsTr("Bucket list is unavailable.")
            }
            CustomSwitchWithLabel { id: autoCreation; label: qsTr("Automatic bucket creation: "); checked: true; Layout.fillWidth: true }
        }
    }
}
