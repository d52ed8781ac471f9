.pragma library
.import "../CatalogueNames.js" as CatalogueNames
.import "../NumberText.js" as NumberText

// Rules of the pool and storage pages that tests reach without a page.

// Pool types by their display names, in id order.
var FILE_SYSTEM = "File system"
var TAPE_LTFS = "Tape library, LTFS"
var CLOUD = "Cloud"
var BLOCK_DEVICE = "Block device"
var CLIENT_DEFINED = "Client defined"
var TAPE_NATIVE = "Tape library, Native"

// Which fields of the pool page a type shows.
function poolFields(type) {
    var bd = type === BLOCK_DEVICE, cd = type === CLIENT_DEFINED
    return {
        blockSizeChoice: bd,
        blockSize: !bd && !cd,
        transferBuffer: !cd,
        hash: bd,
        metadata: bd,
        compression: !bd,
        split: type === CLOUD,
        freeSpace: bd,
        cleaning: bd,
        native: type === TAPE_NATIVE
    }
}

// The hash length sent: SHA-1 hashes are 160 bits whatever was shown.
function hashLength(algorithmIndex, chosenLength) {
    return algorithmIndex === 1 ? "160" : String(chosenLength)
}

// The value list of AddPool and UpdatePool: the ten pool values, then the chosen type's extension
// values as one list (empty for a client-defined pool). `f` holds the form's values.
function poolValues(f) {
    var bd = f.type === BLOCK_DEVICE
    var values = [f.name, f.type, f.mediaServer, bd ? f.firstCompression : f.compression, "#ffffff", "#000000",
                  f.description, f.retentionOn ? f.retention : null, bd ? !f.freeSpaceCheck : false,
                  f.type === CLOUD && f.splitOn ? f.split : 0]
    var extension = []
    if (bd)
        extension = [f.poolId, f.algorithm, String(f.blockSizeText), hashLength(f.algorithmIndex, f.hashLength),
                     f.metadataPool, f.transferBuffer, f.cleaning, f.windowStart, f.windowEnd,
                     String(Math.round(f.blocks)), f.pause, f.timeoutOn, f.timeout]
    else if (f.type !== CLIENT_DEFINED)
        extension = [f.poolId, f.blockSize, f.transferBuffer]
    if (f.type === TAPE_NATIVE)
        extension = extension.concat([f.cartridgesPerBackup, f.backupsPerCartridge, f.severalCartridges, f.driveBuffer,
                                      f.usedDrives, f.freeDrives])
    values.push(extension)
    return values
}

// The "To storages..." target of a pool type, or null.
function storagesOf(type) {
    if (type === FILE_SYSTEM)
        return { key: "localFSTableView", title: QT_TRANSLATE_NOOP("StorageLogic", "Local FS storages list for pool: %1"), column: "storage_local_catalogs.pool" }
    if (type === TAPE_LTFS || type === TAPE_NATIVE)
        return { key: "tapeCartridgesTableView", title: QT_TRANSLATE_NOOP("StorageLogic", "Tape cartriges list for pool: %1"), column: "tape_cartriges.pool" }
    if (type === CLOUD)
        return { key: "cloudsTableView", title: QT_TRANSLATE_NOOP("StorageLogic", "Cloud storages list for pool: %1"), column: "s3_clouds.pool" }
    if (type === BLOCK_DEVICE)
        return { key: "blockDevicesTableView", title: QT_TRANSLATE_NOOP("StorageLogic", "Block device storages list for pool: %1"), column: "storage_block_devices.pool" }
    return null
}

// A default of an extension column: `column_default` texts such as "true", "10" or
// "'01:00:00'::time without time zone".
function columnDefault(defaults, column) {
    var text = defaults[column]
    return text === undefined || text === null ? "" : String(text)
}
function defaultTime(text) {
    var m = /'([^']*)'/.exec(text)
    return m ? m[1] : ""
}

// A size in kilobytes in the largest unit below 1024, the unit in the session's language.
function kilobytesText(kb) {
    var n = Number(kb)
    if (n < 1024)
        return n + qsTranslate("StorageLogic", " KB")
    if (n < 1024 * 1024)
        return NumberText.shortDecimal(n / 1024) + qsTranslate("StorageLogic", " MB")
    if (n < 1024 * 1024 * 1024)
        return NumberText.shortDecimal(n / (1024 * 1024)) + qsTranslate("StorageLogic", " GB")
    return NumberText.shortDecimal(n / (1024 * 1024 * 1024)) + qsTranslate("StorageLogic", " TB")
}

// Cell text of the block-device table for columns 8 to 14; null for the others.
function blockDeviceCell(column, value) {
    if (column === 8)
        return value === true || String(value) === "true" ? "on" : "off"
    if (column === 3)
        return NumberText.wholeNumber(value)
    if (column === 9)
        return NumberText.wholeNumber(value) + qsTranslate("StorageLogic", " blocks/min")
    if (column < 10 || column > 14)
        return null
    if (value === undefined || value === null || String(value) === "")
        return ""
    var n = Number(value)
    if (n < 0)
        return qsTranslate("StorageLogic", "Error %1").arg(n)
    if (column === 14)
        return n === 0 ? "Not used" : (n >= 1.0 ? String(value) : "Not relevant")
    if (column === 13)
        return value + " %"
    return kilobytesText(n)
}

// Whether any shown coefficient is below one (the note on deduplication is due).
function hasLowCoefficient(values) {
    for (var i = 0; i < values.length; ++i)
        if (values[i] !== undefined && values[i] !== null && String(values[i]) !== "" && Number(values[i]) < 1.0)
            return true
    return false
}

// The method JSON of a client-defined storage.
var CLOUD_KEYS = ["cloud-host", "cloud-port", "cloud-bucket", "cloud-secure", "access-key", "secret-key"]
function methodJson(type, cloud) {
    if (type !== "Cloud")
        return "{}"
    var inner = {}
    CLOUD_KEYS.forEach(function (k) { inner[k] = String(cloud[k] === undefined ? "" : cloud[k]) })
    return JSON.stringify({ cloud: inner })
}
// Reads a stored method: { type, cloud, warning }; anything but a six-member cloud stays "Default".
function parseMethod(text) {
    var parsed
    try {
        parsed = JSON.parse(text)
    } catch (e) {
        return { type: "Default", cloud: null, warning: "Method field contains incorrect JSON string." }
    }
    if (parsed === null || typeof parsed !== "object")
        return { type: "Default", cloud: null, warning: "Method field contains incorrect JSON string." }
    var keys = Object.keys(parsed)
    if (keys.length === 0)
        return { type: "Default", cloud: null, warning: "" }
    if (keys.length !== 1 || keys[0] !== "cloud")
        return { type: "Default", cloud: null,
                 warning: "KSM can't parse current JSON string. Key \"%1\" or length \"%2\" aren't supported."
                          .arg(keys[0]).arg(keys.length) }
    var c = parsed.cloud
    var size = c !== null && typeof c === "object" && !Array.isArray(c) ? Object.keys(c).length : 0
    if (c === null || typeof c !== "object" || Array.isArray(c) || size !== CLOUD_KEYS.length)
        return { type: "Default", cloud: null,
                 warning: "KSM can't parse current JSON string. Object \"%1\" isn't valid or it has incorrect length. Type: %2. Got length: %3. Expected: %4."
                          .arg("cloud").arg(Array.isArray(c) ? "array" : typeof c).arg(size).arg(CLOUD_KEYS.length) }
    return { type: "Cloud", cloud: c, warning: "" }
}

// Secrets of a cloud row are never shown in the table.
function maskedSecret(value) {
    return value === undefined || value === null || String(value) === "" ? "" : "******"
}

// A cell of a storage table: times of day (the storages' work windows) as hours and minutes,
// catalogue names (pool types, compression) translated, other values as every table shows them.
function plainText(value) {
    if (value instanceof Date)
        return ("0" + value.getHours()).slice(-2) + ":" + ("0" + value.getMinutes()).slice(-2)
    return CatalogueNames.shownName(value)
}

// The replication criterion index from stored flags, and the flags from the index.
function criterionOf(executionOn, capacityOn, periodOn) {
    if (!executionOn)
        return 0
    if (!capacityOn)
        return 2
    return periodOn ? 3 : 1
}
function operationValues(ownerId, pool, move, criterion, capacity, period, start, end) {
    return [ownerId, pool, move ? 7 : 9, criterion !== 0, capacity, criterion === 1 || criterion === 3, period,
            criterion === 2 || criterion === 3, start, end]
}

// A time of day as "hh:mm", from a time value or a text such as "01:00:00".
function timeText(value) {
    if (value instanceof Date)
        return plainText(value)
    return value === undefined || value === null ? "" : String(value).slice(0, 5)
}
