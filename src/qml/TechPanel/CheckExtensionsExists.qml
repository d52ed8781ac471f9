import QtQuick 2.15
import "TechPanelLogic.js" as Logic

// Whether every module has every table of its family.
ReportPage {
    pageName: "Extension check"
    title: qsTranslate("Diagnostics", "Availability of modules extentions tables") + qsTranslate("Diagnostics", " (detailed output)")
    test: function (sql) {
        var aliases = sql(Logic.modulesQuery, "alias"), replications = sql(Logic.modulesQuery, "replication"),
            names = sql(Logic.modulesQuery, "name")
        if (aliases.length === 1 && aliases[0] === "Error")
            aliases = []
        return Logic.existsReport(aliases, replications, function (table) {
            var v = sql(Logic.existsQuery(table), "exists")
            return v.length > 0 && Logic.isTrue(v[0])
        }, names)
    }
}
