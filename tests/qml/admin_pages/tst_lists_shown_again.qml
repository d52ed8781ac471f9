import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml"
import "../UserActions.js" as User

// The lists share one model: a list shown again holds the rows of the list shown before until its
// own come back. What the user presses in that moment (a toolbar button, a row menu's entry or its
// submenu's, a double click) acts on the row they chose once its own rows are back, never on the
// other list's row standing in its place. The list's read is held back meanwhile by a lock on a
// look-up table its statement reads (one few other pages read), so the press surely comes first.
Item {
    id: top
    width: 1200
    height: 800

    AdminCase {
        id: tc
        name: "ListsShownAgain"

        // `title` is the opened page's title with %1 for the chosen row's name, `args` its
        // arguments with "id" for the row's id, "id text" for it as text.
        function test_pressBeforeTheRowsAreBack_data() {
            return [
                { tag: "pools, Edit", page: "poolTableView", other: "clients", lock: "compression_type", press: "button",
                  button: "EditButton", title: "Edit pool: %1", args: ["edit", "id text"] },
                { tag: "pools, double click", page: "poolTableView", other: "clients", lock: "compression_type",
                  press: "double", title: "Edit pool: %1", args: ["edit", "id text"] },
                { tag: "clients, Client settings", page: "clients", other: "poolTableView", lock: "os_distributors",
                  press: "button", button: "EditButton", title: "Client settings: %1", args: ["edit", "id"] },
                { tag: "clients, row menu", page: "clients", other: "poolTableView", lock: "os_distributors", press: "menu",
                  entry: "Client settings", title: "Client settings: %1", args: ["edit", "id"] },
                { tag: "clients, row submenu", page: "clients", other: "poolTableView", lock: "os_distributors", press: "menu",
                  entry: "Transition to...", subEntry: "Task queue", title: "Tasks list for client: %1",
                  args: [["client", "id"]] },
            ]
        }
        function test_pressBeforeTheRowsAreBack(d) {
            server()
            seedClient("shown_again", 1)
            var p = open(pageSources[d.page], [])
            loaded(p)
            tryVerify(function () { return p.table.rowCount > 0 }, loadLimit, "the list's rows")
            selectRow(p, 0)
            var row = { id: p.table.getCurrent(0), name: String(p.table.getCurrent(1)) }
            var fill = function (a) {
                return Array.isArray(a) ? a.map(fill) : a === "id" ? row.id : a === "id text" ? String(row.id) : a
            }

            // Another list shown meanwhile, its rows in the model.
            var other = open(pageSources[d.other], [])
            loaded(other)
            tryVerify(function () { return other.table.rowCount > 0 }, loadLimit, "the other list's rows")
            compare(Catalogue.run("BEGIN"), "")
            compare(Catalogue.run("LOCK TABLE " + d.lock + " IN ACCESS EXCLUSIVE MODE"), "")
            try {
                other.visible = false
                p.visible = true
                verify(String(p.table.modelApi.get(0, 1)) !== row.name, "the other list's row stands in the chosen one's place")
                if (d.press === "button") {
                    var b = User.findShown(p, function (i) { return i.state === d.button && i.clicked !== undefined })
                    verify(b !== null && b.enabled, d.button)
                    User.click(tc, b)
                } else if (d.press === "double") {
                    var item = User.rowAt(p.table, 0)
                    verify(item !== null)
                    mouseDoubleClickSequence(item, 10, item.height / 2)
                } else {
                    User.openRowMenu(tc, p.table, 0)
                    User.chooseInRowMenu(tc, p.table, d.entry, d.subEntry)
                }
                verify(!p.table.__ownRows, "pressed before the list's rows are back")
                compare(pushed.length, 0, "nothing acts on the other list's row")
            } finally {
                compare(Catalogue.run("COMMIT"), "")
            }
            tryCompare(pushed, "length", 1, loadLimit)
            compare(pushed[0].title, d.title.arg(row.name))
            compare(pushed[0].args, fill(d.args))
        }
    }
}
