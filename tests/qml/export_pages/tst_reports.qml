import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/ExportImport"
import "qrc:/qml/Secrets"
import "qrc:/qml/ReportsPage"
import "../UserActions.js" as User

// The report pages against a catalogue and a substitute server of this run's own: a report made
// by hand, its clients, its period and its schedule.
ExportHarness {
    id: harness

    ExportCase {
        id: tc
        name: "Reports"

        // Turns the mouse wheel over the page until `item` is inside the window, as a user scrolls.
        function scrolledTo(page, item) {
            for (var i = 0; i < 40; ++i) {
                waitForRendering(item)
                var at = item.mapToItem(harness, 0, 0)
                if (at.y >= 0 && at.y + item.height <= harness.height)
                    return
                mouseWheel(page, 20, harness.height / 2, 0, at.y < 0 ? 120 : -120)
            }
            fail("cannot scroll to " + item)
        }
        // A report made with the mouse and keys: name typed, owner picked, a client chosen on the
        // picker the Add button opens, then removed and added again; Apply stores what was chosen.
        function test_reportMadeByHand() {
            server()
            var owner = harness.tag + "_hand"
            exec("INSERT INTO users (username, group_id) VALUES ('" + owner + "', 1)")
            var client = Number(value("INSERT INTO clients (hostname, hwid, group_id) VALUES ('" + harness.tag + "-hand', '"
                                      + harness.tag + "-hwhand', 1) RETURNING client_id"))
            var r = open(reportComp, ["add"]).page
            waitForRendering(r)
            User.typeInto(tc, r.nameField.textField, harness.tag + " by hand")
            User.pick(tc, r.ownerBox, owner)
            var seted = createTemporaryObject(spyComp, harness, { target: r, signalName: "seted" })
            // Add, a click on the client's row in the picker it opens, the picker's Add.
            var choose = function () {
                showOnly(r)
                var add = User.find(r, function (o) { return o.state === "AddButton" && o.visible })
                scrolledTo(r, add)
                verify(add.enabled)
                mouseClick(add)
                // The picker, as the stack shows it with the editor's arguments.
                var picker = createTemporaryObject(reportObjectsComp, harness)
                showOnly(picker)
                var pickerClosed = createTemporaryObject(spyComp, harness, { target: picker, signalName: "closed" })
                picker.set(seted.signalArguments[seted.count - 1][2])
                // The rows may be laid out again while the picker loads on a busy machine: the click
                // goes to the client's cell as it is shown once the rows stand.
                tryVerify(function () {
                    var cell = User.rowCell(picker.table, 0, client, 1)
                    if (picker.table.selectionCount === 0 && cell !== null && cell.visible && cell.width > 0)
                        mouseClick(cell)
                    return picker.table.selectionCount === 1
                }, 10000, "the client's row chosen")
                var pick = User.find(picker, function (o) { return o.state === "AddButton" && o.visible })
                verify(pick.enabled)
                mouseClick(pick)
                compare(pickerClosed.count, 1)
                showOnly(r)
                tryCompare(r.objectsTable, "rowCount", 1)
            }
            choose()
            compare(r.objects.map(function (o) { return Number(o.id) }), [client])

            // Chosen, deleted and confirmed: the list is empty again, and Apply refuses it.
            var row = null
            tryVerify(function () {
                row = User.find(r.objectsTable, function (o) {
                    return o.textAlias !== undefined && o.textAlias.text === harness.tag + "-hand" && o.visible && o.height > 0
                })
                return row !== null
            }, 5000)
            scrolledTo(r, row)
            mouseClick(row)
            tryCompare(r.objectsTable, "selectedCount", 1)
            var remove = User.find(r, function (o) { return o.state === "DeleteButton" && o.visible })
            verify(remove.enabled)
            mouseClick(remove)
            r.objectsDialog.acceptAction()
            tryCompare(r.objectsTable, "rowCount", 0)
            mouseClick(r.applyButtonItem)
            compare(count("SELECT id FROM reports WHERE name = '" + harness.tag + " by hand'"), 0)

            choose()
            mouseClick(r.applyButtonItem)
            var report = value("SELECT id FROM reports WHERE name = '" + harness.tag + " by hand'")
            compare(Catalogue.rows("SELECT (SELECT username FROM users WHERE id = owner) FROM reports WHERE id = " + report)[0],
                    [owner])
            compare(Catalogue.rows("SELECT client FROM report_objects WHERE report = " + report).map(function (x) { return x[0] }),
                    [client])
        }

        function test_reportClients() {
            server()
            var clients = [harness.clientId]
            for (var i = 1; i < 3; ++i)
                clients.push(Number(value("INSERT INTO clients (hostname, hwid, group_id) VALUES ('" + harness.tag + "-" + i
                                          + "', '" + harness.tag + "-hw" + i + "', 1) RETURNING client_id")))
            // The editor closes without a user to own the report.
            var owner = harness.tag + "_owner"
            exec("INSERT INTO users (username, group_id) VALUES ('" + owner + "', 1)")
            var r = open(reportComp, ["add"])
            r.page.nameField.setText(harness.tag + " report")
            r.page.ownerBox.setCurrentText(owner)
            r.page.cron.setMinutes(30)
            r.page.cron.setHours(6)
            r.page.cron.setDayOfWeek(1)
            verify(!r.page.save())
            verify(harness.warnings[harness.warnings.length - 1].indexOf("Report objects table can't be empty.") === 0)
            r.page.addObjects([clients.slice(0, 2), [harness.tag, harness.tag + "-1"], [harness.tag + "-hw", harness.tag + "-hw1"],
                               ["", ""], ["", ""]])
            compare(r.page.objectsTable.model.count, 2)
            shot(r.page, "report-add")
            verify(r.page.save())
            var report = value("SELECT id FROM reports WHERE name = '" + harness.tag + " report'")
            compare(Catalogue.rows("SELECT min, hour, dom, mon, dow, status FROM reports WHERE id = " + report)[0],
                    [30, 6, 999, 999, 1, 1])
            compare(Catalogue.rows("SELECT client FROM report_objects WHERE report = " + report + " ORDER BY client")
                    .map(function (x) { return x[0] }), clients.slice(0, 2))

            // Edited to one client fewer and one more.
            var e = open(reportComp, ["edit", report])
            compare(e.page.objects.map(function (o) { return Number(o.id) }).sort(), clients.slice(0, 2).sort())
            compare(e.page.cron.minutes(), "30")
            var drop = e.page.objects.map(function (o) { return Number(o.id) }).indexOf(clients[0])
            e.page.removeObjects([drop])
            e.page.addObjects([[clients[2], clients[1]], [harness.tag + "-2", harness.tag + "-1"],
                               [harness.tag + "-hw2", harness.tag + "-hw1"], ["", ""], ["", ""]])
            compare(e.page.objects.length, 2)
            verify(e.page.save())
            compare(Catalogue.rows("SELECT client FROM report_objects WHERE report = " + report + " ORDER BY client")
                    .map(function (x) { return x[0] }), clients.slice(1, 3))

            var page = list(reportListComp, [["id", [report]]], 1)
            page.table.selection.select(0, 0)
            page.table.currentRow = 0
            page.setStatus(true)
            compare(Number(value("SELECT status FROM reports WHERE id = " + report)), 2)
            tryCompare(page.table, "rowCount", 1, 10000)
            // The weekday in words lines up as text; the minute, a figure, on the right.
            var weekday = null, minute = null
            tryVerify(function () {
                weekday = cellShowing(page.table, "Monday")
                minute = cellShowing(page.table, "30")
                return weekday !== null && minute !== null
            }, 10000)
            compare([weekday.rightAligned, minute.rightAligned], [false, true])
            shot(page, "reports")
            page.remove()
            page.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM reports WHERE id = " + report), 0)
        }
        // Each date of a report's validity period is picked on the calendar its field's icon opens:
        // the user types the day and the time there and presses OK; the other date stays.
        function test_reportPeriodDatesPickedOnTheCalendar_data() {
            return [
                { tag: "end", label: "End period: ", other: "Start period: ", day: "01.02.30", shown: "01.02.2030 06:30" },
                { tag: "start", label: "Start period: ", other: "End period: ", day: "03.04.29", shown: "03.04.2029 06:30" },
            ]
        }
        function test_reportPeriodDatesPickedOnTheCalendar(d) {
            server()
            var r = open(reportComp, ["add"]).page
            waitForRendering(r)
            var dateField = function (label) {
                return User.find(r, function (o) { return o.label === label && o.textField !== undefined })
            }
            var field = dateField(d.label)
            var other = dateField(d.other)
            verify(field !== null && other !== null)
            var otherText = other.text
            User.click(tc, User.find(field, function (o) {
                return o.source !== undefined && String(o.source).indexOf("Calendar") !== -1
            }))
            var calendar = field.calendar
            tryVerify(function () { return calendar.opened })
            User.typeInto(tc, calendar.dateField.textField, d.day)
            User.typeInto(tc, calendar.timeField.textField, "06:30")
            mouseClick(User.find(calendar.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !calendar.visible })
            compare(field.text, d.shown)
            compare(other.text, otherText)
        }

        // The report's schedule stands as far below its description as a group of another page
        // stands below the group before it.
        function test_reportScheduleKeepsTheGroupGap() {
            server()
            var r = open(reportComp, ["add"]).page
            var pg = Qt.createComponent("qrc:/qml/Storages/PoolGroupsProperties.qml")
            compare(pg.status, Component.Ready, pg.errorString())
            var other = createTemporaryObject(pg, harness, { width: harness.width, height: harness.height })
            other.set(["add"])
            showOnly(other)
            var gapBelow = function (page, above, heading) {
                return Math.round(heading.mapToItem(page, 0, 0).y - above.mapToItem(page, 0, above.height).y)
            }
            var tasks = User.find(other, function (o) { return o.text === "Tasks" && o.horizontalAlignment === Text.AlignHCenter })
            verify(tasks !== null)
            waitForRendering(other)
            var groupGap = gapBelow(other, labelled(other, "Description"), tasks)
            verify(groupGap > 2 * GuiConfig.style.itemSpacing, "a group gap of " + groupGap)
            showOnly(r)
            waitForRendering(r)
            var schedule = r.cron.children[0]
            compare(schedule.text, "Schedule")
            tryVerify(function () { return gapBelow(r, labelled(r, "Description"), schedule) === groupGap }, 5000,
                      gapBelow(r, labelled(r, "Description"), schedule) + " against " + groupGap)
        }
    }
}
