import QtQuick 2.15
import KSDb 1.0
import "../UserActions.js" as User
import "../../../scripts/tour/measures/index.js" as Measures

// An editor the role may not save: it says so over its fields and shows them read-only, so what
// a user presses and types there changes nothing and Enter saves nothing; the editor the role may
// save takes the same presses.
Item {
    id: top
    width: 1200
    height: 800

    SettingsCase {
        id: tc
        name: "ReadOnlyForms"

        readonly property string refusal: "Your role does not allow saving changes on this page."

        // A login that reads the catalogue and may write nothing of it.
        function reader() {
            var name = tag("formreader")
            Catalogue.run("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '" + name + "') THEN CREATE ROLE "
                          + name + " LOGIN PASSWORD '" + Catalogue.password + "'; END IF; END $$")
            Catalogue.run("GRANT pg_read_all_data TO " + name)
            Catalogue.run("INSERT INTO users (username, group_id) SELECT '" + name + "', 1 WHERE NOT EXISTS "
                          + "(SELECT 1 FROM users WHERE username = '" + name + "')")
            return name
        }
        // The user presses the page's field, types into it and presses Enter.
        function typeAndApply(p, field) {
            var input = User.input(tc, field)
            waitForRendering(p)
            mouseClick(input)
            User.typeText(tc, "Office")
            keyClick(Qt.Key_Return)
            return input
        }
        function measured(p, kinds) {
            return Measures.measure(p, { x: 0, y: 0, width: top.width, height: top.height }, {})
                .filter(function (f) { return kinds.indexOf(f.kind) !== -1 })
                .map(function (f) { return f.kind + " " + f.path + ": " + f.detail })
        }

        // An editor of the common base, whose Apply the grant to its save command decides, and a
        // page that decides it by the role's mask.
        function test_formTheRoleMayNotSaveReadsOnly_data() {
            return [
                { tag: "pool editor", page: "poolProperties", args: ["add"], field: "nameField", command: KSDb.AddPool },
                { tag: "tape library", page: "tapeLibrariesProperties", args: [], field: "description", command: KSDb.AddTapeLibrary }
            ]
        }
        function test_formTheRoleMayNotSaveReadsOnly(d) {
            server()
            var name = reader()
            // The super user's page takes what is typed.
            var own = open(pageSources[d.page], d.args, [d.command])
            compare(User.shownTexts(own, refusal).length, 0)
            compare(typeAndApply(own, own[d.field]).text.trim(), "Office")
            sent = []
            verify(Catalogue.logIn(name, Catalogue.password), "reader login")
            try {
                var p = open(pageSources[d.page], d.args, [d.command])
                verify(!p.applyEnabled)
                tryVerify(function () { return !p[d.field].enabled }, 5000, "the field read-only")
                compare(User.shownTexts(p, refusal).length, 1, "one line over the fields says why")
                var input = typeAndApply(p, p[d.field])
                compare(input.text, "")
                verify(!input.activeFocus)
                compare(sent.filter(function (s) { return s[0] === d.command }), [], "Enter saved nothing")
                compare(measured(p, ["refused", "dead"]), [])
            } finally {
                verify(Catalogue.logIn(Catalogue.user, Catalogue.password), "super user login")
            }
        }
    }
}
