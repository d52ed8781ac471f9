import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import "StorageLogic.js" as Logic
import "../CatalogueNames.js" as Names
import ".."
import "../NumberText.js" as NumberText

// Adds, clones or edits a pool; the fields shown and sent follow the chosen pool type.
EditorPage {
    id: page
    switchedFields: [windowStart, windowEnd, perBackup]
    readonly property ServerRequests requests: ServerRequests {}
    pageName: "Pool properties"
    title: qsTr("Pool properties")

    // Opened as Add, Clone or Edit.
    addCommand: KSDb.AddPool
    updateCommand: KSDb.UpdatePool
    property string poolId: "0"
    property var types: []
    property var algorithms: []
    property var compressions: []
    // A block device pool's compression is kept from creation: Edit sends back the stored one.
    property string storedCompression: ""
    property var blockSizes: []
    property var metadataPools: []         // [{ name, local }]
    property string storedMetadataPool: ""
    property string storedMetadataId: "0"
    property var bdDefaults: ({})
    property var nativeDefaults: ({})
    readonly property string type: typeBox.currentText
    readonly property var shown: Logic.poolFields(type)
    readonly property alias form: form
    readonly property alias nameField: nameField
    readonly property alias typeBox: typeBox

    function rows(statement, column) {
        return commands.lookUp(statement, column).map(String)
    }
    function defaultsOf(table) {
        var r = commands.lookUpColumns(
                    "SELECT column_name, data_type, column_default FROM INFORMATION_SCHEMA.COLUMNS WHERE table_name = '" + table + "'",
                    ["column_name", "column_default"])
        var names = r.column_name, values = r.column_default
        var map = {}
        for (var i = 0; i < names.length; ++i)
            map[names[i]] = values[i]
        return map
    }
    function number(map, column, fallback) {
        var n = parseInt(Logic.columnDefault(map, column), 10)
        return isNaN(n) ? fallback : n
    }
    function loadLists() {
        types = rows("SELECT storage_type FROM destination_storage_types ORDER BY id", "storage_type")
        if (types.length === 0) {
            QmlAsserts.withStackPop(qsTr("No available storage type. Please, try again."))
            return false
        }
        typeBox.setModel(Names.shownNames(types), types)
        typeBox.setCurrentIndex(0)
        algorithms = rows("SELECT algorithm FROM deduplication_hash_algorithms ORDER BY id", "algorithm")
        hashBox.setModel(algorithms)
        hashBox.setCurrentIndex(Math.min(1, algorithms.length - 1))
        mediaServerBox.setModel(rows("SELECT hostname FROM media_servers ORDER BY hostname", "hostname"))
        mediaServerBox.setCurrentIndex(0)
        compressions = rows("SELECT compression FROM compression_type ORDER BY ct_id", "compression")
        compressionBox.setModel(Names.shownNames(compressions), compressions)
        compressionBox.setCurrentIndex(0)
        var sizes = commands.run(KSDb.GetBlockSizesList, []).value
        blockSizes = sizes ? Array.prototype.slice.call(sizes).map(String) : [""]
        // Grouped as figures read; the choice keeps the catalogue's sizes.
        blockSizeChoice.setModel(blockSizes.map(NumberText.wholeNumber), blockSizes)
        blockSizeChoice.setCurrentIndex(Math.min(4, blockSizes.length - 1))
        var units = commands.listOf(KSDb.GetSizeUnitsList, [])
        units = Array.prototype.slice.call(units).map(String)
        blockSize.setUnitList(units.slice(0, units.length - 1))
        transferBuffer.setUnitList(units)
        retention.setPeriodList(commands.listOf(KSDb.GetPeriodList, [true]), commands.listOf(KSDb.GetPeriodList, []))
        bdDefaults = defaultsOf("pool_block_device_extention")
        nativeDefaults = defaultsOf("pool_tape_library_native_extention")
        resetDefaults()
        return true
    }
    function resetDefaults() {
        var limits = Utils.blockSizeLimits(), tb = Utils.transferBufferSizeLimits()
        blockSize.minInBytes = limits[0]; blockSize.maxInBytes = limits[1]
        blockSize.setValue(Utils.defaultBlockSize())
        transferBuffer.minInBytes = tb[0]; transferBuffer.maxInBytes = tb[1]
        transferBuffer.setValue(Utils.defaultTransferBufferSize())
        cleaning.checked = Logic.columnDefault(bdDefaults, "clean_enabled") === "true"
        windowStart.text = Logic.defaultTime(Logic.columnDefault(bdDefaults, "clean_window_start")).slice(0, 5)
        windowEnd.text = Logic.defaultTime(Logic.columnDefault(bdDefaults, "clean_window_end")).slice(0, 5)
        blocks.setValue(number(bdDefaults, "clean_blocks", 1000000))
        pause.setValue(number(bdDefaults, "clean_pause", 10))
        timeoutOn.checked = Logic.columnDefault(bdDefaults, "clean_dev_wait_timeout_enabled") === "true"
        timeout.setValue(number(bdDefaults, "clean_dev_wait_timeout", 30))
        several.checked = Logic.columnDefault(nativeDefaults, "multiple_cartridges_writing") === "true"
        perBackup.setValue(number(nativeDefaults, "multistreaming", 1))
        perCartridge.setValue(number(nativeDefaults, "multiplexing", 1))
        driveBuffer.setValue(number(nativeDefaults, "max_queue_size", 2))
        usedDrives.setValue(number(nativeDefaults, "max_used_drives_count", 0))
        freeDrives.setValue(number(nativeDefaults, "min_free_drives_count", 0))
    }
    function loadMetadataPools() {
        // The chosen type, not `shown`: this runs from the type box's own change signal, before
        // the bindings that follow it.
        if (!Logic.poolFields(typeBox.currentText).metadata)
            return
        var server = mediaServerBox.currentText
        var statement = Authorizer.withSqlValue("SELECT pool_name, COUNT(path) > 0 AS local_storage_exists FROM pool_list LEFT JOIN media_servers ON media_servers.id=pool_list.media_server LEFT JOIN storage_local_catalogs ON pool_list.id=storage_local_catalogs.pool WHERE pool_list.pool_type = 1 and hostname = %1 GROUP BY pool_name ORDER BY pool_name", server)
        var r = statement !== "" ? commands.lookUpColumns(statement, ["pool_name", "local_storage_exists"])
                                 : { pool_name: [], local_storage_exists: [] }
        var names = r.pool_name, local = r.local_storage_exists
        var list = []
        for (var i = 0; i < names.length; ++i)
            list.push({ name: String(names[i]), local: String(local[i]) === "true" })
        metadataPools = list
        metadataBox.setModel(list.map(function (p) { return p.name }))
        metadataBox.setCurrentIndex(0)
        checkMetadata()
    }
    // Warns about the metadata pool; false when there is none to choose.
    function checkMetadata() {
        if (!shown.metadata)
            return true
        if (metadataPools.length === 0) {
            Notifier.showWarning(qsTr("No filesystems found for metadata in %1").arg(mediaServerBox.currentText))
            return false
        }
        var chosen = metadataPools.filter(function (p) { return p.name === metadataBox.currentText })
        if (chosen.length > 0 && !chosen[0].local)
            Notifier.showWarning(qsTr("There are no file storages associated with filesystem pool '%1'. ").arg(chosen[0].name)
                                 + qsTr("The metadata will be stored in the emergency local storage directory. ")
                                 + qsTr("Add a file storage to this pool or change your selection."))
        return true
    }

    function set(args) {
        var kind = args && args.length > 0 ? String(args[0]) : ""
        if (!loadLists())
            return
        if (kind === "add" && args.length <= 2) {
            editorState = "add"
            if (args.length === 2)
                mediaServerBox.setCurrentText(String(args[1]))
            loadMetadataPools()
        } else if ((kind === "clone" || kind === "edit") && args.length === 2 && args[1] !== undefined && args[1] !== null) {
            editorState = kind
            poolId = String(args[1])
            fill(commands.run(KSDb.GetPool, [poolId]).value)
        } else {
            // The page is gone once refused: nothing more runs on it.
            openAs("", args)
            return
        }
        page.alignLabels()
    }
    function fill(values) {
        if (!values)
            return
        var raw = Array.prototype.slice.call(values)
        var v = raw.map(function (x) { return x === undefined || x === null ? "" : String(x) })
        nameField.text = v[0]
        typeBox.setCurrentText(v[1])
        mediaServerBox.setCurrentText(v[2])
        compressionBox.setCurrentText(v[3])
        storedCompression = v[3]
        description.setText(v[6])
        retentionOn.checked = v[7] !== ""
        if (v[7] !== "")
            retention.setValue(v[7])
        freeSpace.checked = v[8] !== "true"
        if (type === Logic.BLOCK_DEVICE) {
            hashBox.setCurrentText(v[11])
            blockSizeChoice.setCurrentText(v[12])
            hashLengthBox.setCurrentText(v[13])
            loadMetadataPools()
            metadataBox.setCurrentText(v[14])
            transferBuffer.setValue(v[15])
            cleaning.checked = v[16] === "true"
            windowStart.text = Logic.timeText(raw[17])
            windowEnd.text = Logic.timeText(raw[18])
            blocks.setValue(Number(v[19]))
            pause.setValue(Number(v[20]))
            timeoutOn.checked = v[21] === "true"
            timeout.setValue(Number(v[22]))
            if (editing) {
                var ids = rows("SELECT meta_data_pool FROM pool_block_device_extention WHERE pool = %2".arg(Number(poolId)), "meta_data_pool")
                storedMetadataId = ids.length > 0 && ids[0] !== "" ? ids[0] : "0"
                storedMetadataPool = v[14]
            }
            return
        }
        if (type === Logic.CLOUD) {
            splitOn.checked = v[9] !== "0"
            split.setValue(Number(v[9]) > 0 ? Number(v[9]) : 1)
        }
        if (v[11] !== "")
            blockSize.setValue(v[11])
        if (v[12] !== "")
            transferBuffer.setValue(v[12])
        if (type === Logic.TAPE_NATIVE) {
            perBackup.setValue(Number(v[13]))
            perCartridge.setValue(Number(v[14]))
            several.checked = v[15] === "true"
            driveBuffer.setValue(Number(v[16]))
            usedDrives.setValue(Number(v[17]))
            freeDrives.setValue(Number(v[18]))
        }
    }
    function formValues() {
        return {
            name: nameField.text, type: type, mediaServer: mediaServerBox.currentText,
            compression: compressionBox.currentText,
            firstCompression: editing ? storedCompression : compressions.length > 0 ? compressions[0] : "",
            description: description.text, retentionOn: retentionOn.checked, retention: retention.getValue(),
            freeSpaceCheck: freeSpace.checked, splitOn: splitOn.checked, split: split.getValue(),
            poolId: adding ? 0 : Number(poolId), blockSize: blockSize.getValue(),
            transferBuffer: transferBuffer.getValue(), algorithm: hashBox.currentText,
            algorithmIndex: hashBox.getCurrentIndex(), blockSizeText: blockSizeChoice.currentText,
            hashLength: hashLengthBox.currentText, metadataPool: metadataBox.currentText, cleaning: cleaning.checked,
            windowStart: windowStart.text, windowEnd: windowEnd.text, blocks: blocks.getValue(), pause: pause.getValue(),
            timeoutOn: timeoutOn.checked, timeout: timeout.getValue(), cartridgesPerBackup: perBackup.getValue(),
            backupsPerCartridge: perCartridge.getValue(), severalCartridges: several.checked,
            driveBuffer: driveBuffer.getValue(), usedDrives: usedDrives.getValue(), freeDrives: freeDrives.getValue()
        }
    }
    function values() { return Logic.poolValues(formValues()) }
    function save() {
        if (nameField.text.trim() === "") {
            Notifier.showWarning(qsTr("Pool's name field can't be empty!"))
            return false
        }
        if (shown.transferBuffer && !transferBuffer.valid()) {
            Notifier.showWarning(qsTr("Transfer buffer size is invalid"))
            return false
        }
        if (shown.blockSize && !blockSize.valid()) {
            Notifier.showWarning(qsTr("Block size is invalid"))
            return false
        }
        if (shown.metadata && !checkMetadata())
            return false
        // A refused command has told the user why; the form stays open as typed.
        return send(poolId, values(), function () {
            if (editing && shown.metadata && moveMetadata.checked)
                moveMeta()
        })
    }
    function moveMeta() {
        if (storedMetadataId === "0") {
            console.log("PoolProperties: the pool has no stored metadata pool to move from")
            return
        }
        var statement = Authorizer.withSqlValue("SELECT id FROM pool_list WHERE pool_name = %1", metadataBox.currentText)
        var ids = statement !== "" ? rows(statement, "id") : []
        if (ids.length > 0 && ids[0] !== storedMetadataId)
            requests.ran(KSServ.MSG_MOVE_META_FROM_POOL_TO_POOL, [poolId, storedMetadataId, ids[0]])
    }

    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            id: form
            headerText: qsTr("Pool settings")
            CustomTextFieldWithLabel { id: nameField; label: qsTr("Pool name"); isRequiredField: true; Layout.fillWidth: true }
            CustomComboBoxWithLabel {
                id: typeBox; label: qsTr("Pool type"); enabled: !page.editing; Layout.fillWidth: true
                onCurrentTextChanged: page.loadMetadataPools()
            }
            CustomComboBoxWithLabel { id: blockSizeChoice; label: qsTr("Block size, bytes"); visible: page.shown.blockSizeChoice; enabled: !page.editing; Layout.fillWidth: true }
            CustomSizeWithLabel { id: blockSize; label: qsTr("Block size"); visible: page.shown.blockSize; promt: "#common_block_size"; Layout.fillWidth: true }
            CustomSizeWithLabel { id: transferBuffer; label: qsTr("Transfer buffer size"); visible: page.shown.transferBuffer; promt: "#transfer_buffer_size"; Layout.fillWidth: true }
            CustomComboBoxWithLabel { id: hashBox; label: qsTr("Hash algorithms"); visible: page.shown.hash; enabled: !page.editing; Layout.fillWidth: true }
            CustomComboBoxWithLabel {
                id: hashLengthBox; label: qsTr("Hash length"); model: ["256", "512"]; enabled: !page.editing
                visible: page.shown.hash && hashBox.getCurrentIndex() !== 1 && hashBox.currentText !== ""; Layout.fillWidth: true
                Component.onCompleted: setCurrentIndex(0)
            }
            CustomComboBoxWithLabel {
                id: mediaServerBox; label: qsTr("Media server"); enabled: !page.editing; Layout.fillWidth: true
                onCurrentTextChanged: page.loadMetadataPools()
            }
            CustomComboBoxWithLabel {
                id: metadataBox; label: qsTr("File system pool for metadata"); visible: page.shown.metadata
                enabled: page.metadataPools.length > 0; Layout.fillWidth: true
                onSelected: page.checkMetadata()
            }
            CustomSwitchWithLabel {
                id: moveMetadata; label: qsTr("Move old metadata to new file system pool"); promt: "#metadata_move_check"
                visible: page.shown.metadata && page.editing
                enabled: metadataBox.currentText !== page.storedMetadataPool; Layout.fillWidth: true
            }
            CustomComboBoxWithLabel { id: compressionBox; label: qsTr("Compression type"); visible: page.shown.compression; Layout.fillWidth: true }
            SwitchRow {
                id: retentionOn; label: qsTr("Retention period")
                CustomPeriodWithLabel { id: retention; Layout.fillWidth: true }
            }
            SwitchRow {
                id: splitOn; label: qsTr("Split into parts"); visible: page.shown.split
                CustomSpinBoxWithLabel { id: split; mark: qsTr("Gb"); min: 1; max: 51200; value: 1; Layout.fillWidth: true }
            }
            CustomSwitchWithLabel { id: freeSpace; label: qsTr("Free space check"); checked: true; visible: page.shown.freeSpace; Layout.fillWidth: true }
            CustomTextAreaWithLabel {
                id: description; label: qsTr("Description"); Layout.fillWidth: true
                Component.onCompleted: customTextArea.placeholder = qsTr("Enter description")
            }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        visible: page.shown.cleaning
        CustomColumnLayout {
            id: cleaningForm
            headerText: qsTr("Cleaning window settings")
            CustomSwitchWithLabel { id: cleaning; label: qsTr("Cleaning window enabled"); promt: "#clean_enabled"; Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: windowStart; label: qsTr("Window start"); enabled: cleaning.checked; textInputValidator: RegExpValidator { regExp: /^([01]\d|2[0-3]):[0-5]\d$/ } Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: windowEnd; label: qsTr("Window end"); enabled: cleaning.checked; textInputValidator: RegExpValidator { regExp: /^([01]\d|2[0-3]):[0-5]\d$/ } Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: blocks; label: qsTr("Blocks number per iteration"); promt: "#clean_blocks"; min: 100000; max: 100000000; Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: pause; label: qsTr("Pause between iterations"); mark: qsTr("Minutes", "", value); promt: "#clean_pause"; min: 5; max: 1440; Layout.fillWidth: true }
            SwitchRow {
                id: timeoutOn; label: qsTr("Device waiting timeout"); promt: "#clean_dev_wait_timeout_enabled"
                CustomSpinBoxWithLabel { id: timeout; mark: qsTr("Minutes", "", value); min: 0; max: 360; Layout.fillWidth: true }
            }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        visible: page.shown.native
        CustomColumnLayout {
            id: nativeForm
            headerText: qsTr("Native pools settings")
            CustomSwitchWithLabel { id: several; label: qsTr("Backup recording to several cartridges"); promt: "#multiple_cartridges_writing"; Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: perBackup; label: qsTr("Number of cartridges for one backup"); promt: "#multistreaming"; min: 1; max: 99; enabled: several.checked; Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: perCartridge; label: qsTr("Number of backups to one cartridge"); promt: "#multiplexing"; min: 1; max: 99; Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: driveBuffer; label: qsTr("Tape drive buffer size"); mark: qsTr("Gb"); promt: "#max_queue_size"; min: 2; max: 99; Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: usedDrives; label: qsTr("Used tape drives limit"); promt: "#max_used_drives_count"; min: 0; max: 99; Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: freeDrives; label: qsTr("Number of free tape drives"); promt: "#min_free_drives_count"; min: 0; max: 99; Layout.fillWidth: true }
        }
    }
}
