import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml"
import "qrc:/qml/AdminingPage"
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// The test case of an administration page document, inside the document's window-sized item:
// pages opened alone as the program shows them, the commands they send, the pages they push
// and the warnings they give, the role the session logs in with, and the catalogue rows the
// documents seed.
TestCase {
    id: tc
    when: windowShown

    // The document's window-sized item, the pages' parent ("top" is an Item's anchor line).
    readonly property Item frame: parent
    property alias pageSources: sources
    readonly property Component stackComponent: Component {
        CustomStackView { width: tc.frame.width; height: tc.frame.height }
    }

    PageSources { id: sources }

    Connections {
        target: Notifier
        function onHasWarning(msg, details, context) { tc.warnings.push([msg, details]) }
    }

    property var pages: []
    property var pushed: []
    property var sent: []
    property var warnings: []

    function server() { Pages.requirePeers(tc, Catalogue) }
    function open(url, args) {
        var p = Pages.openAlone(tc, Qt.createComponent(url), frame, pages, function (command, a, real) {
            tc.sent.push([command, a])
            return real(command, a)
        })
        p.seted.connect(function (u, title, a) { tc.pushed.push({ url: u, title: title, args: a }) })
        if (args !== undefined)
            p.set(args)
        return p
    }
    property int loginFlags: -1
    function cleanup() {
        if (loginFlags >= 0)
            Catalogue.setRoleFlags(loginFlags)
        loginFlags = -1
        warnings = []
        for (var i = 0; i < pages.length; ++i)
            pages[i].destroy()
        pages = []
        pushed = []
        sent = []
    }

    function tag(what) { return "ap" + Catalogue.pid + "_" + what }
    function shot(name) { verify(Screenshots.save(frame, name), name) }
    // What a page loads from the catalogue, or compiles on its first opening in the process,
    // takes many seconds on a loaded machine: such waits end when the item is there.
    readonly property int loadLimit: 90000
    function loaded(p) { tryVerify(function () { return p.table.modelIsLoaded }, loadLimit) }
    function rowOf(p, column, value) { return User.rowOf(p.table, column, value) }
    function selectRow(p, row) { Pages.selectRows(p.table, [row]) }
    function lastWarning() {
        return warnings.length ? warnings[warnings.length - 1] : ["", ""]
    }

    function asRole(flags) {
        if (loginFlags < 0)
            loginFlags = Catalogue.roleFlags()
        Catalogue.setRoleFlags(flags)
    }
    // A button of a page's button row by its preset.
    function button(p, preset) {
        var kids = p.buttonRow.children
        for (var i = 0; i < kids.length; ++i)
            if (kids[i].state === preset)
                return kids[i]
        return null
    }
    // The objects page with its tree loaded.
    function openObjects() {
        var c = Qt.createComponent(pageSources.objectPage)
        verify(c.status === Component.Ready, c.errorString())
        for (var i = 0; i < pages.length; ++i)
            pages[i].visible = false
        var stack = c.createObject(frame, { width: frame.width, height: frame.height })
        pages.push(stack)
        tryVerify(function () { return stack.topPage && stack.topPage.treeView !== undefined }, loadLimit)
        var objects = stack.topPage
        objects.treeView.seted.connect(function (u, title, a) { tc.pushed.push({ url: u, title: title, args: a }) })
        tryVerify(function () { return !objects.treeView.tree.busyIndicatorRunning }, loadLimit)
        return objects
    }
    // The tree node whose first column is `text`: a group, a client or a module.
    function nodeOf(tree, text) {
        var m = tree.model
        function walk(parent, depth) {
            for (var r = 0; r < m.rowCount(parent); ++r) {
                var i = m.index(r, 0, parent)
                if (TreeModel.getText(i, 0) === text)
                    return i
                if (depth < 2) {
                    var found = walk(i, depth + 1)
                    if (found)
                        return found
                }
            }
            return null
        }
        return m ? walk(m.index(-1, -1), 0) : null
    }
    function seedClient(what, groupId) {
        return Number(Catalogue.value("INSERT INTO clients (hostname, hwid, group_id) VALUES ('" + tag(what) + "', '"
                                      + tag(what + "_hw") + "', " + groupId + ") RETURNING client_id"))
    }
    function seedGroup(what) {
        return Number(Catalogue.value("INSERT INTO client_groups (name) VALUES ('" + tag(what) + "') RETURNING id"))
    }
    // A user of the catalogue: a row and the login role behind it.
    function seedUser(what) {
        var name = tag(what)
        compare(Catalogue.run("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '" + name
                              + "') THEN CREATE ROLE \"" + name + "\" LOGIN; END IF; END $$"), "")
        compare(Catalogue.run("INSERT INTO users (username) VALUES ('" + name + "') ON CONFLICT DO NOTHING"), "")
    }

    function pressApply(p) {
        waitForRendering(p)
        verify(p.applyButtonItem.enabled)
        mouseClick(p.applyButtonItem)
    }

    // The labelled field or combo under `item` whose label is `label`.
    function labelled(item, label) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.label === label && (c.textField !== undefined || c.popup !== undefined))
                return c
            var found = labelled(c, label)
            if (found)
                return found
        }
        return null
    }
}
