import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "../UserActions.js" as User

// The granular mail pages of the restore page: mailboxes, folders and messages, and the
// mail tree with its check boxes.
RepositoryWindow {
    id: top
    RepositoryCase {
        id: testCase
        name: "GranularMail"

        function test_mailSelection() {
            server()
            var f = fixture()
            var id = one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool) VALUES ('" + f.host + "', '" + f.hwid + "', 6, 'kestrova.example', 1, " + f.poolAId + ") RETURNING record_id")
            var host = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", id])
            host.granular.resourceType = "VK WorkMail"
            host.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            var emails = stack.currentItem
            tryCompare(emails.table, "rowCount", 3)
            emails.table.selection.select(0, 0)
            emails.sendChosenList("anna@kestrova.example")
            var folders = stack.currentItem
            tryCompare(folders.table, "rowCount", 3)
            shot("mail_folders")
            // WorkMail folders drill down only; messages apply.
            folders.sendChosenList("INBOX")
            var messages = stack.currentItem
            tryCompare(messages.table, "rowCount", 2)
            messages.table.selection.select(1, 1)
            messages.table.selection.select(0, 0)
            compare(messages.chosenElementsList.length, 2)
            messages.sendChosenList(messages.chosenElementsList.slice())
            tryVerify(function () { return stack.currentItem === host })
            var json = host.granular.getGranularModelData()
            compare(json.length, 1)
            verify(json[0].indexOf('{"info":{"type":"list_of_mailbox_messages","email":"anna@kestrova.example","folder":"INBOX"}') === 0, json[0])
            verify(json[0].indexOf('"Invoice March":{"path":"/anna/INBOX/1.eml"}') !== -1, json[0])
        }

        // The mailbox list's "Select folders" waits for one mailbox; disabled, its label still reads
        // on its fill in both themes, and a click on it opens nothing.
        function test_disabledDrillDownReadable_data() {
            return [{ tag: "light", theme: "default_theme" }, { tag: "dark", theme: "dark_theme" }]
        }
        function test_disabledDrillDownReadable(d) {
            server()
            var f = fixture()
            localized = true
            GuiConfig.setTheme(d.theme)
            var id = one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool) VALUES ('" + f.host + "', '" + f.hwid + "', 6, 'kestrova.example', 1, " + f.poolAId + ") RETURNING record_id")
            var host = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", id])
            host.granular.resourceType = "VK WorkMail"
            host.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            var emails = stack.currentItem
            tryCompare(emails.table, "rowCount", 3)
            var button = findBy(emails, "buttonText", "Select folders")
            verify(button !== null && button.visible)
            verify(!button.enabled)
            waitForRendering(button)
            var lum = function (c) {
                var ch = function (v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
                return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b)
            }
            var x = lum(button.labelColor), y = lum(button.color)
            var ratio = (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05)
            verify(ratio >= 4.5, "contrast " + ratio.toFixed(2))
            verify(!Qt.colorEqual(button.color, GuiConfig.style.backgroundColorOfDefaultItem), "set apart from an enabled one")
            mouseClick(button)
            compare(stack.depth, 2)
        }

        // The visible check boxes of a granular tree, top to bottom.
        function statusBoxes(item, out) {
            out = out || []
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.objectName === "statusBox" && c.visible)
                    out.push(c)
                statusBoxes(c, out)
            }
            return out
        }
        function boxesOf(tree) {
            return statusBoxes(tree).sort(function (a, b) { return a.mapToItem(tree, 0, 0).y - b.mapToItem(tree, 0, 0).y })
        }
        function test_mailionTree() {
            server()
            var f = fixture()
            var id = one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool) VALUES ('" + f.host + "', '" + f.hwid + "', 4, 'kestrova.example', 1, " + f.poolAId + ") RETURNING record_id")
            var host = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", id])
            compare(host.granular.resourceType, "Mailion")
            // Visiting the tree without ticking leaves a full restore.
            host.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            stack.pop(StackView.Immediate)
            compare(host.granular.getGranularModelData(), [])
            host.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            var p = stack.currentItem
            var tree = p.tree
            tryVerify(function () { return tree.model && tree.model.rowCount() === 2 }, 30000)
            verify(!p.applyButton.visible)
            // anna, her inbox, its Projects folder and letter, boris.
            var anna = tree.model.index(0, 0)
            tree.expand(anna)
            var inbox = tree.model.index(0, 0, anna)
            tree.expand(inbox)
            tryVerify(function () { return boxesOf(tree).length === 5 })
            waitForRendering(tree)
            var boxes = boxesOf(tree)
            mouseClick(boxes[2])
            // The boxes follow the statuses: the folder ticked, its ancestors partly.
            tryCompare(boxes[2], "status", 2)
            compare(boxes.map(function (b) { return b.status }), [1, 1, 2, 0, 0])
            tryVerify(function () { return p.applyButton.visible })
            verify(p.applyButton.mapToItem(p, 0, p.applyButton.height).y <= 0, "Apply stands in the title bar")
            shot("mailion_tree")
            mouseClick(boxes[2])
            tryCompare(boxes[0], "status", 0)
            tryVerify(function () { return !p.applyButton.visible })
            mouseClick(boxes[3])
            tryCompare(boxes[1], "status", 1)
            mouseClick(p.applyButton)
            tryVerify(function () { return stack.currentItem === host }, 30000)
            // The chosen rows: anna, her inbox and the letter, shown without boxes.
            var path = host.granular.mailRestoreGranularPath
            verify(path !== "")
            compare(host.granular.getGranularModelData(), [path])
            var chosen = host.granular.chosenTree
            verify(chosen.visible)
            compare(chosen.model.rowCount(), 1)
            compare(chosen.model.rowCount(chosen.model.index(0, 0)), 1)
            compare(boxesOf(chosen).length, 0)
            var flick = host.scroll.flickableItem
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            shot("mailion_chosen")
            host.granular.clearAll()
            compare(host.granular.getGranularModelData(), [])
            verify(!chosen.visible)
            tryVerify(function () { return TreeModel.getStatus(inbox) === 0 })
        }
    }
}
