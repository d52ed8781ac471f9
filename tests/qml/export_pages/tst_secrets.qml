import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/ExportImport"
import "qrc:/qml/Secrets"
import "qrc:/qml/ReportsPage"
import "qrc:/qml/Secrets/SecretLogic.js" as SL

// The secret storage, method and access pages against a catalogue and a substitute server of this
// run's own.
ExportHarness {
    id: harness

    ExportCase {
        id: tc
        name: "Secrets"

        function test_secrets() {
            server()
            var storageName = harness.tag + " vault"
            var s = open(storageComp, ["add"])
            s.page.nameField.setText(storageName)
            s.page.typeBox.setCurrentText("Transit storage")
            shot(s.page, "secret-storage-add")
            verify(s.page.save())
            var storage = value("SELECT id FROM secret_storages WHERE name = '" + storageName + "'")
            compare(Number(value("SELECT type FROM secret_storages WHERE id = " + storage)), 2)
            var se = open(storageComp, ["edit", storage])
            compare(se.page.typeBox.enabled, false)
            se.page.certificateField.setText("-----BEGIN CERTIFICATE-----")
            verify(se.page.save())

            var m = open(methodComp, ["add", storageName])
            compare(m.page.storageBox.currentText, storageName)
            m.page.nameField.setText(harness.tag + " method")
            verify(!m.page.save())
            verify(harness.warnings[harness.warnings.length - 1].indexOf("Token field can't be empty!") === 0)
            m.page.tokenField.setText("tok-" + harness.tag + "-secret")
            m.page.methodField.setText("kv/data/" + harness.tag)
            verify(m.page.save())
            var method = value("SELECT id FROM secret_methods WHERE name = '" + harness.tag + " method'")
            compare(value("SELECT token FROM secret_methods WHERE id = " + method), "tok-" + harness.tag + "-secret")

            var ml = list(methodListComp, [["storage", storage, storageName]], 1)
            compare(ml.storageName, storageName)
            compare(String(Model.get(0, 4)), "tok-" + harness.tag + "-secret")
            var me = open(methodComp, ["edit", method])
            compare(me.page.tokenField.text, "tok-" + harness.tag + "-secret")
            compare(me.page.storageBox.enabled, false)

            // User access: an administrator and a supervisor of this run.
            var users = []
            var roles = ["administrator", "supervisor"]
            for (var i = 0; i < 2; ++i) {
                var name = harness.tag + "_" + roles[i]
                exec("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '" + name + "') THEN CREATE ROLE "
                     + name + " LOGIN PASSWORD '" + Catalogue.password + "'; END IF; END $$")
                exec("GRANT pg_read_all_data TO " + name)
                users.push(Number(value("INSERT INTO users (username, group_id) VALUES ('" + name + "', 1) RETURNING id")))
            }
            exec("INSERT INTO administrators (administrator, client_group) VALUES (" + users[0] + ", 1)")
            exec("INSERT INTO supervisors (supervisor) VALUES (" + users[1] + ")")
            dropList()
            var l = open(linkComp, [storageName, harness.tag + " method"])
            compare(l.page.storageBox.enabled, false)
            l.page.users.setSQLFilter([["users.id", users]])
            compare(l.closed.count, 0)
            tryCompare(l.page.users, "rowCount", 2, 10000)
            shot(l.page, "secret-link")
            verify(!l.page.save())
            verify(harness.warnings[harness.warnings.length - 1].indexOf("At least one user should be chosen!") === 0)
            l.page.users.selection.selectAll()
            verify(l.page.save())
            compare(count("SELECT id FROM secret_methods_user_access_list WHERE method = " + method), 2)
            l.page.destroy()
            wait(0)
            var ll = list(linkListComp, [["method", [method]]], 2)
            shot(ll, "secret-links")
            ll.table.selection.select(0, 0)
            ll.remove()
            ll.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM secret_methods_user_access_list WHERE method = " + method), 1)

            // The administrator reads the mask on the list and in the editor; the super user the token.
            exec("GRANT SELECT ON ALL SEQUENCES IN SCHEMA public TO " + harness.tag + "_administrator")
            verify(Catalogue.logIn(harness.tag + "_administrator", Catalogue.password), "administrator login")
            try {
                verify(!Authorizer.isSuperUser())
                ml = list(methodListComp, [["storage", storage, storageName]], 1)
                compare(String(Model.get(0, 4)), SL.TOKEN_MASK)
                shot(ml, "secret-methods-administrator")
                me = open(methodComp, ["edit", method])
                compare(me.page.tokenField.text, SL.TOKEN_MASK)
                compare(me.page.applyEnabled, false)
            } finally {
                verify(Catalogue.logIn(Catalogue.user, Catalogue.password), "super user login")
            }
            ml = list(methodListComp, [["storage", storage, storageName]], 1)
            compare(String(Model.get(0, 4)), "tok-" + harness.tag + "-secret")
            shot(ml, "secret-methods")
            var stl = list(storageListComp, [["id", [storage]]], 1)
            shot(stl, "secret-storages")

            var ml2 = list(methodListComp, [["storage", storage, storageName]], 1)
            ml2.table.selection.select(0, 0)
            ml2.remove()
            ml2.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM secret_methods WHERE id = " + method), 0)
            stl = list(storageListComp, [["id", [storage]]], 1)
            stl.table.selection.select(0, 0)
            stl.remove()
            stl.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM secret_storages WHERE id = " + storage), 0)
        }

        // A long prompt in a box of several lines wraps whole instead of ending in an ellipsis.
        function test_certificatePromptWraps() {
            server()
            var s = open(storageComp, ["add"]).page
            waitForRendering(s)
            var area = labelled(s, "CA certificate").customTextArea
            compare(area.placeholder, "Copy the contents of the CA certificate file if it is needed")
            var prompt = area.prompt
            verify(prompt !== null && prompt.visible)
            compare(prompt.text, area.placeholder)
            tryVerify(function () { return prompt.lineCount > 1 && !prompt.truncated }, 5000,
                      prompt.lineCount + " lines, truncated " + prompt.truncated)
            // The prompt keeps inside its box.
            verify(prompt.mapToItem(area, 0, prompt.contentHeight).y <= area.height)
        }
    }
}
