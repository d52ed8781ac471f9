.pragma library
.import "qrc:/common_gui/qml/modelsView/TableViewLogic.js" as Cells
.import "qrc:/common_gui/qml/customItems/CronWords.js" as CronWords

// The names the catalogue gives task types, the statuses of the task queue and the side queues,
// and the look-up values of the backup records, shown translated (in English without the
// catalogue's underscores and in capitals). Sorting, filters and colours keep the stored values.
var CATALOGUE_NAMES = [
    // task_status
    QT_TRANSLATE_NOOP("CatalogueNames", "Wrong status"), QT_TRANSLATE_NOOP("CatalogueNames", "New"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Assigned"), QT_TRANSLATE_NOOP("CatalogueNames", "At_Client"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Execution"), QT_TRANSLATE_NOOP("CatalogueNames", "Done"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Broken"), QT_TRANSLATE_NOOP("CatalogueNames", "Suspended"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Error"), QT_TRANSLATE_NOOP("CatalogueNames", "Restarted"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Transmission"), QT_TRANSLATE_NOOP("CatalogueNames", "Start_Transfer"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Finish_Transfer"), QT_TRANSLATE_NOOP("CatalogueNames", "On pause"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Killed"), QT_TRANSLATE_NOOP("CatalogueNames", "Done_With_Defect"),
    // task_types
    QT_TRANSLATE_NOOP("CatalogueNames", "Backup"), QT_TRANSLATE_NOOP("CatalogueNames", "Urgent backup"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Restore"), QT_TRANSLATE_NOOP("CatalogueNames", "Service"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Verify"), QT_TRANSLATE_NOOP("CatalogueNames", "Delete archive"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Move"), QT_TRANSLATE_NOOP("CatalogueNames", "Granular restore"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Copy"), QT_TRANSLATE_NOOP("CatalogueNames", "Replication"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Apply replica"),
    // notification_status, tl_task_status_types, s3_cloud_task_status
    QT_TRANSLATE_NOOP("CatalogueNames", "Delivered"), QT_TRANSLATE_NOOP("CatalogueNames", "In progress"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Waiting"), QT_TRANSLATE_NOOP("CatalogueNames", "Out of library"),
    // tl_task_types, s3_cloud_task_types
    QT_TRANSLATE_NOOP("CatalogueNames", "Format"), QT_TRANSLATE_NOOP("CatalogueNames", "Check"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Long erase"), QT_TRANSLATE_NOOP("CatalogueNames", "Short erase"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Export"), QT_TRANSLATE_NOOP("CatalogueNames", "Import"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Clean"), QT_TRANSLATE_NOOP("CatalogueNames", "Inventory"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Upload"), QT_TRANSLATE_NOOP("CatalogueNames", "Download"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Delete"),
    // verification_status
    QT_TRANSLATE_NOOP("CatalogueNames", "Not verified"), QT_TRANSLATE_NOOP("CatalogueNames", "Verified"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Trusted"), QT_TRANSLATE_NOOP("CatalogueNames", "Mistrusted"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Verification failed"), QT_TRANSLATE_NOOP("CatalogueNames", "Unreliable"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Broken chain"),
    // backup_types, crypto and compression_type
    QT_TRANSLATE_NOOP("CatalogueNames", "full"), QT_TRANSLATE_NOOP("CatalogueNames", "incremental"),
    QT_TRANSLATE_NOOP("CatalogueNames", "differential"), QT_TRANSLATE_NOOP("CatalogueNames", "None"),
    // run status of policies, rules, replications and export/import rules
    QT_TRANSLATE_NOOP("CatalogueNames", "run"), QT_TRANSLATE_NOOP("CatalogueNames", "wait"),
    // destination_storage_types
    QT_TRANSLATE_NOOP("CatalogueNames", "File system"), QT_TRANSLATE_NOOP("CatalogueNames", "Tape library, LTFS"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Cloud"), QT_TRANSLATE_NOOP("CatalogueNames", "Block device"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Client defined"), QT_TRANSLATE_NOOP("CatalogueNames", "Tape library, Native"),
    // resource_types written in capitals
    QT_TRANSLATE_NOOP("CatalogueNames", "OPENSTACK"),
    // library_slot_types
    QT_TRANSLATE_NOOP("CatalogueNames", "Storage Element"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Storage Element Import/Export"),
    // disaster_recovery_record_status
    QT_TRANSLATE_NOOP("CatalogueNames", "Unchecked"), QT_TRANSLATE_NOOP("CatalogueNames", "Success"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Failed"), QT_TRANSLATE_NOOP("CatalogueNames", "Protected"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Fine protected"), QT_TRANSLATE_NOOP("CatalogueNames", "Unprotected"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Schrodinger's cat"), QT_TRANSLATE_NOOP("CatalogueNames", "Unknown resource")
]

// A cell holding one of those names, as shown; other values as the table shows them.
function shownName(value) {
    if (typeof value !== "string" || CATALOGUE_NAMES.indexOf(value) === -1)
        return Cells.cellText(value)
    return qsTranslate("CatalogueNames", value)
}

// A list of stored values as a combo shows them; the combo keeps the stored list to save.
function shownNames(values) {
    if (!values || typeof values.map !== "function")
        return []
    return values.map(shownName)
}

// The choices of a status column's filter: the stored values, named as the cells name them.
function statusChoices(values) {
    return values.map(function (v) { return { status: v, statusAlias: shownName(v) } })
}

// One field of a stored schedule (minute, hour, day of month, month, day of week with 0 for
// Sunday; 999 stands for every value) in words: "Every hour", "March", "Monday".
var MONTHS = [
    QT_TRANSLATE_NOOP("CatalogueNames", "January"), QT_TRANSLATE_NOOP("CatalogueNames", "February"),
    QT_TRANSLATE_NOOP("CatalogueNames", "March"), QT_TRANSLATE_NOOP("CatalogueNames", "April"),
    QT_TRANSLATE_NOOP("CatalogueNames", "May"), QT_TRANSLATE_NOOP("CatalogueNames", "June"),
    QT_TRANSLATE_NOOP("CatalogueNames", "July"), QT_TRANSLATE_NOOP("CatalogueNames", "August"),
    QT_TRANSLATE_NOOP("CatalogueNames", "September"), QT_TRANSLATE_NOOP("CatalogueNames", "October"),
    QT_TRANSLATE_NOOP("CatalogueNames", "November"), QT_TRANSLATE_NOOP("CatalogueNames", "December")
]
var WEEKDAYS = [
    QT_TRANSLATE_NOOP("CatalogueNames", "Sunday"), QT_TRANSLATE_NOOP("CatalogueNames", "Monday"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Tuesday"), QT_TRANSLATE_NOOP("CatalogueNames", "Wednesday"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Thursday"), QT_TRANSLATE_NOOP("CatalogueNames", "Friday"),
    QT_TRANSLATE_NOOP("CatalogueNames", "Saturday")
]
var SCHEDULE_FIELDS = ["min", "hour", "dom", "mon", "dow"]

function scheduleText(field, value) {
    if (value === undefined || value === null || value === "")
        return ""
    var n = Number(value)
    if (CronWords.EVERY[field] === undefined || isNaN(n))
        return String(value)
    if (n === 999)
        return CronWords.anyWord(field)
    if (field === "mon" && n >= 1 && n <= 12)
        return qsTranslate("CatalogueNames", MONTHS[n - 1])
    if (field === "dow" && n >= 0 && n <= 7)
        return qsTranslate("CatalogueNames", WEEKDAYS[n % 7])
    return String(n)
}

// The field of the schedule column `role` in a table whose five schedule columns start at one
// of `firstColumns`; "" for any other column.
function scheduleField(role, firstColumns) {
    for (var i = 0; i < firstColumns.length; ++i) {
        var k = role - firstColumns[i]
        if (k >= 0 && k < SCHEDULE_FIELDS.length)
            return SCHEDULE_FIELDS[k]
    }
    return ""
}

// A resource as a person names it: modules that describe a resource in JSON (a virtual machine,
// a mailbox) are shown by its name, several by their names joined; any other text as it is.
var NAME_KEYS = ["VmName", "vmName", "name", "Name", "displayName", "email", "path", "Path"]

function resourceName(value) {
    var text = value === undefined || value === null ? "" : String(value)
    var t = text.trim()
    if (t.charAt(0) !== "{" && t.charAt(0) !== "[")
        return text.split("\n")[0]
    var parsed
    try {
        parsed = JSON.parse(t)
    } catch (e) {
        return text.split("\n")[0]
    }
    var items = Array.isArray(parsed) ? parsed : [parsed]
    var names = []
    for (var i = 0; i < items.length; ++i) {
        var item = items[i]
        if (item === null || typeof item !== "object") {
            names.push(String(item))
            continue
        }
        var name = ""
        for (var k = 0; k < NAME_KEYS.length && name === ""; ++k)
            if (item[NAME_KEYS[k]] !== undefined && item[NAME_KEYS[k]] !== null)
                name = String(item[NAME_KEYS[k]])
        // Otherwise the first text that is not a key: an id names nothing to a person.
        var key
        for (key in item) {
            if (name === "" && typeof item[key] === "string" && !/id$/i.test(key))
                name = item[key]
        }
        for (key in item) {
            if (name === "" && typeof item[key] === "string")
                name = item[key]
        }
        if (name !== "")
            names.push(name)
    }
    return names.length > 0 ? names.join(", ") : text.split("\n")[0]
}

// A cell of a column whose values are of `kind`: "name" (a catalogue name), "resource", a schedule
// field ("min", "hour", "dom", "mon", "dow"), "tapeArgument", or anything else for the table's
// default text: `shown` where the cell gives it (ModelItemDelegate.defaultText).
function cellText(kind, value, shown) {
    if (kind === "name")
        return shownName(value)
    if (kind === "resource")
        return resourceName(value)
    if (CronWords.EVERY[kind] !== undefined)
        return scheduleText(kind, value)
    if (kind === "tapeArgument")
        return tapeArgument(value)
    // A key of another row where the catalogue writes 0 for none (no rule, no task): an empty cell.
    if (kind === "key" && (value === null || value === undefined || Number(value) === 0))
        return ""
    return shown !== undefined ? shown : Cells.cellText(value)
}

// The keys that the local settings store (theme file names, language codes, PostgreSQL's SSL
// modes), as a person reads them; the settings keep the keys.
var THEMES = {
    default_theme: QT_TRANSLATE_NOOP("CatalogueNames", "Default"),
    dark_theme: QT_TRANSLATE_NOOP("CatalogueNames", "Dark")
}
var LANGUAGES = {
    En: QT_TRANSLATE_NOOP("CatalogueNames", "English"),
    Ru: QT_TRANSLATE_NOOP("CatalogueNames", "Russian")
}
var SSL_MODES = {
    "disable": QT_TRANSLATE_NOOP("CatalogueNames", "No SSL"),
    "allow": QT_TRANSLATE_NOOP("CatalogueNames", "SSL when the server requires it"),
    "prefer": QT_TRANSLATE_NOOP("CatalogueNames", "SSL when the server offers it"),
    "require": QT_TRANSLATE_NOOP("CatalogueNames", "SSL always, without checking the certificate"),
    "verify-ca": QT_TRANSLATE_NOOP("CatalogueNames", "SSL, checking the certificate authority"),
    "verify-full": QT_TRANSLATE_NOOP("CatalogueNames", "SSL, checking the certificate and host name")
}

// Look-up values that the catalogue stores as keys: log levels, the roles of users and the types
// of secret storages.
var LOG_LEVELS = {
    fatal: QT_TRANSLATE_NOOP("CatalogueNames", "Fatal"),
    critical: QT_TRANSLATE_NOOP("CatalogueNames", "Critical"),
    error: QT_TRANSLATE_NOOP("CatalogueNames", "Error"),
    warning: QT_TRANSLATE_NOOP("CatalogueNames", "Warning"),
    info: QT_TRANSLATE_NOOP("CatalogueNames", "Information"),
    debug: QT_TRANSLATE_NOOP("CatalogueNames", "Debug"),
    trace: QT_TRANSLATE_NOOP("CatalogueNames", "Trace")
}
var ROLES = {
    user: QT_TRANSLATE_NOOP("CatalogueNames", "User"),
    maintainer: QT_TRANSLATE_NOOP("CatalogueNames", "Maintainer"),
    administrator: QT_TRANSLATE_NOOP("CatalogueNames", "Administrator"),
    supervisor: QT_TRANSLATE_NOOP("CatalogueNames", "Supervisor"),
    auditor: QT_TRANSLATE_NOOP("CatalogueNames", "Auditor")
}
var SECRET_STORAGE_TYPES = {
    "Key-value storage": QT_TRANSLATE_NOOP("CatalogueNames", "Key-value storage"),
    "Transit storage": QT_TRANSLATE_NOOP("CatalogueNames", "Transit storage")
}
// The storage pages' stored words: tape types that the catalogue writes as keys and the device
// types of the media server's SCSI listing. Types without a name here (LTO-7) are shown as
// stored; sorting, filters and Apply keep the stored values.
var TAPE_TYPES = {
    CLEAN: QT_TRANSLATE_NOOP("CatalogueNames", "Cleaning"),
    Unknown: QT_TRANSLATE_NOOP("CatalogueNames", "Unknown")
}
var DEVICE_TYPES = {
    tape: QT_TRANSLATE_NOOP("CatalogueNames", "Tape drive"),
    mediumx: QT_TRANSLATE_NOOP("CatalogueNames", "Medium changer")
}
// The backup periods a client asks for with a new rule.
var PERIODS = {
    daily: QT_TRANSLATE_NOOP("CatalogueNames", "Daily"),
    weekly: QT_TRANSLATE_NOOP("CatalogueNames", "Weekly"),
    monthly: QT_TRANSLATE_NOOP("CatalogueNames", "Monthly"),
    annually: QT_TRANSLATE_NOOP("CatalogueNames", "Annually")
}
var KEY_NAMES = { theme: THEMES, language: LANGUAGES, ssl: SSL_MODES, level: LOG_LEVELS, role: ROLES,
                  storage: SECRET_STORAGE_TYPES, tapeType: TAPE_TYPES, device: DEVICE_TYPES, period: PERIODS }

// The shown name of key `key` of `kind` ("theme", "language", "ssl", "level", "role", "storage",
// "tapeType", "device" or "period"); a key without a name shows as it is. A theme file that has no name
// here is named after its file: "blue_theme" reads "Blue".
function settingName(kind, key) {
    var text = String(key)
    var names = KEY_NAMES.hasOwnProperty(kind) ? KEY_NAMES[kind] : {}
    if (names.hasOwnProperty(text))
        return qsTranslate("CatalogueNames", names[text])
    if (kind !== "theme")
        return text
    var words = text.replace(/_theme$/, "").replace(/_/g, " ")
    return words === "" ? text : words.charAt(0).toUpperCase() + words.slice(1)
}
function settingNames(kind, keys) {
    return Array.prototype.map.call(keys || [], function (k) { return settingName(kind, k) })
}

// The export/import task statuses, the tape server's task arguments and the directory-service
// protocols, as a person reads them.
CATALOGUE_NAMES.push(
    // export_import_task_statuses
    QT_TRANSLATE_NOOP("CatalogueNames", "Transferring"), QT_TRANSLATE_NOOP("CatalogueNames", "Receiving"),
    QT_TRANSLATE_NOOP("CatalogueNames", "No connection"), QT_TRANSLATE_NOOP("CatalogueNames", "No dependency"))

// The tape server writes a task's argument as the element and its number ("drive 0", "slot 8",
// "library 1"); anything else is shown as written.
var TAPE_ELEMENTS = {
    drive: QT_TRANSLATE_NOOP("CatalogueNames", "Drive %1"),
    slot: QT_TRANSLATE_NOOP("CatalogueNames", "Slot %1"),
    library: QT_TRANSLATE_NOOP("CatalogueNames", "Library %1")
}
function tapeArgument(value) {
    var text = Cells.cellText(value)
    var m = /^\s*(drive|slot|library)\s+(\d+)\s*$/i.exec(text)
    if (m === null)
        return text
    return qsTranslate("CatalogueNames", TAPE_ELEMENTS[m[1].toLowerCase()]).replace("%1", m[2])
}

// The stored directory-service protocols and their names; the settings keep "ldap" and "ldaps".
var PROTOCOLS = ["ldap", "ldaps"]
function protocolNames(keys) {
    return Array.prototype.map.call(keys || [], function (k) { return String(k).toUpperCase() })
}

// The translated name of `value` when it is one of the catalogue names, "" otherwise: for a text
// from outside (a module's own description) that must not reach the screen untranslated.
function knownName(value) {
    return typeof value === "string" && CATALOGUE_NAMES.indexOf(value) !== -1 ? qsTranslate("CatalogueNames", value) : ""
}

// Cells that hold a key of another table (a client's pool) show that row's name; the
// query reads the key as "key" and the name as "name". `commands` is the page's Commands.
function namesByKey(commands, query) {
    var names = {}
    var read = commands.lookUpColumns(query, ["key", "name"])
    var keys = read.key, values = read.name
    for (var i = 0; i < keys.length && i < values.length; ++i)
        names[String(keys[i])] = values[i]
    return names
}
function keyName(names, value) {
    if (value === null || value === undefined || value === "")
        return ""
    return names[String(value)] !== undefined ? Cells.builtInName(names[String(value)]) : Cells.cellText(value)
}
var POOL_NAMES = "SELECT id AS key, pool_name AS name FROM pool_list"

// The params that modules keep with their backups (the rows of the module's repository
// extension table) and the detail columns computed from them, as a person reads them. A module's
// param that has no name here is shown as the module stored it.
var PARAM_NAMES = {
    record: QT_TRANSLATE_NOOP("CatalogueNames", "Record ID"),
    client_hostname: QT_TRANSLATE_NOOP("CatalogueNames", "Host name"),
    client_hwid: QT_TRANSLATE_NOOP("CatalogueNames", "HWID"),
    resource: QT_TRANSLATE_NOOP("CatalogueNames", "Resource"),
    backup_type: QT_TRANSLATE_NOOP("CatalogueNames", "Backup type"),
    engine: QT_TRANSLATE_NOOP("CatalogueNames", "Engine"),
    incremental_subtype: QT_TRANSLATE_NOOP("CatalogueNames", "Incremental subtype"),
    pg_pro_backup_mode: QT_TRANSLATE_NOOP("CatalogueNames", "pg_probackup mode"),
    checksums: QT_TRANSLATE_NOOP("CatalogueNames", "Checksums"),
    wal_info: QT_TRANSLATE_NOOP("CatalogueNames", "WAL information"),
    TLI: QT_TRANSLATE_NOOP("CatalogueNames", "Timeline"),
    WAL: QT_TRANSLATE_NOOP("CatalogueNames", "WAL"),
    WAL_MODE: QT_TRANSLATE_NOOP("CatalogueNames", "WAL mode"),
    START_LSN: QT_TRANSLATE_NOOP("CatalogueNames", "Start LSN"),
    STOP_LSN: QT_TRANSLATE_NOOP("CatalogueNames", "Stop LSN")
}
function paramName(key) {
    var text = String(key)
    return PARAM_NAMES.hasOwnProperty(text) ? qsTranslate("CatalogueNames", PARAM_NAMES[text]) : text
}

// Storage capacities, stored in gigabytes. While the global switch of their kind is "false" no
// capacity applies, whatever figure the row keeps, and the cell says so as the editors do;
// otherwise the figure reads as every other size does, through `sizeText` (bytes to text: the
// size texts, Utils.convertForHumanFromBytes). Sorting, filters and the export keep the figure.
var CAPACITY_SWITCHES = ["clients_capacity_limits", "global_schedule_capacity_limits", "backup_strategies_capacity_limits"]
var UNLIMITED = QT_TRANSLATE_NOOP("CatalogueNames", "Unlimited")
var GiB = 1073741824

// Whether the switch `param` (one of CAPACITY_SWITCHES) limits capacities; `commands` is the
// page's Commands. A switch the catalogue lacks limits, as the editors read it.
function capacityLimited(commands, param) {
    if (CAPACITY_SWITCHES.indexOf(param) === -1)
        return true
    return String(commands.lookUpValue("select value from global_configuration where param = '" + param + "'", "value")) !== "false"
}
// Why a capacity field reads "Unlimited", greyed: the global switch `param` is off. The
// switch's own name, as the global configuration shows it.
var CAPACITY_SWITCH_NAMES = {
    clients_capacity_limits: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Clients capacity limits"),
    global_schedule_capacity_limits: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Global schedule capacity limits"),
    backup_strategies_capacity_limits: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Backup strategies capacity limits")
}
function capacityOffReason(param) {
    return qsTranslate("CatalogueNames", "“%1” is off in the global configuration.")
           .arg(qsTranslate("GlobalSettingsLogic", CAPACITY_SWITCH_NAMES[param]))
}
function capacityText(limited, value, sizeText) {
    if (!limited)
        return qsTranslate("CatalogueNames", UNLIMITED)
    if (value === undefined || value === null || value === "" || isNaN(Number(value)))
        return Cells.cellText(value)
    return sizeText(Number(value) * GiB)
}
