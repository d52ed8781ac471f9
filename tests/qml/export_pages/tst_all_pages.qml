import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/ExportImport"
import "qrc:/qml/Secrets"
import "qrc:/qml/ReportsPage"
import "../UserActions.js" as User

// Every list and editor of the export and import, secret storage and report pages: the lists'
// buttons and what Add opens, and the editors that close on arguments they do not know.
ExportHarness {
    id: harness

    ExportCase {
        id: tc
        name: "AllExportPages"

        // The lists' button rows as shown ("|" a separator, "Run" the switch), and what Add opens.
        function test_listButtonsAndAdd_data() {
            return [
                { tag: "systems", comp: systemListComp, filters: [["fqdn", ["-"]]],
                  buttons: ["AddButton", "EditButton", "|", "DeleteButton"],
                  editor: "EISystemProperties.qml", title: "Add system", args: ["add"] },
                { tag: "export rules", comp: exportListComp, filters: [["export_rules.id", [0]]],
                  buttons: ["AddButton", "CloneButton", "EditButton", "|", "Run", "DeleteButton"],
                  editor: "ExportRuleProperties.qml", title: "Add export rule", args: ["add"] },
                { tag: "import rules", comp: importListComp, filters: [["import_rules.id", [0]]],
                  buttons: ["AddButton", "CloneButton", "EditButton", "|", "Run", "DeleteButton"],
                  editor: "ImportRuleProperties.qml", title: "Add import rule", args: ["add"] },
                { tag: "secret storages", comp: storageListComp, filters: [["id", [0]]],
                  buttons: ["ViewMethodsButton", "|", "AddButton", "EditButton", "|", "DeleteButton"],
                  editor: "SecretStorageProperties.qml", title: "Add secret strorage", args: ["add"] },
                { tag: "secret methods", comp: methodListComp, filters: [["storage", 0, "no vault"]],
                  buttons: ["AddButton", "CloneButton", "EditButton", "UserLinkButton", "|", "DeleteButton"],
                  editor: "SecretMethodProperties.qml", title: "Add secret method", args: ["add", "no vault"] },
                { tag: "reports", comp: reportListComp, filters: [["id", [0]]],
                  buttons: ["AddButton", "EditButton", "|", "Run", "DeleteButton"],
                  editor: "ReportProperties.qml", title: "Add report", args: ["add"] },
            ]
        }
        function test_listButtonsAndAdd(d) {
            server()
            var page = list(d.comp, d.filters, 0)
            var shown = []
            var kids = page.buttonRow.children
            for (var i = 0; i < kids.length; ++i) {
                if (!kids[i].visible)
                    continue
                if (String(kids[i]).indexOf("CustomSeparatorOfTableButtons") === 0)
                    shown.push("|")
                else if (kids[i].inTableHeader === true)
                    shown.push(kids[i].label)
                else if (kids[i].state !== "")
                    shown.push(kids[i].state)
            }
            compare(shown, d.buttons)
            var seted = createTemporaryObject(spyComp, harness, { target: page, signalName: "seted" })
            User.click(tc, User.find(page.buttonRow, function (o) { return o.state === "AddButton" }))
            compare(seted.count, 1)
            var a = seted.signalArguments[0]
            verify(String(a[0]).endsWith("/" + d.editor), a[0])
            compare([a[1], a[2]], [d.title, d.args])
        }

        function test_unknownArgumentsClose_data() {
            return [
                { tag: "system", comp: systemComp, args: [] },
                { tag: "export rule", comp: exportComp, args: ["edit"] },
                { tag: "import rule", comp: importComp, args: ["view", 1] },
                { tag: "storage", comp: storageComp, args: ["edit", 0] },
                { tag: "method", comp: methodComp, args: [] },
                { tag: "report", comp: reportComp, args: ["edit", "undefined"] },
            ]
        }
        function test_unknownArgumentsClose(d) {
            var e = open(d.comp, d.args)
            compare(e.closed.count, 1)
        }
    }
}
