.pragma library
.import "../CatalogueNames.js" as CatalogueNames
.import "../ListText.js" as ListText
// The two detailed integrity reports of the technical panel. The catalogue is reached through the
// functions the caller passes, so the reports read the same against any catalogue. Their texts
// are written in Russian; the English interface translates them. The reports name tables and
// modules as a person reads them; the table names are only for the look-ups.

var modulesQuery = "SELECT * FROM resource_types"

function isTrue(v) { return v === true || v === "true" || v === "t" }

var TABLE_NAMES = {
    "_client_list": QT_TRANSLATE_NOOP("TechPanelLogic", "таблица клиентов модуля"),
    "_repository_extentions": QT_TRANSLATE_NOOP("TechPanelLogic", "таблица параметров записей репозитория"),
    "_rule_extentions": QT_TRANSLATE_NOOP("TechPanelLogic", "таблица параметров правил"),
    "_strategy_extentions": QT_TRANSLATE_NOOP("TechPanelLogic", "таблица параметров стратегий"),
    "_task_extentions": QT_TRANSLATE_NOOP("TechPanelLogic", "таблица параметров заданий"),
    "_remote_replication_extentions": QT_TRANSLATE_NOOP("TechPanelLogic", "таблица параметров удалённой репликации")
}
// The table `table` of module `alias` as the reports name it.
function tableName(alias, table) {
    var suffix = String(table).slice(String(alias).length)
    return TABLE_NAMES.hasOwnProperty(suffix) ? qsTranslate("TechPanelLogic", TABLE_NAMES[suffix]) : String(table)
}
// A module by its name (`names`, the catalogue's module names, where the caller has them).
function moduleName(aliases, names, i) {
    return names && names[i] !== undefined && names[i] !== null && names[i] !== "" ? CatalogueNames.shownName(String(names[i]))
                                                                                   : String(aliases[i])
}

// The tables a module must have, and those the comparison reads.
function familyTables(alias, replication) {
    var t = ["_client_list", "_repository_extentions", "_rule_extentions", "_strategy_extentions", "_task_extentions"]
    if (isTrue(replication))
        t.push("_remote_replication_extentions")
    return t.map(function (s) { return alias + s })
}
function comparedTables(alias, replication) {
    var t = ["_rule_extentions", "_strategy_extentions", "_task_extentions"]
    if (isTrue(replication))
        t.push("_remote_replication_extentions")
    return t.map(function (s) { return alias + s })
}
// Table names come from the catalogue's own module list; quotes are doubled all the same.
function existsQuery(table) {
    return "select exists ( select 1 from pg_tables where schemaname = 'public' AND tablename = '"
            + String(table).replace(/'/g, "''") + "')"
}
function columnsQuery(table) {
    return "SELECT column_name, data_type, column_default FROM INFORMATION_SCHEMA.COLUMNS WHERE table_name = '"
            + String(table).replace(/'/g, "''") + "' ORDER BY ordinal_position OFFSET 2"
}

// The report lines of the presence check; `exists(table)` answers true, false or "Error".
function existsReport(aliases, replications, exists, names) {
    var lines = [qsTranslate("TechPanelLogic", "Данный тест проверяет наличие таблиц параметров тонких настроек по всем возможным модулям ")]
    var anyMissing = false
    for (var i = 0; i < aliases.length; ++i) {
        var missing = familyTables(aliases[i], replications[i]).filter(function (t) { return exists(t) !== true })
        if (missing.length === 0)
            continue
        anyMissing = true
        var alias = aliases[i]
        lines.push("\n\n" + qsTranslate("TechPanelLogic", "[Ошибка] Для модуля %1 отсутствуют некоторые таблицы ").arg(moduleName(aliases, names, i))
                   + "\n" + qsTranslate("TechPanelLogic", "Следующие таблицы отсутствуют: ") + "\n"
                   + missing.map(function (t) { return tableName(alias, t) }).join("\n"))
    }
    if (!anyMissing)
        lines.push("\n\n" + qsTranslate("TechPanelLogic", "Все таблицы тонких настроек модулей в наличии!"))
    return lines
}

// The report lines of the comparison; `columns(table)` gives {names, types, defaults}, empty
// lists for a table that does not exist or could not be read.
function compareReport(aliases, replications, columns, names) {
    var lines = [qsTranslate("TechPanelLogic", "Данный тест сравнивает состав параметров таблиц тонких настроек модулей. ") + "\n"
                 + qsTranslate("TechPanelLogic", "В проверке участвуют следующие таблицы: ") + "\n"
                 + qsTranslate("TechPanelLogic", "таблицы параметров правил, стратегий и заданий каждого модуля, а также его таблица параметров удалённой репликации (в случае, если она должна существовать).") + "\n\n"]
    var anyDiffers = false
    for (var i = 0; i < aliases.length; ++i) {
        var sets = comparedTables(aliases[i], replications[i]).map(columns)
        var differs = false
        for (var a = 0; a < sets.length; ++a)
            for (var b = a + 1; b < sets.length; ++b)
                if (!ListText.sameTexts(sets[a].names, sets[b].names) || !ListText.sameTexts(sets[a].types, sets[b].types)
                        || !ListText.sameTexts(sets[a].defaults, sets[b].defaults))
                    differs = true
        if (differs) {
            anyDiffers = true
            lines.push(qsTranslate("TechPanelLogic", "[Ошибка] В таблицах модуля %1 имеются различия в параметрах.").arg(moduleName(aliases, names, i)) + "\n")
        }
    }
    if (!anyDiffers)
        lines.push("\n\n" + qsTranslate("TechPanelLogic", "Все параметры таблиц тонких настроек модулей идентичны!"))
    return lines
}
