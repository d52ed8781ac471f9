import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "../PageTest.js" as Pages
import "../UserActions.js" as User
import "qrc:/qml"
import "qrc:/qml/ShellLogic.js" as ShellLogic

// Every property page of the registry sits in the one frame: one Apply, in the stack's title bar
// and clear of the title; Enter presses it (from a field too) unless it is refused; Escape goes
// back; its cards have the common width, centred under the title bar, and in all of them the
// fields start at the form's one column, under labels that each end in one colon. Table pages
// meet the title bar's edges.
Item {
    id: top
    width: 1200
    height: 800

    PageSources { id: pageSources }

    Component {
        id: firstPage
        CustomPageInStackView { pageName: "Frame test" }
    }
    CustomStackView {
        id: stack
        anchors.fill: parent
        Component.onCompleted: push(firstPage, "Tables")
    }

    TestCase {
        id: tc
        name: "PropertyFrame"
        when: windowShown

        // Rows the pages need beyond the built-in ones of a fresh catalogue.
        function initTestCase() {
            Pages.requirePeers(tc, SimServer)
            // The stack holds the keys, as the window's does, and hands them to the page on top
            // whichever case runs first.
            stack.stack.forceActiveFocus()
            var seed = [
                "INSERT INTO users (username, description) SELECT 'frame_user', '' WHERE NOT EXISTS (SELECT 1 FROM users WHERE username = 'frame_user')",
                "INSERT INTO report_servers (host, port, connection_type) SELECT 'frame.host', 514, 1 WHERE NOT EXISTS (SELECT 1 FROM report_servers)",
                "INSERT INTO client_groups (name) VALUES ('frame_group')",
                "INSERT INTO clients (hostname, hwid, group_id) VALUES ('frame-client', 'frame-hwid', 1)",
                // Report targets need the primary server.
                "UPDATE clients SET description = 'Primary Kestrova server' WHERE client_id = 1",
                "INSERT INTO export_import_system_list (fqdn, type, hwid) VALUES ('frame-export.example', 1, 'x'), ('frame-import.example', 2, 'y')",
                "INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('frame_fs', 1, 1), ('frame_block', 4, 1), ('frame_client_defined', 5, 1)",
                "INSERT INTO secret_storages (name, type) VALUES ('frame_storage', 1)",
                // Access to secrets is given to administrators and supervisors.
                "INSERT INTO users (username, description) VALUES ('frame_supervisor', '')",
                "INSERT INTO supervisors (supervisor) SELECT id FROM users WHERE username = 'frame_supervisor'",
                "INSERT INTO secret_methods (name, storage, token, method) SELECT 'frame_method', id, 't', 'm' FROM secret_storages WHERE name = 'frame_storage'"
            ]
            for (var i = 0; i < seed.length; ++i)
                compare(SimServer.run(seed[i]), "", seed[i])
            record = Number(SimServer.value("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool) "
                                            + "VALUES ('kestrova-media', 'media-server-1', 6, 'frame.example', 1, 1) RETURNING record_id"))
            verify(record > 0)
            compare(SimServer.run("INSERT INTO workmail_repository_extentions (record, param, value) VALUES (" + record + ", 'mailbox', 'frame')"), "")
        }
        property int record: 0
        // Rule editors and the urgent backup offer clients seen lately: each row sees them now.
        function init() {
            compare(SimServer.run("UPDATE clients SET last_online = now()"), "")
        }
        function cleanup() {
            top.width = 1200
            top.height = 800
            while (stack.depth > 1)
                stack.pop()
        }

        // key: the registry's key; args: what the page's table sends for a new object;
        // apply: whether the page has an Apply; enabled: whether a new, empty page may apply.
        // The pages are dealt over three functions so that the document's ctest tests share them.
        function test_frame_data() {
            return [
                { tag: "administratorsProperties", args: [], apply: true },
                { tag: "auditorProperties", args: [], apply: true },
                { tag: "clientProperties", args: ["add"], apply: true },
                { tag: "clientsGroupProperties", args: ["add"], apply: true },
                { tag: "maintainersProperties", args: [], apply: true },
                { tag: "mediaServerProperties", args: ["add"], apply: true },
                { tag: "supervisorsProperties", args: [], apply: true },
                { tag: "userProperties", args: ["add"], apply: true },
                { tag: "usersGroupProperties", args: ["add"], apply: true },
                { tag: "disasterRecoveryPlanProperties", args: ["add"], apply: true },
                { tag: "dRPSettingsProperties", args: [1], apply: true },
                { tag: "eiSystemProperties", args: ["add"], apply: true },
                { tag: "exportRuleProperties", args: ["add"], apply: true },
                { tag: "importRuleProperties", args: ["add"], apply: true },
                { tag: "groupRuleProperties", args: ["add"], apply: true },
                { tag: "logsGeneralSettingsProperties", args: [0], apply: true },
                { tag: "logsLocalSettingsProperties", args: ["add", 0], apply: true },
                { tag: "logsPurgeProperties", args: [["Common logs", true, "ksm_common_log"]], apply: false }
            ]
        }
        function test_frame(row) { frame(row) }
        function test_frameOfReportsAndRules_data() {
            return [
                { tag: "reportServerProperties", args: [], apply: true },
                { tag: "reportTargetProperties", args: [], apply: true },
                { tag: "msAdGroupAssociationProperties", args: ["add"], apply: true },
                { tag: "clientBandwidthProperties", args: ["add", 1], apply: true },
                { tag: "objectProperties", args: [2, 1, "client"], apply: true },
                { tag: "remoteReplicationProperties", args: ["add"], apply: true },
                { tag: "reportProperties", args: ["add"], apply: true },
                { tag: "repositoryRecordProperties", args: ["record", "VK WorkMail"], apply: false },
                { tag: "routMaintPlanProperties", args: ["add"], apply: true },
                { tag: "ruleBandwidthProperties", args: ["add", 1], apply: true },
                { tag: "ruleExtraScheduleProperties", args: ["add", 1], apply: true },
                { tag: "ruleProperties", args: ["add"], apply: true },
                { tag: "secretMethodProperties", args: ["add"], apply: true },
                { tag: "secretStorageProperties", args: ["add"], apply: true },
                { tag: "userAccessToSecretsProperties", args: [], apply: true },
                { tag: "blockDevicesProperties", args: ["add"], apply: true },
                { tag: "clientDefinedStoragesProperties", args: ["add"], apply: true },
                { tag: "cloudsProperties", args: ["add"], apply: true }
            ]
        }
        function test_frameOfReportsAndRules(row) { frame(row) }
        function test_frameOfStoragesAndPolicies_data() {
            var dev = [0, []]
            return [
                { tag: "localFSProperties", args: ["add"], apply: true },
                { tag: "poolGroupsProperties", args: ["add"], apply: true },
                { tag: "poolGroupsRecordsProperties", args: ["add", 1], apply: true },
                { tag: "poolProperties", args: ["add"], apply: true },
                { tag: "poolsForReplicsProperties", args: ["add", 1, 1, 0], apply: true },
                { tag: "poolsSubstitutionProperties", args: ["add"], apply: true },
                { tag: "slotsProperties", args: [1, [], []], apply: false },
                { tag: "tapeCartridgesProperties", args: ["add"], apply: true },
                { tag: "tapeDrivesProperties", args: [1, [], dev], apply: true, enabled: false },
                { tag: "tapeLibrariesProperties", args: [], apply: true, enabled: false },
                { tag: "policyExtraScheduleProperties", args: ["add", 1], apply: true },
                { tag: "policyProperties", args: ["add"], apply: true },
                { tag: "policyRuleProperties", args: ["add", 1], apply: true },
                { tag: "multiPolicyRuleProperties", args: ["add", 1, "module", [], []], apply: true },
                { tag: "urgentBackup", args: [], apply: true },
                { tag: "repositoryPoolManagement", args: ["copy", "record"], apply: true }
            ]
        }
        function test_frameOfStoragesAndPolicies(row) { frame(row) }

        function applyButtons(item, found) {
            if (!item)
                return found
            if (item.visible && String(item).indexOf("ApplyButton") === 0)
                found.push(item)
            if (item.buttonText === qsTr("Apply") && item.visible)
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                applyButtons(item.children[i], found)
            return found
        }
        // Where the field of each labelled row of the page's groups starts.
        function fieldStarts(page) {
            var starts = []
            var columns = page.formColumns(page, [])
            for (var c = 0; c < columns.length; ++c) {
                var kids = columns[c].children
                for (var k = 0; k < kids.length; ++k) {
                    var row = kids[k]
                    if (!row.visible || typeof row.setLabelWidth !== "function")
                        continue
                    var control = row.shownLabelWidth !== undefined ? row : null
                    for (var i = 0; !control && i < row.children.length; ++i)
                        if (row.children[i].shownLabelWidth !== undefined && row.children[i].visible)
                            control = row.children[i]
                    if (control && control.label !== "")
                        starts.push(Math.round(control.mapToItem(page, control.shownLabelWidth, 0).x - columns[c].mapToItem(page, 0, 0).x))
                }
            }
            return starts
        }
        // A group that is cut shorter than its fields, or a block that runs into the next one.
        function overlap(page) {
            var kids = page.groupsLayout.children
            var last = null
            for (var i = 0; i < kids.length; ++i) {
                var k = kids[i]
                if (!k.visible || k.height <= 0)
                    continue
                if (k.implicitHeight - k.height > 1)
                    return "block " + i + " is " + k.height + " high for " + k.implicitHeight
                if (last && last.y + last.height > k.y + 1)
                    return "block " + i + " starts at " + k.y + " under the one before, ending at " + (last.y + last.height)
                last = k
            }
            return ""
        }
        function fieldsAligned(page) {
            var starts = fieldStarts(page)
            for (var i = 1; i < starts.length; ++i)
                if (Math.abs(starts[i] - starts[0]) > 1)
                    return false
            return true
        }
        // Text areas without a label, where only the placeholder says what they are for.
        function unlabelledAreas(item, found) {
            if (item.customTextArea !== undefined && item.label === "")
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                unlabelledAreas(item.children[i], found)
            return found
        }
        function titleText(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.text === stack.titleText && c.elide !== undefined && c.maximumLineCount === 2)
                    return c
                var t = titleText(c)
                if (t)
                    return t
            }
            return null
        }
        function firstField(item) {
            if (!item || !item.visible || !item.enabled)
                return null
            if (item.selectByMouse !== undefined && item.echoMode !== undefined && !item.readOnly)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var f = firstField(item.children[i])
                if (f)
                    return f
            }
            return null
        }
        // Longer than two lines of the title bar at any width.
        readonly property string longTitle: new Array(40).join("Properties of a long named object ")
        // The name the tour gives the shot of the page on top, whose exceptions the frame check keeps.
        property string shot: ""
        function open(row) {
            var url = pageSources[row.tag]
            verify(url !== undefined, "the registry names " + row.tag)
            shot = "page-" + row.tag
            var args = row.args.map(function (a) { return a === "record" ? tc.record : a })
            stack.push(url, longTitle, args)
            tryCompare(stack, "depth", 2, 15000)
            var page = stack.topPage
            verify(page.pageName !== "Frame test", row.tag + " stayed open")
            waitForRendering(stack)
            // The page takes the keys once it is made.
            tryVerify(function () { return page.activeFocus || stack.depth === 1 }, 5000, row.tag + " has the keys")
            compare(stack.depth, 2, row.tag + " stayed open")
            return page
        }

        // What the tour measures of the frame and the forms on the stack as it stands, and does not excuse.
        function layoutFaults() { return User.frameFaults(stack, shot) }

        // A table page meets the title bar's edges, at any width, with its toolbar above it.
        function test_tablePagesMeetTheTitleBar_data() {
            return [
                { tag: "poolTableView", args: [] },
                { tag: "cloudsTableView", args: [] },
                { tag: "usersGroups", args: [] },
                { tag: "routMaintPlanAllClientsTableView", args: [1] }
            ]
        }
        function test_tablePagesMeetTheTitleBar(row) {
            var page = open(row)
            ;[1200, 620].forEach(function (width) {
                top.width = width
                waitForRendering(stack)
                var bar = stack.titleBar.mapToItem(null, 0, 0)
                var table = User.find(page, function (i) { return i.__listView !== undefined && i.modelApi !== undefined })
                verify(table !== null, row.tag + " has a table")
                var at = table.mapToItem(null, 0, 0)
                compare([Math.round(at.x), Math.round(at.x + table.width)], [Math.round(bar.x), Math.round(bar.x + stack.titleBar.width)],
                        row.tag + " at " + width + ": the table's edges")
                // A notice over the table keeps the table's edges.
                var notice = User.find(page, function (i) { return i.noticeSeverity !== undefined && i.visible })
                if (notice !== null) {
                    var n = notice.mapToItem(null, 0, 0)
                    compare([Math.round(n.x), Math.round(n.x + notice.width)], [Math.round(at.x), Math.round(at.x + table.width)],
                            row.tag + " at " + width + ": the notice's edges")
                }
                compare(layoutFaults(), [], row.tag + " at " + width)
            })
        }

        // The frame reads in both themes: the title bar's text, back arrow and Apply, a table
        // page's toolbar with its disabled buttons, a form's labels, prompts and switches.
        function test_readableInBothThemes_data() {
            return [
                { tag: "poolTableView", args: [] },
                { tag: "poolProperties", args: ["add"] },
                { tag: "exportRuleProperties", args: ["add"] },
                // An edited rule's resource type is fixed: its box shows it as a locked field's.
                { tag: "ruleProperties", args: ["edit", 4, 3] }
            ]
        }
        function test_readableInBothThemes(row) {
            var theme = GuiConfig.theme()
            try {
                ;["default_theme", "dark_theme"].forEach(function (t) {
                    GuiConfig.setTheme(t)
                    open(row)
                    tryVerify(function () { return ShellLogic.pendingViews(stack).length === 0 }, 10000)
                    waitForRendering(stack)
                    compare(User.layoutFaults(stack).filter(function (f) { return /^(contrast|hit): /.test(f) }), [], row.tag + " in " + t)
                    stack.pop()
                })
            } finally {
                GuiConfig.setTheme(theme)
            }
        }

        // A greyed Apply still reads on the title bar in both themes, and says why while the
        // pointer rests on it.
        function test_greyedApplyReadsAndSaysWhy() {
            var theme = GuiConfig.theme()
            try {
                ;["default_theme", "dark_theme"].forEach(function (t) {
                    GuiConfig.setTheme(t)
                    var p = open({ tag: "poolProperties", args: ["add"] })
                    tryVerify(function () { return ShellLogic.pendingViews(stack).length === 0 }, 10000)
                    p.applyEnabled = false
                    var apply = p.applyButtonItem
                    waitForRendering(stack)
                    compare(User.layoutFaults(stack).filter(function (f) { return /^contrast: /.test(f) }), [], t)
                    mouseMove(apply, apply.width / 2, apply.height / 2)
                    tryCompare(apply.tip, "visible", true)
                    verify(apply.refusal !== "" && apply.tip.text.indexOf(apply.refusal) >= 0, apply.tip.text)
                    mouseMove(stack, 1, stack.height - 1)
                    tryCompare(apply.tip, "visible", false)
                    stack.pop()
                })
            } finally {
                GuiConfig.setTheme(theme)
            }
        }

        // The widest group of a page.
        function formSpan(page) {
            var columns = page.formColumns(page, [])
            var widest = 0
            for (var i = 0; i < columns.length; ++i)
                if (columns[i].visible)
                    widest = Math.max(widest, columns[i].width)
            return Math.round(widest)
        }
        // The numbers of a form that stand alone in its field column end, with their "+", at one
        // x, with and without a unit list beside them, wide or narrow and with the rows a user's
        // choice shows among them; a number beside a switch keeps its own width, and every number
        // keeps room for its figures. `aligned`: how many numbers stand alone in a field column.
        function test_numbersEndAtOneColumn_data() {
            return [
                { tag: "poolsForReplicsProperties", args: ["add", 1, 1, 0], aligned: 2,
                  choose: function (page) { User.pick(tc, page.criteria, page.criteria.model[3]) } },
                { tag: "urgentBackup", args: [], aligned: 3 },
                { tag: "remoteReplicationProperties", args: ["add"], aligned: 2 },
                // Its storage capacity reads "Unlimited" in the test catalogue: a word, not one of them.
                { tag: "policyProperties", args: ["add"], aligned: 17 },
                { tag: "routMaintPlanProperties", args: ["add"], aligned: 1,
                  choose: function (page) {
                      ;[page.minuteSwitch, page.hourSwitch, page.dayOfMonthSwitch].forEach(function (s) {
                          if (!s.checked)
                              User.click(tc, s.switchItem.indicator)
                          tryCompare(s, "checked", true)
                      })
                      User.retype(tc, page.minuteSpin, "59")
                      keyClick(Qt.Key_Tab)
                      User.retype(tc, page.durationSpin, "1440")
                      keyClick(Qt.Key_Tab)
                  } }
            ]
        }
        // What is wrong with the numbers of the page as it stands, "" when nothing; `aligned` how
        // many of them stand alone in a field column.
        function numberFaults(page, aligned) {
            // Every shown number with its card, where it starts and ends.
            // A read-only number shows a word ("Unlimited"), not a figure to line up.
            var numbers = User.findAll(page, function (i) { return i.plusEnabled !== undefined && i.minusEnabled !== undefined && i.visible && i.width > 0 && !i.readOnly })
                .map(function (n) {
                    var card = n
                    while (card.parent && String(card).indexOf("CustomGroup") !== 0)
                        card = card.parent
                    var at = n.mapToItem(null, 0, 0)
                    return { item: n, card: card, start: Math.round(at.x), end: Math.round(at.x + n.width) }
                })
            var alone = 0, faults = []
            numbers.forEach(function (n) {
                var mates = numbers.filter(function (o) { return o.card === n.card })
                var column = Math.min.apply(null, mates.map(function (o) { return o.start }))
                var first = mates.filter(function (o) { return o.start === column })[0]
                if (n.start === column) {
                    alone += 1
                    if (n.end !== first.end)
                        faults.push("the \"+\" of " + n.item.field.text + " ends at " + n.end + ", its card's first number's at " + first.end)
                }
                var field = n.item.field
                if (field.width - field.leftPadding - field.rightPadding < field.contentWidth)
                    faults.push(field.text + " does not fit its field")
            })
            if (alone !== aligned)
                faults.push(alone + " numbers alone in a field column")
            return faults.concat(layoutFaults()).join("; ")
        }
        function test_numbersEndAtOneColumn(row) {
            var page = open(row)
            if (row.choose)
                row.choose(page)
            tryVerify(function () { return numberFaults(page, row.aligned) === "" }, 5000, row.tag + ": " + numberFaults(page, row.aligned))
            // Narrow, as at 800 px with the menu open.
            top.width = 620
            top.height = 600
            tryVerify(function () { return numberFaults(page, row.aligned) === "" }, 5000, row.tag + " when narrow: " + numberFaults(page, row.aligned))
        }

        // With the menu open on a 1200 px window, the rule editors use the width as the other
        // editors do, in both themes (the dark one has wider columns).
        function test_ruleEditorsUseTheWidth_data() {
            return [
                { tag: "ruleProperties", args: ["add"] },
                { tag: "groupRuleProperties", args: ["add"] },
                { tag: "policyRuleProperties", args: ["add", 1] },
                { tag: "multiPolicyRuleProperties", args: ["add", 1, "module", [], []] },
                { tag: "remoteReplicationProperties", args: ["add"] }
            ]
        }
        function test_ruleEditorsUseTheWidth(row) {
            var theme = GuiConfig.theme()
            // Tall enough for every editor to fit: no scroll bar takes its share of the width.
            top.width = 900
            top.height = 5000
            try {
                var themes = ["default_theme", "dark_theme"]
                for (var t = 0; t < themes.length; ++t) {
                    GuiConfig.setTheme(themes[t])
                    // The editors offer clients seen lately: a loaded machine may be past that by now.
                    compare(SimServer.run("UPDATE clients SET last_online = now()"), "")
                    var reference = formSpan(open({ tag: "cloudsProperties", args: ["add"] }))
                    stack.pop()
                    var page = open(row)
                    tryVerify(function () { return Math.abs(formSpan(page) - reference) <= 1 }, 3000,
                              row.tag + " in " + themes[t] + ": " + formSpan(page) + " wide, the clouds editor " + reference)
                    stack.pop()
                }
            } finally {
                GuiConfig.setTheme(theme)
            }
        }

        TextMetrics { id: titleWords }
        // The pickers that add targets to a maintenance plan apply from the title bar too, clear
        // of a long title.
        function test_pickerApply_data() {
            return [
                { tag: "routMaintPlanAllClientsTableView" },
                { tag: "routMaintPlanAllClientGroupsTableView" },
                { tag: "routMaintPlanAllResourceTypesTableView" }
            ]
        }
        function test_pickerApply(row) {
            stack.push(pageSources[row.tag], longTitle, [1])
            tryCompare(stack, "depth", 2, 15000)
            var page = stack.topPage
            waitForRendering(stack)
            var buttons = applyButtons(page, [])
            compare(buttons.length, 1, row.tag + ": Apply buttons")
            var apply = buttons[0]
            compare(String(apply).indexOf("ApplyButton"), 0, row.tag + ": the frame's Apply")
            var at = apply.mapToItem(stack, 0, 0)
            verify(at.y >= 0 && at.y + apply.height <= page.mapToItem(stack, 0, 0).y, row.tag + ": Apply sits in the title bar")
            var title = titleText(stack)
            verify(title !== null)
            verify(title.mapToItem(stack, 0, 0).x + title.width <= at.x, row.tag + ": the title ends before Apply")
            verify(title.truncated, row.tag + ": the long title is elided")
            // One a little too long to stand centred stands on one line between the back button
            // and Apply, rather than wrap and leave a word alone on a second line.
            titleWords.font = title.font
            for (titleWords.text = "Monthly"; titleWords.advanceWidth <= title.centred;)
                titleWords.text += " check"
            verify(titleWords.advanceWidth < title.width, row.tag + ": the bar holds the title beside its buttons")
            stack.setTitle(titleWords.text)
            waitForRendering(stack)
            verify(title.shifted, row.tag + ": the title is wider than the bar's centre")
            compare(title.lineCount, 1, row.tag + ": the title on one line")
            verify(title.mapToItem(stack, 0, 0).x + title.width <= at.x, row.tag + ": the title ends before Apply")
        }

        // A title keeps an item's height clear of the back button and Apply: centred in the bar
        // while that allows, else in the middle of the room between them, where only a title
        // longer than that room wraps and elides, whole in a tooltip.
        function test_titleClearOfItsButtons_data() {
            return [ { tag: "short" }, { tag: "too wide to stand centred" }, { tag: "longer than the room" } ]
        }
        function test_titleClearOfItsButtons(d) {
            stack.push(pageSources["routMaintPlanAllClientsTableView"], "Monthly check", [1])
            tryCompare(stack, "depth", 2)
            var page = stack.topPage
            try {
                waitForRendering(stack)
                var title = titleText(stack)
                var apply = applyButtons(page, [])[0]
                var back = User.find(stack.titleBar, function (i) { return String(i).indexOf("BackButton") === 0 })
                verify(title !== null && apply !== undefined && back !== null)
                if (d.tag === "too wide to stand centred") {
                    titleWords.font = title.font
                    for (titleWords.text = "Monthly"; titleWords.advanceWidth <= title.centred;)
                        titleWords.text += " check"
                    stack.setTitle(titleWords.text)
                } else if (d.tag === "longer than the room") {
                    stack.setTitle(longTitle)
                }
                waitForRendering(stack)
                var backEnd = back.mapToItem(stack, back.width, 0).x
                var applyAt = apply.mapToItem(stack, 0, 0).x
                var middle = title.mapToItem(stack, title.width / 2, 0).x
                var drawn = Math.min(title.contentWidth, title.width)
                var gap = GuiConfig.style.itemHeight
                verify(middle - drawn / 2 - backEnd >= gap - 0.5 && applyAt - middle - drawn / 2 >= gap - 0.5,
                       "the title runs from " + (middle - drawn / 2) + " to " + (middle + drawn / 2) + ", Back ends at "
                       + backEnd + ", Apply starts at " + applyAt)
                var barMiddle = stack.titleBar.mapToItem(stack, stack.titleBar.width / 2, 0).x
                fuzzyCompare(middle, d.tag === "short" ? barMiddle : (backEnd + applyAt) / 2, 0.5)
                compare(title.truncated, d.tag === "longer than the room")
                compare(User.frameFaults(stack).filter(function (f) { return f.indexOf("the title stands") !== -1 }), [])
                if (!title.truncated)
                    return
                var tip = null
                for (var i = 0; i < title.data.length; ++i)
                    if (title.data[i].objectName === "wholeTitle")
                        tip = title.data[i]
                verify(tip !== null)
                mouseMove(title, title.width / 2, title.height / 2)
                tryCompare(tip, "visible", true)
                compare(tip.text, longTitle)
            } finally {
                mouseMove(top, 1, top.height - 1)
                stack.pop()
            }
        }

        function frame(row) {
            var page = open(row)
            compare(page.applyButtonItem !== undefined, true, row.tag + " is a property page of the frame")
            var buttons = applyButtons(page, [])
            compare(buttons.length, row.apply ? 1 : 0, row.tag + ": Apply buttons")
            compare(unlabelledAreas(page, []).length, 0, row.tag + ": text areas without a label")
            tryVerify(function () { return fieldsAligned(page) }, 5000, row.tag + ": fields start at one column " + fieldStarts(page))
            tryVerify(function () { return layoutFaults().length === 0 }, 5000, row.tag + ": " + layoutFaults())
            // Narrow, as at 800 px with the menu open: labels give way, fields still line up.
            top.width = 620
            top.height = 600
            tryVerify(function () { return fieldsAligned(page) }, 5000, row.tag + ": fields start at one column when narrow " + fieldStarts(page))
            tryVerify(function () { return layoutFaults().length === 0 }, 5000, row.tag + " when narrow: " + layoutFaults())
            tryVerify(function () { return overlap(page) === "" }, 5000, row.tag + ": " + overlap(page))
            top.height = 800
            top.width = 1200
            if (row.apply) {
                var apply = buttons[0]
                var at = apply.mapToItem(stack, 0, 0)
                var pageAt = page.mapToItem(stack, 0, 0)
                verify(at.y >= 0 && at.y + apply.height <= pageAt.y, row.tag + ": Apply sits in the title bar")
                var title = titleText(stack)
                verify(title !== null)
                var titleAt = title.mapToItem(stack, 0, 0)
                verify(titleAt.x + title.width <= at.x, row.tag + ": the title ends before Apply")
                verify(title.truncated, row.tag + ": the long title is elided")

                var spy = Qt.createQmlObject("import QtTest 1.15; SignalSpy { signalName: 'clicked' }", tc)
                spy.target = apply
                var field = firstField(page)
                if (field)
                    field.forceActiveFocus()
                keyClick(Qt.Key_Return)
                compare(spy.count, row.enabled === false ? 0 : 1, row.tag + ": Enter applies")
                spy.destroy()
                if (stack.depth === 1)
                    return
                // A refused or failed apply leaves the page as it was: Escape leaves it.
                page = stack.topPage
                if (!page.activeFocus)
                    page.forceActiveFocus()
            }
            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 1, 5000, row.tag + ": Escape goes back")
        }
    }
}
