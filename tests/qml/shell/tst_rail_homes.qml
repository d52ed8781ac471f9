import QtQuick 2.15
import "qrc:/qml/ShellLogic.js" as ShellLogic

// The menu rail's mark for pages that no entry opens as they stand, for each role that sees
// them differently, and a section to mark for every page.
MainDocument {
    id: top

    WindowCase {
        id: testCase
        name: "RailHomes"

        // Pages that only the tour or another page opens, on whichever stack they lie (the
        // tour's and the status panel's go on the dashboard's), for each role that sees them
        // differently; the settings menu's pages have no entry and leave the rail unmarked. The
        // rows share one session of each role (session()), a role's rows following each other.
        function test_railMarksTheHomeOfTilePages_data() {
            var all = ["users", "user_groups", "secret_storages", "secret_methods", "secret_methods_user_access_list"]
            return [
                { tag: "a hub tile", page: "clients", want: ["Administration", "System"] },
                { tag: "a hub queue is a tab of Tasks", page: "tasksTableView", want: ["Tasks", ""] },
                { tag: "a logs tile", page: "logsView", want: ["Security", "Logs"] },
                { tag: "a hub group of its own entry", page: "usersGroups", want: ["Security", "Users"] },
                { tag: "the settings menu", page: "globalSettings", want: [] },
                { tag: "the header's urgent backup", page: "urgentBackup", want: [] },
                { tag: "an editor is marked by its list", page: "ruleProperties", want: ["Backups", "Global Schedule"] },
                { tag: "a section's first page", page: "disasterRecoveryPlanTableView", want: ["Backups", "Disaster recovery plan"] },
                { tag: "an editor of a section's first page", page: "disasterRecoveryPlanProperties",
                  want: ["Backups", "Disaster recovery plan"] },
                { tag: "a sub-page of a hub tile", page: "unauthorisedMediaServers", want: ["Administration", "System"] },
                { tag: "a sub-page of a sub-page", page: "modulesForPreparedResources", want: ["Backups", "Strategies"] },
                { tag: "a pool's editor", page: "poolProperties", want: ["Storages", "Pools"] },
                { tag: "secret storages for a super user", tables: all, page: "secretStoragesTableView",
                  want: ["Security", "Secret strorages"] },
                { tag: "secret storages for a supervisor", flags: 0x08, tables: ["users", "user_groups"],
                  page: "secretStoragesTableView", want: ["Security", ""] },
                { tag: "a secret method for a supervisor", flags: 0x08, tables: ["users", "user_groups"],
                  page: "secretMethodProperties", want: ["Security", ""] },
                { tag: "user access to secrets for a supervisor", flags: 0x08, tables: ["users", "user_groups"],
                  page: "userAccessToSecretsTableView", want: ["Security", ""] },
                { tag: "a supervisor's urgent backup", flags: 0x08, page: "urgentBackup", want: [] },
                { tag: "a client's editor for a user", flags: 0x01, page: "objectProperties", want: ["Infrastructure", ""] },
                { tag: "a maintenance plan for a user", flags: 0x01, page: "routMaintPlanTableView", want: ["Administration", ""] }
            ]
        }
        function test_railMarksTheHomeOfTilePages(data) {
            session(data.flags === undefined ? 0x11 : data.flags, data.tables || ["users", "user_groups"])
            var sources = pageSources()
            menuView().follow([[String(sources.dashboardPage), null], [String(sources[data.page]), null]])
            compare(markedEntry(), data.want)
        }
        // Every page a registry key names and no header menu opens has a section to mark, also
        // where its entry is hidden from the session.
        function test_everyPageHasAnEntry() {
            session(0x11, ["users", "user_groups", "supervisors", "maintainers", "administrators", "auditors",
                           "export_import_system_list", "export_rules", "import_rules", "secret_storages",
                           "secret_methods", "secret_methods_user_access_list", "media_servers"])
            var sources = pageSources()
            var none = []
            for (var key in sources) {
                var url = sources[key]
                if (typeof url !== "string" || url.indexOf("qrc:/qml/") !== 0 || ShellLogic.raillessPages.indexOf(key) >= 0
                        || key === "menuStackView" || url.indexOf("Demo.qml") >= 0)
                    continue
                if (menuView().pageEntryOf(url, null) === null)
                    none.push(key)
            }
            compare(none, [])
        }
    }
}
