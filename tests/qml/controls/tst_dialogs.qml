import QtQuick 2.15
import QtTest 1.15
import customItems 1.0
import dialogs 1.0

// Dialogs: questions and their actions, messages by priority, and the date and time picker.
Item {
    id: page
    width: 900
    height: 700

    CustomDialog { id: dialog; execAction: function (a, args) { runs.push([a, args]) } }
    CustomSmallDialog { id: note }
    CustomCalendarDialog { id: picker }
    property var runs: []
    SignalSpy { id: doneSpy; target: dialog; signalName: "actionDone" }

    ControlsCase {
        id: tc
        name: "Dialogs"

        function test_dialogPriority() {
            note.show(CustomSmallDialog.Type.Crit, "error one", "")
            tryCompare(note, "opened", true)
            note.show(CustomSmallDialog.Type.Warn, "warning", "")
            compare(note.mainMessage, "error one")
            note.show(CustomSmallDialog.Type.Crit, "error two", "")
            compare(note.mainMessage, "error one")
            note.show(CustomSmallDialog.Type.Assert, "assert", "details")
            compare(note.mainMessage, "assert")
            compare(note.headerText, "Assert")
            note.close()
            tryCompare(note, "opened", false)
            note.show(CustomSmallDialog.Type.Info, "last logins", "", [["title", "Previous login attempts"]])
            compare(note.headerText, "Previous login attempts")
            verify(!note.expander.visible)
            note.close()
        }

        function test_dialogMultiCascade() {
            runs = []
            doneSpy.clear()
            dialog.multi("Delete?", [11, 12, 13], 40, ["%1", false], "Cascade")
            tryCompare(dialog, "opened", true)
            verify(dialog.secondButton.visible)
            dialog.firstButton.clicked()
            compare(JSON.stringify(runs), JSON.stringify([[40, [11, true]], [40, [12, true]], [40, [13, true]]]))
            compare(doneSpy.count, 1)
            runs = []
            dialog.multi("Delete?", [11, 12, 13], 40, ["%1", false], "Cascade")
            dialog.secondButton.clicked()
            compare(JSON.stringify(runs), JSON.stringify([[40, [11, false]], [40, [12, false]], [40, [13, false]]]))
            compare(doneSpy.count, 2)
        }
        function test_dialogMultiEmptyTemplate() {
            runs = []
            dialog.multi("Run?", ["a", "b"], 7)
            dialog.firstButton.clicked()
            compare(JSON.stringify(runs), JSON.stringify([[7, ["a"]], [7, ["b"]]]))
        }
        function test_pickerMinimumTime() {
            var now = new Date()
            picker.calendar.selectedDate = now
            picker.minimumDate = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 14, 30)
            picker.timeSetter.setHours(10)
            compare(picker.timeSetter.hours, 14)
            compare(picker.timeSetter.minutes, 30)
            picker.timeSetter.wheelHours(false)
            compare(picker.timeSetter.hours, 23)
            compare(picker.timeSetter.minuteMinimum, 0)
            picker.timeSetter.setHours(14)
            picker.timeSetter.wheelMinutes(false)
            compare(picker.timeSetter.minutes, 59)
            picker.calendar.selectedDate = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1)
            picker.timeSetter.setHours(3)
            picker.timeSetter.setMinutes(5)
            compare(picker.getTimeWithOutZ(), "03:05:00")
            ignoreWarning(/unknown period: 12:34/)
            picker.setTime("12:34")
            compare(picker.timeSetter.hours, 3)
            picker.setTime("12:34:56.789")
            compare(picker.timeSetter.hours, 12)
            compare(picker.timeSetter.minutes, 34)
        }
        function test_dialogWithoutAction() {
            runs = []
            doneSpy.clear()
            dialog.showDialog("Only a question")
            tryCompare(dialog, "opened", true)
            verify(!dialog.secondButton.visible)
            dialog.firstButton.clicked()
            compare(runs.length, 0)
            compare(doneSpy.count, 0)
            tryCompare(dialog, "opened", false)
            dialog.showDialog("Cancel me", 5, ["x"])
            dialog.thirdButton.clicked()
            compare(runs.length, 0)
        }
    }
}
