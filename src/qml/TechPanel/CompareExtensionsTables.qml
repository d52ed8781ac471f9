import QtQuick 2.15
import "TechPanelLogic.js" as Logic

// Whether the extension tables of each module carry the same parameter columns.
ReportPage {
    pageName: "Extension table comparison"
    title: qsTranslate("Diagnostics", "Parameters matching in modules extentions tables")
    test: function (sql) {
        var aliases = sql(Logic.modulesQuery, "alias"), replications = sql(Logic.modulesQuery, "replication"),
            names = sql(Logic.modulesQuery, "name")
        if (aliases.length === 1 && aliases[0] === "Error")
            aliases = []
        return Logic.compareReport(aliases, replications, function (table) {
            var q = Logic.columnsQuery(table)
            var columnNames = sql(q, "column_name")
            // A failed look-up differs from every table, even another failed one.
            if (columnNames.length === 1 && columnNames[0] === "Error")
                return { names: [table + " Error"], types: [], defaults: [] }
            return { names: columnNames, types: sql(q, "data_type"), defaults: sql(q, "column_default") }
        }, names)
    }
}
