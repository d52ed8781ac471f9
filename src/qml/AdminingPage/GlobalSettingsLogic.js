.pragma library
// The 67 global configuration values: how each is shown on the page, how a control's value goes
// back into its stored text, and the refusal of a value the page cannot send. Labels are
// untranslated texts of the context "GlobalSettingsLogic".

var MiB = 1048576
// The field labelled "GBytes" counts whole GiB.
var GiB = 1073741824

// kind: spin, switch (stored yes/no), bool (stored true/false), list, path, time, text (read-only),
// date (read-only), password, hidden, service.
function p(name, kind, label, extra) {
    var o = { name: name, kind: kind, label: label }
    for (var k in extra)
        o[k] = extra[k]
    return o
}
function spin(name, label, min, max, init, unit, extra) {
    var o = { min: min, max: max, init: init, unit: unit }
    for (var k in extra)
        o[k] = extra[k]
    return p(name, "spin", label, o)
}
var minutes = "Minutes", seconds = "Seconds", days = "Days"
// A number's unit as the number reads it: "1 Minute", "5 Minutes".
function unitText(unit, n) {
    if (unit === minutes)
        return qsTranslate("GlobalSettingsLogic", "Minutes", "", n)
    if (unit === seconds)
        return qsTranslate("GlobalSettingsLogic", "Seconds", "", n)
    if (unit === days)
        return qsTranslate("GlobalSettingsLogic", "Days", "", n)
    return unit ? qsTranslate("GlobalSettingsLogic", unit) : ""
}

// List choices: stored as they are, shown translated.
var spreadChoices = [QT_TRANSLATE_NOOP("GlobalSettingsLogic", "sequentially"), QT_TRANSLATE_NOOP("GlobalSettingsLogic", "simultaneously")]
var advantageChoices = [QT_TRANSLATE_NOOP("GlobalSettingsLogic", "client"), QT_TRANSLATE_NOOP("GlobalSettingsLogic", "rule")]
var limitChoices = [QT_TRANSLATE_NOOP("GlobalSettingsLogic", "minimum"), QT_TRANSLATE_NOOP("GlobalSettingsLogic", "maximum")]
var policyChoices = [QT_TRANSLATE_NOOP("GlobalSettingsLogic", "high_priority_first"), QT_TRANSLATE_NOOP("GlobalSettingsLogic", "mixed")]

var params = [
    p("service_mode", "service", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Service mode")),
    p("file_transfer_block_size", "list", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "File transfer block size, Bytes"), { choices: [] }),
    p("data_spred_into_pool", "list", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Data spread into pools"), { choices: spreadChoices }),
    p("emergency_storage_local_catalog", "path", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Emergency local storage catalog")),
    spin("done_tasks_remove_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Done tasks removal period"), 0, 999999, 5, minutes),
    spin("error_tasks_remove_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Error tasks removal period"), 0, 999999, 5, minutes),
    spin("broken_tasks_remove_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Broken tasks removal period"), 0, 999999, 5, minutes),
    spin("killed_tasks_remove_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Killed tasks removal period"), 0, 999999, 5, minutes),
    spin("obsoleted_backup_notification_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Obsoleted backups notification period"), 0, 999999, 1440, minutes),
    spin("rule_validity_end_notification_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Notification of rule validity end"), 0, 999999, 0, minutes),
    spin("strategy_validity_end_notification_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Notification of strategy validity end"), 0, 999999, 0, minutes),
    spin("rule_storage_capacity_reserve", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Notification of low rule storage capacity"), 0, 99999999, 0,
         QT_TRANSLATE_NOOP("GlobalSettingsLogic", "MBytes"), { factor: MiB }),
    spin("strategy_storage_capacity_reserve", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Notification of low strategy storage capacity"), 0, 99999999, 0,
         QT_TRANSLATE_NOOP("GlobalSettingsLogic", "MBytes"), { factor: MiB }),
    spin("rule_storage_capacity_notification_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Rule storage capacity notification period"), 0, 999999, 0, minutes),
    spin("strategy_storage_capacity_notification_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Strategy storage capacity notification period"), 0, 999999, 0, minutes),
    p("service_window_start", "time", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Service window start")),
    p("service_window_end", "time", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Service window end")),
    spin("pool_storage_capacity_reserve", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Notification of low pool storage capacity"), 0, 9999999999, 10,
         QT_TRANSLATE_NOOP("GlobalSettingsLogic", "GBytes"), { factor: GiB }),
    p("tape_library_mount_point", "path", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Tape library mount point")),
    spin("suspended_task_restart_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Restart period for suspended tasks"), 0, 999999, 5, minutes,
         { hint: "#suspended_task_resrart_period" }),
    p("unload_tape_cartriges_whes_media_server_starts", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Unload tape cartridges during start")),
    spin("ltfs_umount_timeout", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "LTFS umount timeout"), 0, 99, 50, seconds),
    spin("max_system_monitoring_records", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Max system monitoring records"), 0, 99999999, 3600, ""),
    spin("monitoring_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Monitoring period"), 1, 99999999, 1, seconds),
    spin("digital_signature_public_key_obsolence", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Frequency of digital signature key exchange"), 1, 999999, 1, minutes,
         { hint: "#frequency_of_digital_signature_key_exchange" }),
    p("ks_key_hash", "password", ""),
    p("verify_archive_after_creation", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Verify each backup after creation")),
    p("kill_task_of_offline_client", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Kill task of offline client")),
    p("create_new_task_if_client_offline", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Create new task if client is offline"),
      { on: "create new task", off: "do nothing" }),
    p("auto_delete_archive_from_broken_chain", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Auto delete backups from broken chains")),
    p("consolidating_tape_library_tasks", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Consolidate tasks")),
    p("clean_tape_drives_last_time", "text", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Last clean time:")),
    spin("clean_tape_drives_period", "", 1, 365, 1, days, { hint: "" }),
    p("auto_clean_tape_drives", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Run each")),
    p("dedup_provide_common_hash_table_for_client", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Provide a common hash table for a client")),
    p("dedup_provide_common_hash_table", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Provide a common hash table of all clients")),
    p("dedup_verify_only_meta_data", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Verify tasks check only meta-data"), { init: true }),
    spin("mandatory_storage_time", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Mandatory storage time"), 0, 9999999, 0, days),
    p("clients_capacity_limits", "bool", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Clients capacity limits")),
    p("global_schedule_capacity_limits", "bool", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Global schedule capacity limits")),
    p("backup_strategies_capacity_limits", "bool", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Backup strategies capacity limits")),
    p("immutable_archives", "bool", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Immutable backups")),
    p("delete_archives_with_zeroing", "bool", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Delete backups with zeroing ")),
    p("dont_delete_last_gs_rule_archive", "bool", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Prevent of removing of the last backup of rule")),
    p("dont_delete_last_strategy_rule_archive", "bool", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Prevent of removing of the last backup of strategy")),
    spin("wrong_auth_attempts_count", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Maximum number of authentication attempts"), 0, 100000, 0, ""),
    spin("wrong_auth_block_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Duration of authorization block"), 0, 100000, 0, minutes),
    p("show_previous_login_attempts_after_logging_in", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Show previous login attempts"),
      { hint: "#prevLogInSwitch" }),
    p("repository_remove_chain", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Repository remove chain")),
    p("filesystems_clean_last_time", "date", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "File system last cleaning date")),
    spin("filesystems_clean_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "File system cleaning period"), 1, 10000, 30, days),
    p("bandwith_limit_advantage", "list", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Bandwidth limitation advantage"), { choices: advantageChoices }),
    p("bandwith_client_limit", "list", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Bandwidth client limitation"), { choices: limitChoices }),
    p("bandwith_rule_limit", "list", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Bandwidth rule limitation"), { choices: limitChoices }),
    p("search_backup_in_cluster_group", "bool", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Search backup in cluster group")),
    spin("remote_replica_rule_validity_end_notification_period", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Notification of replicas validity end"), 0, 999999, 0, minutes),
    p("filesystems_clean_enabled", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Automatic file pools cleanup")),
    p("verify_on_restore_error_corrupted_blocks", "switch", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Create a verify task on restore error")),
    spin("cartridge_unload_timeout", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Cartridge unloading timeout for native tapes"), 0, 990, 60, minutes),
    spin("tape_library_warnings_limit", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Non-critical errors limit"), 0, 99, 10, ""),
    spin("service_task_threads_count", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Service tasks threads number"), 1, 16, 4, ""),
    p("service_task_policy", "list", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Service tasks policy"), { choices: policyChoices }),
    p("clean_bd_suspend_backup_for_device", "hidden", "", { held: true }),
    p("start_clean_bd_after_backup", "hidden", "", { held: true }),
    spin("session_idle_timeout", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Log out timeout"), 0, 60, 30, minutes, { hint: "#logoutTimerSpin" }),
    p("allow_rapid_deleting_from_ltfs_tape", "bool", QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Removing backups without mounting the cartridge")),
    p("version", "hidden", "")
]

var groups = [
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Common"), fields: [15, 16, 8, 3, 1, 24, 26, 29, 37, 38, 39, 40, 41, 42, 48, 49, 50] },
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Authentification settings"), fields: [45, 46, 64, 47] },
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Strategies"), fields: [12, 10, 14, 44] },
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Rules"), fields: [11, 9, 13, 43, 54] },
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Remote replications"), fields: [55] },
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Tasks"), fields: [4, 5, 6, 7, 19, 51, 52, 53, 27, 28, 57, 60, 61] },
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Tape Libraries"), fields: [18, 20, 21, 65, 58, 30, 59, "cleanCaption", "cleanRun", 31] },
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Pools"), fields: [2, 17, 56] },
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Monitoring"), fields: [22, 23] },
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Deduplication"), fields: [36, 34, 35] },
    { title: QT_TRANSLATE_NOOP("GlobalSettingsLogic", "Kestrova key"), fields: ["key"] }
]
var keyGroup = 10

// The page hint of a field: "#" and the parameter name unless the field names its own.
function hint(index) {
    var q = params[index]
    return q.hint !== undefined ? q.hint : "#" + q.name
}

// The control value of a stored text.
function shown(index, text) {
    var q = params[index]
    var s = text === undefined || text === null ? "" : String(text)
    switch (q.kind) {
    case "spin":
        if (s === "" || isNaN(Number(s)))
            return q.init
        return q.factor ? Math.floor(Number(s) / q.factor) : Number(s)
    case "switch":
        return q.on ? s === q.on : s === "yes"
    case "service":
        return s === "yes"
    case "bool":
        return s === "true"
    case "hidden":
        return q.held ? s === "true" : s
    default:
        return s
    }
}

var timePattern = /^([01]\d|2[0-3]):[0-5]\d(:[0-5]\d)?$/

// The stored text of a control value, or undefined when the page must refuse it.
function stored(index, value) {
    var q = params[index]
    switch (q.kind) {
    case "service":
    case "password":
        return value === undefined || value === null ? "" : String(value)
    case "spin":
        var s = String(value).trim()
        if (!/^\d+$/.test(s))
            return undefined
        var n = Number(s)
        if (n < q.min || n > q.max)
            return undefined
        return q.factor ? String(n * q.factor) : String(n)
    case "switch":
        return q.on ? (value ? q.on : q.off) : (value ? "yes" : "no")
    case "bool":
        return value ? "true" : "false"
    case "time":
        if (!timePattern.test(String(value)))
            return undefined
        return String(value).length === 5 ? String(value) + ":00" : String(value)
    case "hidden":
        return q.held ? (value ? "true" : "false") : ""
    default:
        return String(value)
    }
}

// {values, refused}: the 67 texts in exchange order, and the indices the page refused. A control
// still showing what `storedTexts` (the texts read, when given) gave it sends that text back as
// it was: the shown form may be rounded, and an untouched value must not change.
function assemble(controlValues, storedTexts) {
    var values = [], refused = []
    for (var i = 0; i < params.length; ++i) {
        var v
        if (storedTexts && storedTexts[i] !== undefined && params[i].kind !== "password"
                && String(controlValues[i]) === String(shown(i, storedTexts[i])))
            v = String(storedTexts[i])
        else
            v = stored(i, controlValues[i])
        if (v === undefined) {
            refused.push(i)
            v = ""
        }
        values.push(i === 0 || params[i].name === "version" ? "" : v)
    }
    return { values: values, refused: refused }
}
