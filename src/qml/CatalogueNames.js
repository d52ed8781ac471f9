.pragma library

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
    QT_TRANSLATE_NOOP("CatalogueNames", "differential"), QT_TRANSLATE_NOOP("CatalogueNames", "None")
]

// A cell holding one of those names, as shown; other values as the table shows them.
function shownName(value) {
    if (typeof value !== "string" || CATALOGUE_NAMES.indexOf(value) === -1)
        return value === undefined || value === null ? "" : String(value).split("\n")[0]
    return qsTranslate("CatalogueNames", value)
}
