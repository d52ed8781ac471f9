import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml"
import "qrc:/qml/AdminingPage"
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// Every administration page against the test catalogue: each loads, opens, names what it adds,
// refuses arguments it does not know, and offers its buttons to the roles that may use them.
Item {
    id: top
    width: 1200
    height: 800

    AdminCase {
        id: tc
        name: "AllAdminPages"

        function test_tablePagesLoad_data() {
            return [
                { tag: "users", key: "users" }, { tag: "usersGroups", key: "usersGroups" },
                { tag: "supervisors", key: "supervisors" }, { tag: "maintainers", key: "maintainers" },
                { tag: "administrators", key: "administrators" }, { tag: "auditors", key: "auditors" },
                { tag: "clients", key: "clients" }, { tag: "clientsGroup", key: "clientsGroup" },
                { tag: "unauthorisedClients", key: "unauthorisedClients" }, { tag: "mediaServers", key: "mediaServers" },
                { tag: "unauthorisedMediaServers", key: "unauthorisedMediaServers" },
            ]
        }
        function test_tablePagesLoad(d) {
            server()
            var p = open(pageSources[d.key], [])
            loaded(p)
            shot("table-" + d.key)
        }
        // Clients and media servers read "Online" or "Offline" capitalised and translated, in the
        // catalogue rows the page selects and in the cells drawn from them.
        function test_onlineStatusWords_data() {
            return [
                { tag: "clients En", key: "clients", lang: "En", words: ["Online", "Offline"] },
                { tag: "clients Ru", key: "clients", lang: "Ru", words: ["В сети", "Не в сети"] },
                { tag: "media servers Ru", key: "mediaServers", lang: "Ru", words: ["В сети", "Не в сети"] },
            ]
        }
        function test_onlineStatusWords(d) {
            server()
            GuiConfig.setLang(d.lang)
            try {
                var p = open(pageSources[d.key], [])
                loaded(p)
                tryVerify(function () { return p.table.rowCount > 0 }, 15000)
                var column = p.onlineColumn
                for (var r = 0; r < p.table.rowCount; ++r)
                    verify(d.words.indexOf(String(p.table.modelApi.get(r, column))) >= 0,
                           String(p.table.modelApi.get(r, column)))
                var cells = []
                tryVerify(function () {
                    cells = []
                    var walk = function (item) {
                        for (var i = 0; i < item.children.length; ++i) {
                            var c = item.children[i]
                            if (c.textAlias !== undefined && c.role === column && c.visible)
                                cells.push(c.textAlias.text)
                            walk(c)
                        }
                    }
                    walk(p.table)
                    return cells.length > 0
                }, 5000)
                verify(cells.every(function (t) { return d.words.indexOf(t) >= 0 }), cells.join(", "))
            } finally {
                GuiConfig.setLang("En")
            }
        }
        function test_propertyPagesOpen_data() {
            return [
                { tag: "userProperties", key: "userProperties", args: ["add"] },
                { tag: "usersGroupProperties", key: "usersGroupProperties", args: ["add"] },
                { tag: "clientProperties add", key: "clientProperties", args: ["add"] },
                { tag: "clientsGroupProperties", key: "clientsGroupProperties", args: ["add"] },
                { tag: "mediaServerProperties", key: "mediaServerProperties", args: ["add"] },
                { tag: "supervisorsProperties", key: "supervisorsProperties", args: [] },
                { tag: "maintainersProperties", key: "maintainersProperties", args: [] },
                { tag: "administratorsProperties", key: "administratorsProperties", args: [] },
                { tag: "auditorProperties", key: "auditorProperties", args: [] },
            ]
        }
        function test_propertyPagesOpen(d) {
            server()
            var p = open(pageSources[d.key], d.args)
            waitForRendering(p)
            shot("props-" + d.key)
        }

        // Opened with no title of the opener's, an add page says in the title bar what it adds;
        // an edit keeps the properties title.
        function test_addPagesNameWhatTheyAdd_data() {
            return [
                { tag: "user", key: "userProperties", args: ["add"], title: "Add user" },
                { tag: "notification group edited", key: "usersGroupProperties", args: ["edit", 1],
                  title: "Notification group properties" },
                { tag: "notification group", key: "usersGroupProperties", args: ["add"], title: "Add notification group" },
                { tag: "supervisor", key: "supervisorsProperties", args: [], title: "Add supervisor" },
                { tag: "auditor", key: "auditorProperties", args: [], title: "Add auditor" },
                { tag: "report server", key: "reportServerProperties", args: [], title: "Add report server" },
                { tag: "cloud storage", key: "cloudsProperties", args: ["add"], title: "Add cloud storage" },
                { tag: "block device", key: "blockDevicesProperties", args: ["add"], title: "Add block device" },
            ]
        }
        function test_addPagesNameWhatTheyAdd(d) {
            server()
            seedUser("named")
            var stack = createTemporaryObject(stackComponent, top)
            var page = stack.push(pageSources[d.key], "", d.args)
            verify(page !== null && stack.depth === 1, "the page stays open")
            compare(stack.titleText, d.title)
        }

        function test_unknownArgumentsClose_data() {
            return [ { tag: "user", key: "userProperties" }, { tag: "group", key: "usersGroupProperties" },
                     { tag: "client", key: "clientProperties" }, { tag: "client group", key: "clientsGroupProperties" },
                     { tag: "media server", key: "mediaServerProperties" } ]
        }
        function test_unknownArgumentsClose(d) {
            server()
            var p = open(pageSources[d.key])
            var closed = false
            p.closed.connect(function () { closed = true })
            p.set(["bogus"])
            verify(closed)
        }

        // A role that may not add meets a greyed "+" that says on hover who may, and an empty list
        // that says the role cannot add to it, in both themes; a role that may sees neither.
        function test_refusedAddSaysWhy_data() {
            return [
                { tag: "auditor, light", flags: 0x20, theme: "default_theme", refused: true },
                { tag: "auditor, dark", flags: 0x20, theme: "dark_theme", refused: true },
                { tag: "supervisor", flags: 0x08, theme: "default_theme", refused: false },
            ]
        }
        function test_refusedAddSaysWhy(d) {
            server()
            asRole(d.flags)
            GuiConfig.setTheme(d.theme)
            try {
                var p = open(pageSources.clients, [["hostname", tag("nobody")]])
                loaded(p)
                tryVerify(function () { return p.table.rowCount === 0 && p.table.emptyLine.visible }, loadLimit)
                var add = button(p, "AddButton")
                compare(add.enabled, !d.refused)
                var why = "Your role does not allow this. Allowed for: supervisor, super\u00a0user."
                if (!d.refused) {
                    compare(p.table.emptyLine.text, "No clients yet")
                    mouseMove(add, add.width / 2, add.height / 2)
                    verify(String(add.tip.text).indexOf(why) < 0, add.tip.text)
                    return
                }
                // Greyed, not the enabled hue darker, and still legible on the page.
                var on = GuiConfig.style.backgroundColorOfDefaultItem
                verify(on.hslSaturation > 0.5, on)
                verify(add.iconColor.hslSaturation < 0.05, add.iconColor)
                verify(ThemeLogic.contrast(add.iconColor, GuiConfig.style.backgroundColorOfPageBlock) >= 3,
                       ThemeLogic.contrast(add.iconColor, GuiConfig.style.backgroundColorOfPageBlock))
                compare(p.table.emptyLine.text, "No clients yet\nYou may not add here. " + why)
                mouseMove(add, add.width / 2, add.height / 2)
                tryVerify(function () { return add.tip.visible }, 5000, "a tooltip over the disabled button")
                var text = String(add.tip.text)
                compare(text.substring(text.length - why.length), why)
                shot("refused-add-" + d.theme)
            } finally {
                mouseMove(frame, 1, 1)
                GuiConfig.setTheme("default_theme")
            }
        }
        // A list with rows says over them what the role may not change and who may, from the same
        // grants that grey its buttons; a role that may add sees no such line, nor does an empty list
        // whose own line says it.
        function test_refusedChangesSayWhyOverRows_data() {
            var auditor = 0x20, supervisor = 0x08, administrator = 0x04, superUser = 0x10
            return [
                { tag: "auditor, clients", flags: auditor, key: "clients",
                  notice: "You may not add or delete rows here. Your role does not allow this. Allowed for: supervisor, super\u00a0user." },
                { tag: "administrator, client groups", flags: administrator, key: "clientsGroup",
                  notice: "You may not add, change or delete rows here. Your role does not allow this. Allowed for: supervisor, super\u00a0user." },
                { tag: "auditor, pools", flags: auditor, key: "poolTableView",
                  notice: "You may not add, change or delete rows here. Your role does not allow this. Allowed for: maintainer, supervisor, super\u00a0user." },
                { tag: "supervisor, clients", flags: supervisor, key: "clients", notice: "" },
                { tag: "super user, client groups", flags: superUser, key: "clientsGroup", notice: "" },
                { tag: "supervisor, pools", flags: supervisor, key: "poolTableView", notice: "" },
                { tag: "auditor, no rows", flags: auditor, key: "clients", filter: [["hostname", "nobody-here"]],
                  notice: "" },
            ]
        }
        function test_refusedChangesSayWhyOverRows(d) {
            server()
            asRole(d.flags)
            var p = open(pageSources[d.key], d.filter || [])
            loaded(p)
            tryVerify(function () { return p.table.modelIsLoaded && (d.filter ? p.table.emptyLine.visible
                                                                              : p.table.rowCount > 0) }, loadLimit)
            if (p.buttonRow !== undefined)
                compare(button(p, "AddButton").enabled, d.notice === "" && !d.filter)
            waitForRendering(p)
            compare(p.refusalNotice.visible, d.notice !== "")
            if (d.notice === "")
                return
            compare(p.refusalNotice.text, d.notice)
            // On the page between the toolbar and the rows, the table under it.
            verify(p.refusalNotice.height > 0)
            var at = p.refusalNotice.mapToItem(p, 0, 0)
            var table = p.table.mapToItem(p, 0, 0)
            verify(at.y + p.refusalNotice.height <= table.y, at.y + p.refusalNotice.height + " > " + table.y)
            shot("refused-over-rows-" + d.key)
        }
        function test_enableRules_data() {
            var auditor = 0x20, supervisor = 0x08, administrator = 0x04, superUser = 0x10
            return [
                { tag: "auditor may not add clients", flags: auditor, key: "clients", preset: "AddButton", on: false },
                { tag: "supervisor adds clients", flags: supervisor, key: "clients", preset: "AddButton", on: true },
                { tag: "auditor may not add client groups", flags: auditor, key: "clientsGroup", preset: "AddButton", on: false },
                { tag: "super user adds client groups", flags: superUser, key: "clientsGroup", preset: "AddButton", on: true },
                { tag: "auditor may not add media servers", flags: auditor, key: "mediaServers", preset: "AddButton", on: false },
                { tag: "auditor may not add a bandwidth window", flags: auditor, key: "clientBandwidthTableView",
                  preset: "AddButton", on: false },
                { tag: "administrator adds a bandwidth window", flags: administrator, key: "clientBandwidthTableView",
                  preset: "AddButton", on: true },
                { tag: "auditor may not apply client settings", flags: auditor, key: "objectProperties", preset: "apply",
                  on: false },
                { tag: "supervisor applies client settings", flags: supervisor, key: "objectProperties", preset: "apply",
                  on: true },
                { tag: "supervisor in service mode adds associations", flags: supervisor, key: "msAdGroupAssociation",
                  preset: "AddButton", mode: true, on: true },
                { tag: "supervisor out of service mode", flags: supervisor, key: "msAdGroupAssociation",
                  preset: "AddButton", mode: false, on: false },
                { tag: "administrator in service mode", flags: administrator, key: "msAdGroupAssociation",
                  preset: "AddButton", mode: true, on: false },
                { tag: "auditor may not open a client from the tree", flags: auditor, key: "objectPage", on: false },
                { tag: "administrator opens a client from the tree", flags: administrator, key: "objectPage", on: true },
            ]
        }
        function test_enableRules(d) {
            server()
            asRole(d.flags)
            if (d.key === "objectPage") {
                var objects = openObjects()
                compare(objects.treeView.propertiesButton.enabled, d.on)
                compare(objects.treeView.urgentButton.enabled, d.on)
                return
            }
            var p = open(pageSources[d.key])
            if (d.mode !== undefined)
                DataWatcher.serviceModeChanged(d.mode)
            var b = d.preset === "apply" ? p.applyButtonItem : button(p, d.preset)
            verify(b !== null, d.preset)
            compare(b.enabled, d.on)
            if (d.mode === false) {
                p.set([])
                compare(lastWarning()[0], "Please switch on the service mode to change domain controller group associations")
            }
        }
    }
}
