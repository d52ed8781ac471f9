import QtQuick 2.15
import QtTest 1.15
import KSDb 1.0
import "qrc:/qml/RoutMaintPlan/RmpLogic.js" as RL
import "../UserActions.js" as User

// The routine maintenance plans: the duration rule, the plan editor and list, its schedule
// in words, and the pickers of groups, resource types and clients.
TaskWindow {
    id: harness

    TaskCase {
        id: tc
        name: "MaintenancePlans"

        function test_maintenanceDuration_data() {
            return [
                { tag: "hours", text: "03:00:00", d: { unit: 1, number: 3 }, back: "3 hours" },
                { tag: "minutes", text: "01:30:00", d: { unit: 0, number: 90 }, back: "90 mins" },
                { tag: "days", text: "2 days", d: { unit: 2, number: 2 }, back: "2 days" },
                { tag: "seconds are refused", text: "00:00:30", d: null },
                { tag: "days with a time are refused", text: "1 day 02:00:00", d: null },
            ]
        }
        function test_maintenanceDuration(d) {
            var f = RL.fieldsOf(["p", 999, 5, 999, 3, 999, d.text, true, null, null, 2, null])
            compare(f.duration, d.d)
            compare([f.min.on, f.hour.on, f.hour.value, f.mon.on, f.mon.index, f.dow.on, f.enabled, f.description],
                    [false, true, 5, true, 2, false, true, ""])
            if (d.d === null) {
                compare(RL.refusal("p", null, null, false, d.text)[1], d.text)
                return
            }
            f.durationNumber = d.d.number
            f.durationUnit = d.d.unit
            compare(RL.valuesOf(f)[6], d.back)
            compare(RL.valuesOf(f).slice(1, 6), [999, 5, 999, 3, 999])
        }

        function test_j_maintenancePlans() {
            server()
            var page = createTemporaryObject(rmpComp, harness)
            var closed = spy(page, "closed")
            page.set(["add"])
            page.nameField.text = "tp window"
            page.hourSwitch.checked = true
            page.hourSpin.forceValue(4)
            page.enableSwitch.checked = true
            shot(page, "rmp-add")
            page.applyClicked()
            compare(closed.count, 1)
            var id = Number(scalar("SELECT id FROM routine_maintenance_plan WHERE name = 'tp window'"))
            var v = KSDb.exec(KSDb.GetRoutMaintPlan, [id])
            compare([v[1], v[2], v[6], v[10]], [999, 4, "03:00:00", 2])

            // An interval opened and saved unchanged.
            sql("UPDATE routine_maintenance_plan SET duration = '01:30:00' WHERE id = " + id + " RETURNING 1 AS v").get("v")
            page = createTemporaryObject(rmpComp, harness)
            closed = spy(page, "closed")
            page.set(["edit", id])
            compare(page.durationSpin.value, 90)
            page.applyClicked()
            compare(closed.count, 1)
            compare(String(scalar("SELECT duration::text FROM routine_maintenance_plan WHERE id = " + id)), "01:30:00")

            // One the editor cannot show is refused with its text.
            sql("UPDATE routine_maintenance_plan SET duration = '00:00:30' WHERE id = " + id + " RETURNING 1 AS v").get("v")
            var warnings = spy(Notifier, "hasWarning")
            page = createTemporaryObject(rmpComp, harness)
            closed = spy(page, "closed")
            page.set(["edit", id])
            page.applyClicked()
            compare(closed.count, 0)
            verify(warnings.signalArguments[0][0].indexOf("00:00:30") !== -1, warnings.signalArguments[0][0])

            var list = show(createTemporaryObject(rmpListComp, harness))
            list.set([])
            tryVerify(function () { return list.table.rowCount >= 1 }, 10000)
            shot(list, "rmp-list")
            // A schedule field in words lines up as text; the hour it keeps as a figure, on the right.
            var words = null, hour = null
            tryVerify(function () {
                words = cellShowing(list.table, "Every minute")
                hour = cellShowing(list.table, "4")
                return words !== null && hour !== null
            }, 10000)
            compare([words.rightAligned, hour.rightAligned], [false, true])
            // Its status and schedule in words, in both languages; the status filter offers the words
            // of the language the list was opened in.
            var cells = [[2, "run", "Running", "Работает"], [2, "wait", "Waiting", "Ожидает"],
                         [3, 999, "Every minute", "Каждую минуту"], [4, 4, "4", "4"], [6, 3, "March", "Март"]]
            try {
                ["en", "ru"].forEach(function (language) {
                    verify(Translations.use(language))
                    cells.forEach(function (c) {
                        compare(list.cell(c[0], c[1]), c[language === "en" ? 2 : 3], language + " " + c[1])
                    })
                })
                var ruList = createTemporaryObject(rmpListComp, harness)
                compare(ruList.table.statusMap[2].map(function (c) { return c.status + "=" + c.statusAlias }).join("|"),
                        "run=Работает|wait=Ожидает")
            } finally {
                Translations.use("")
            }
        }

        // An edited plan keeps nothing it was added with: a month and a weekday greyed by their
        // switches, or a period by "Perpetually", bring no notice of fixed fields.
        function test_maintenancePlanEditFixesNothing_data() {
            return [ { tag: "month and weekday off", perpetually: false }, { tag: "perpetual", perpetually: true } ]
        }
        function test_maintenancePlanEditFixesNothing(d) {
            server()
            var plan = Number(sql("INSERT INTO routine_maintenance_plan (name, min, hour, dom, mon, dow, duration, perpetually) "
                                  + "VALUES ('tp fixed " + d.tag + "', 30, 1, 1, 999, 999, '01:30:00', " + d.perpetually
                                  + ") RETURNING id").get("id"))
            var page = show(createTemporaryObject(rmpComp, harness))
            page.set(["edit", plan])
            compare(page.startRow.enabled, !d.perpetually)
            compare(page.fixedFields(), [])
            page.checkFixed()
            compare(page.fixedShown, false)
            waitForRendering(page)
            compare(User.layoutFaults(page).filter(function (f) { return f.indexOf("greyed:") === 0 }), [])
        }

        // The plan editor: every group's fields start in one column; the schedule the user switches
        // on and types reads in words beside its cron text, in both languages, and Apply stores
        // the numbers with 999 for a field left off.
        function test_maintenancePlanScheduleInWords() {
            server()
            // The Apply button sits above the page, in the stack's title bar.
            var bar = 2 * GuiConfig.style.itemHeightWithSpacings
            var page = createTemporaryObject(rmpComp, harness, { y: bar, height: harness.height - bar })
            var closed = spy(page, "closed")
            page.set(["add"])
            waitForRendering(page)
            var x = function (item) { return Math.round(item.mapToItem(page, 0, 0).x) }
            var column = function () { return x(page.nameField.textField) }
            var starts = [page.durationSpin.input.field, page.minuteSwitch.switchItem.indicator,
                          page.enableSwitch.switchItem.indicator, page.perpetuallySwitch.switchItem.indicator,
                          page.startRow.textField, page.endRow.textField]
            tryVerify(function () { return starts.every(function (s) { return x(s) === column() }) }, 5000,
                      "fields start at " + column() + ": " + starts.map(x))
            compare(page.template.words, "every day every minute")
            // The period's start is picked on a calendar, opened by its icon in the field as
            // elsewhere: the user types the day and the time there and presses OK.
            var calendarIcon = User.find(page.startRow, function (o) {
                return o.source !== undefined && String(o.source).indexOf("Calendar") !== -1
            })
            verify(calendarIcon !== null && calendarIcon.visible, "a calendar icon in the start field")
            mouseClick(calendarIcon)
            var calendar = page.startCalendar
            tryVerify(function () { return calendar.opened })
            User.typeInto(tc, calendar.dateField.textField, "01.02.27")
            User.typeInto(tc, calendar.timeField.textField, "06:30")
            mouseClick(User.find(calendar.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !calendar.visible })
            compare(page.startRow.text, "01.02.2027 06:30")

            mouseClick(page.minuteSwitch.switchItem.indicator)
            User.retype(tc, page.minuteSpin, "30")
            keyClick(Qt.Key_Tab)
            mouseClick(page.hourSwitch.switchItem.indicator)
            User.retype(tc, page.hourSpin, "1")
            keyClick(Qt.Key_Tab)
            mouseClick(page.dayOfMonthSwitch.switchItem.indicator)
            compare(page.template.cronTemplateString, "30 1 1 * *")
            compare(page.template.words, "every month on day 1 at 01:30")
            mouseClick(page.nameField.textField)
            User.typeText(tc, "tp words")
            var row = "SELECT id FROM routine_maintenance_plan WHERE name = 'tp words'"
            compare(count(row), 0)
            mouseClick(page.applyButton)
            tryCompare(closed, "count", 1)
            compare(count(row + " AND min = 30 AND hour = 1 AND dom = 1 AND mon = 999 AND dow = 999"
                          + " AND start_period = '2027-02-01 06:30:00'"), 1)

            try {
                verify(Translations.use("ru"))
                var ru = createTemporaryObject(rmpComp, harness)
                ru.set(["edit", Number(scalar(row))])
                compare(ru.template.words, "каждый месяц 1-го числа в 01:30")
            } finally {
                Translations.use("")
            }
        }

        // The window's length reads in the interface's language and is stored by its unit, which
        // the user picks from the list beside the number, which ends where the form's fields end;
        // Apply stores it so.
        function test_maintenanceDurationUnitsTranslated() {
            server()
            try {
                verify(Translations.use("ru"))
                var page = createTemporaryObject(rmpComp, harness)
                page.set(["add"])
                waitForRendering(page)
                var units = page.durationUnitBox
                compare(units.shownTexts, ["мин", "ч", "дн."])
                compare(units.displayText, "ч")
                compare(page.formFields().durationUnit, 1)
                var right = function (item) { return Math.round(item.mapToItem(page, item.width, 0).x) }
                compare(right(units), right(page.nameField.textField), "the unit list ends where the fields end")
                User.pick(tc, units, "дн.")
                compare(page.formFields().durationUnit, 2)
                verify(page.durationKnown)
                // Apply stores the length in the unit picked.
                User.typeInto(tc, page.nameField.textField, "tp days")
                User.typeInto(tc, page.durationSpin.input.field, "2")
                User.click(tc, page.applyButton)
                tryVerify(function () {
                    return String(scalar("SELECT duration::text FROM routine_maintenance_plan WHERE name = 'tp days'")) === "2 days"
                }, 10000, String(scalar("SELECT duration::text FROM routine_maintenance_plan WHERE name = 'tp days'")))
            } finally {
                Translations.use("")
            }
        }

        // The pickers of a plan's client groups, modules and clients show what a person picks by: the
        // name, never the catalogue's key or a module in capitals; keys a person does not read are
        // hidden by default. A column titled as an id shows the id, not the name. Apply still adds
        // the picked row's key.
        function test_maintenancePlanPickersShowNames_data() {
            return [
                { tag: "client groups", comp: rmpGroupsPickerComp, title: "Name", value: "Default" },
                { tag: "resource types", comp: rmpTypesPickerComp, title: "Resource type", value: "OpenStack",
                  stored: "OPENSTACK", hidden: "Resource alias", table: "routine_maintenance_resource_types",
                  column: "resource_type", key: 3 },
                // The test's client is in group 1, with the default local-schedule pool 1.
                { tag: "clients", comp: rmpClientsPickerComp, title: "Group ID", value: "1", stored: "Default" },
                { tag: "client pools", comp: rmpClientsPickerComp, title: "Pool",
                  valueSql: "SELECT pool_name FROM pool_list WHERE id = 1" }
            ]
        }
        function test_maintenancePlanPickersShowNames(d) {
            server()
            var value = d.valueSql !== undefined ? String(scalar(d.valueSql)) : d.value
            var plan = Number(sql("INSERT INTO routine_maintenance_plan (name, min, hour, dom, mon, dow, duration) "
                                  + "VALUES ('tp picker " + d.tag + "', 0, 1, 999, 999, 999, '01:00:00') RETURNING id").get("id"))
            verify(Translations.use("en"))
            try {
                var page = show(createTemporaryObject(d.comp, harness))
                page.set([plan])
                tryVerify(function () { return page.table.modelIsLoaded && page.table.rowCount > 0 }, 10000)
                // Shown until the user hides it: the window's default columns keep it.
                var defaults = createTemporaryObject(Qt.createComponent("qrc:/qml/ViewParamsData.qml"), harness).params[page.table.name]
                verify(defaults !== undefined, page.table.name)
                var at = page.table.columns.indexOf(d.title)
                verify(at !== -1 && (defaults.length === 0 || defaults[at] === true), JSON.stringify(defaults))
                if (d.hidden !== undefined)
                    compare(defaults[page.table.columns.indexOf(d.hidden)], false, d.hidden)
                verify(page.table.getColumn(at).visible)
                var cell = null
                tryVerify(function () {
                    cell = User.findShown(page.table, function (i) {
                        return i.textAlias !== undefined && i.role === at && i.textAlias.text === value
                    })
                    return cell !== null
                }, 10000, value)
                if (d.stored !== undefined)
                    compare(cellShowing(page.table, d.stored), null)
                shot(page, "rmp-picker-" + d.tag.replace(" ", "-"))
                if (d.table === undefined)
                    return
                mouseClick(cell)
                tryCompare(page.table, "selectionCount", 1)
                mouseClick(page.applyButton)
                compare(count("SELECT id FROM " + d.table + " WHERE plan = " + plan + " AND " + d.column + " = " + d.key), 1)
            } finally {
                Translations.use("")
            }
        }

        // Apply stays greyed until rows are chosen: while none is, a line over the list says what
        // to choose; a click on a row takes it away and lets Apply add the row.
        function test_maintenancePlanPickersSayWhatToChoose_data() {
            return [
                { tag: "client groups", comp: rmpGroupsPickerComp, words: "client groups" },
                { tag: "resource types", comp: rmpTypesPickerComp, words: "resource types" },
                { tag: "clients", comp: rmpClientsPickerComp, words: "clients" },
            ]
        }
        function test_maintenancePlanPickersSayWhatToChoose(d) {
            server()
            var plan = Number(sql("INSERT INTO routine_maintenance_plan (name, min, hour, dom, mon, dow, duration) "
                                  + "VALUES ('tp hint " + d.tag + "', 0, 1, 999, 999, 999, '01:00:00') RETURNING id").get("id"))
            var page = show(createTemporaryObject(d.comp, harness))
            page.set([plan])
            tryVerify(function () { return page.table.modelIsLoaded && page.table.rowCount > 0 }, 10000)
            waitForRendering(page)
            verify(!page.applyButton.enabled)
            verify(page.hintNotice.visible && page.hintNotice.height > 0)
            verify(page.hintNotice.text.indexOf("Select the " + d.words) === 0, page.hintNotice.text)
            verify(page.hintNotice.mapToItem(page.table, 0, page.hintNotice.height).y <= 0, "the line stands above the list")
            compare(User.layoutFaults(page).filter(function (f) { return /^(pick|notice):/.test(f) }), [])
            var cell = null
            tryVerify(function () {
                cell = User.findAll(page.table, function (o) { return o.textAlias !== undefined && o.visible && o.width > 0 })[0] || null
                return cell !== null
            })
            mouseClick(cell)
            tryCompare(page.table, "selectionCount", 1)
            verify(page.applyButton.enabled)
            verify(!page.hintNotice.visible)
        }

        // The clients picker reads a client's online test as the clients page does: an "Online" or
        // "Offline" pill in either language (a client never seen online is offline), while the rows
        // keep the catalogue's true and false for sorting and filters; the pick filter names them alike.
        function test_maintenancePlanClientsOnlinePills_data() {
            return [
                { tag: "En", lang: "en", online: "Online", offline: "Offline" },
                { tag: "Ru", lang: "ru", online: "В сети", offline: "Не в сети" }
            ]
        }
        function test_maintenancePlanClientsOnlinePills(d) {
            server()
            var hosts = { online: String(scalar("SELECT hostname FROM clients WHERE client_id = " + harness.clientId)),
                          offline: "tp-offline-" + d.tag + SimServer.pid, never: "tp-never-" + d.tag + SimServer.pid }
            sql("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('" + hosts.offline + "', '"
                + hosts.offline + "', 1, now() - interval '1 day'), ('" + hosts.never + "', '" + hosts.never
                + "', 1, NULL) RETURNING 1 AS v").get("v")
            var plan = Number(sql("INSERT INTO routine_maintenance_plan (name, min, hour, dom, mon, dow, duration) "
                                  + "VALUES ('tp pills " + d.tag + "', 0, 1, 999, 999, 999, '01:00:00') RETURNING id").get("id"))
            verify(Translations.use(d.lang))
            try {
                var page = show(createTemporaryObject(rmpClientsPickerComp, harness))
                page.set([plan])
                tryVerify(function () { return page.table.modelIsLoaded && page.table.rowCount > 2 }, 10000)
                var cases = [[hosts.online, d.online, true], [hosts.offline, d.offline, false], [hosts.never, d.offline, false]]
                cases.forEach(function (c) {
                    var cell = null
                    tryVerify(function () { cell = User.rowCell(page.table, 1, c[0], 6); return cell !== null }, 10000, c[0])
                    compare(cell.textAlias.text, c[1], c[0])
                    verify(cell.keptWhole && cell.textAlias.parent.color.a > 0, c[0] + " is a pill")
                    var row = -1
                    for (var r = 0; r < page.table.rowCount; ++r)
                        if (String(page.table.modelApi.get(r, 1)) === c[0])
                            row = r
                    compare(page.table.modelApi.get(row, 6), c[2], "stored for " + c[0])
                })
                compare(page.table.statusMap[6].map(function (s) { return s.status + "=" + s.statusAlias }),
                        ["true=" + d.online, "false=" + d.offline])
                shot(page, "rmp-picker-status-" + d.tag)
            } finally {
                Translations.use("")
            }
        }
    }
}
