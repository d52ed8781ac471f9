import QtQuick 2.15
import QtTest 1.15
import KSDb 1.0
import "qrc:/qml/DisasterRecoveryPlan/PlanLogic.js" as PL
import "qrc:/qml/StatusColours.js" as SC
import "../UserActions.js" as User

// The disaster recovery plans: their rules, the plan editor and list, and the clients'
// autocheck settings.
TaskWindow {
    id: harness

    TaskCase {
        id: tc
        name: "DisasterRecoveryPlans"

        function test_planLogic() {
            compare(["Protected", "Fine protected", "Unprotected", "Schrodinger's cat", "Unknown resource", "Unchecked", "", null]
                    .map(function (s) { return SC.kindOf(PL.CHECK_STATUS_KINDS, s) }),
                    ["success", "success", "error", "error", "warning", "off", "", ""])
            compare([PL.stateOf(["add", []]), PL.stateOf(["edit", 3]), PL.stateOf(["clone"]), PL.stateOf([])],
                    ["add", "edit", "", ""])
            compare(PL.refusal(0, "/a", "/b"), "Current client has no available modules.")
            compare(PL.refusal(1, " ", "/b"), "Resource's paths can`t be empty!")
            compare(PL.refusal(1, "/a", "/b"), "")
            compare([PL.settingsClient([5]), PL.settingsClient([]), PL.settingsClient([5, 6]), PL.settingsClient(["x"])],
                    [5, 0, 0, 0])
        }

        // A plan added and edited with the keys and the mouse: the typed paths, then the switched
        // autorun and the typed description, reach the catalogue through Apply.
        function test_disasterRecoveryPlanByHand() {
            server()
            var bar = 2 * GuiConfig.style.itemHeightWithSpacings
            var page = show(createTemporaryObject(drpComp, harness, { y: bar, height: harness.height - bar }))
            page.set(["add", [["client", harness.clientId]]])
            waitForRendering(page)
            User.typeInto(tc, page.resourceField.textField, "/srv/by-hand")
            User.typeInto(tc, page.destinationField.textField, "/restore/by-hand")
            mouseClick(page.applyButtonItem)
            var id = Number(scalar("SELECT id FROM disaster_recovery_plan WHERE resource = '/srv/by-hand'"))
            verify(id > 0, "the plan is stored")
            compare(KSDb.exec(KSDb.GetDisaterRecoveryPlan, [id]).slice(1, 6), ["File system", "/srv/by-hand", "/restore/by-hand",
                                                                              "Unchecked", true])

            page = show(createTemporaryObject(drpComp, harness, { y: bar, height: harness.height - bar }))
            page.set(["edit", id])
            waitForRendering(page)
            verify(page.lockedLine.visible)
            mouseClick(page.autorunSwitch)
            tryCompare(page.autorunSwitch, "checked", false)
            User.typeInto(tc, page.descriptionArea.customTextArea.textArea, "edited by hand")
            mouseClick(page.applyButtonItem)
            var v = KSDb.exec(KSDb.GetDisaterRecoveryPlan, [id])
            compare([v[2], v[5], v[7]], ["/srv/by-hand", false, "edited by hand"])
            // The other cases count the client's plans.
            sql("DELETE FROM disaster_recovery_plan WHERE id = " + id + " RETURNING id").get("id")
        }

        function test_disasterRecoveryPlans() {
            server()
            var page = createTemporaryObject(drpComp, harness)
            var closed = spy(page, "closed")
            page.set(["add", [["client", harness.clientId]]])
            compare(page.moduleBox.currentText, "File system")
            verify(!page.lockedLine.visible, "a new plan has no locked fields")
            page.resourceField.text = "/srv/tp"
            page.destinationField.text = ""
            var warnings = spy(Notifier, "hasWarning")
            page.applyClicked()
            compare(warnings.signalArguments[0][0], "Resource's paths can`t be empty!")
            compare(closed.count, 0)
            page.destinationField.text = "/restore/tp"
            page.prioritySpin.forceValue(300)
            shot(page, "drp-add")
            page.applyClicked()
            compare(closed.count, 1)
            var id = Number(scalar("SELECT max(id) FROM disaster_recovery_plan WHERE client = " + harness.clientId))
            compare(KSDb.exec(KSDb.GetDisaterRecoveryPlan, [id]),
                    [harness.clientId, "File system", "/srv/tp", "/restore/tp", "Unchecked", true, 300, ""])

            // Edited in Russian: the module is shown translated and saved as stored.
            try {
                verify(Translations.use("ru"))
                page = createTemporaryObject(drpComp, harness)
                closed = spy(page, "closed")
                page.set(["edit", id])
                compare(page.resourceField.text, "/srv/tp")
                compare(page.moduleBox.field.text, "Файловая система")
                // The greyed fields of an edited plan have a line that says why.
                verify(!page.clientBox.enabled && !page.moduleBox.enabled && !page.resourceField.enabled)
                verify(page.lockedLine.visible)
                compare(page.lockedLine.text, "В существующем плане можно изменить только автозапуск, приоритет и описание.")
                page.autorunSwitch.checked = false
                page.descriptionArea.text = "edited"
                page.applyClicked()
            } finally {
                Translations.use("")
            }
            compare(closed.count, 1)
            var v = KSDb.exec(KSDb.GetDisaterRecoveryPlan, [id])
            compare([v[1], v[5], v[7]], ["File system", false, "edited"])

            // The check status reads in the interface's language; the catalogue keeps its name.
            try {
                verify(Translations.use("ru"))
                var list = show(createTemporaryObject(drpListComp, harness))
                list.set([["client", harness.clientId]])
                tryCompare(list.table, "rowCount", 1, 10000)
                compare(list.table.modelApi.get(0, 7), "Unchecked")
                tryVerify(function () { return cellShowing(list.table, "Не проверен") !== null }, 10000)
                compare(cellShowing(list.table, "Unchecked"), null)
                shot(list, "drp-list")
            } finally {
                Translations.use("")
            }
        }

        function test_i_autocheckSettings() {
            server()
            sql("DELETE FROM disaster_recovery_plan_clients_autocheck_settings WHERE client = " + harness.clientId
                + " RETURNING 1 AS v").get("v")
            var infos = spy(Notifier, "hasInfo")
            var page = createTemporaryObject(drpSettingsComp, harness)
            var closed = spy(page, "closed")
            page.set([harness.clientId])
            compare(infos.count, 1)
            compare(infos.signalArguments[0][0], "Autocheck settings for client was added")
            compare(count("SELECT id FROM disaster_recovery_plan_clients_autocheck_settings WHERE client = " + harness.clientId), 1)
            page.autocheckSwitch.checked = true
            page.notifyBox.setCurrentText("Nobody")
            page.notifyCcField.text = "ops@example.org"
            shot(page, "drp-settings")
            page.applyClicked()
            compare(closed.count, 1)
            var v = KSDb.exec(KSDb.GetCheckDisaterRecPlan, [harness.clientId])
            compare([v[1], v[4], v[5]], [true, "Nobody", "ops@example.org"])

            page = createTemporaryObject(drpSettingsComp, harness)
            page.set([harness.clientId])
            compare(infos.count, 1, "opened again: nothing created")
            compare(page.autocheckSwitch.checked, true)
        }

        // The check's time of day is picked with the clock inside its field, which ends on the
        // form's edge with the other fields; the picked time is what Apply stores.
        function test_i_autocheckTimePickedWithTheClock() {
            server()
            var page = createTemporaryObject(drpSettingsComp, harness)
            page.set([harness.clientId])
            var field = page.runtimeField
            var mark = field.pickerMark
            tryVerify(function () { return mark.visible && mark.width > 0 })
            verify(String(mark.source).indexOf("Clock.svg") !== -1, String(mark.source))
            var right = function (i) { return Math.round(i.mapToItem(page, i.width, 0).x) }
            compare(right(field.textField), right(page.notifyCcField))
            waitForRendering(mark)
            mouseClick(mark)
            var dialog = page.runtimePicker
            tryCompare(dialog, "opened", true)
            dialog.setTime("04:45:00")
            dialog.accept()
            tryCompare(field, "text", "04:45:00")
            var closed = spy(page, "closed")
            mouseClick(page.applyButtonItem)
            compare(closed.count, 1)
            compare(String(scalar("SELECT autocheck_runtime::text FROM disaster_recovery_plan_clients_autocheck_settings WHERE client = "
                                  + harness.clientId)), "04:45:00")
        }
    }
}
