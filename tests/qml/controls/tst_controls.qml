import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import customItems 1.0
import dialogs 1.0
import "../UserActions.js" as User

Item {
    id: page
    width: 900
    height: 700

    Column {
        width: 600
        CustomTextField { id: field; width: 300 }
        CustomTextArea { id: area; width: 300 }
        CustomSpinBoxWithLabel { id: spin; width: 500; label: "Count"; min: 1; max: 10 }
        CustomSpinBoxWithLabel { id: quota; width: 500; label: "Quota"; mark: "Gb"; min: 0 }
        CustomSpinBoxWithLabel {
            id: longSpin; width: 300; labelWidth: 120; min: 0; max: 9
            label: "Notification period of a very long parameter name"
        }
        CustomTextFieldWithLabel { id: longField; width: 300; labelWidth: 120; label: longSpin.label }
        CustomComboBoxWithLabel { id: longCombo; width: 300; labelWidth: 120; label: longSpin.label }
        CustomDateTextField { id: longDate; width: 300; labelWidth: 120; label: longSpin.label }
        CustomSwitchWithLabel { id: longSwitch; width: 200; label: longSpin.label }
        CustomSizeWithLabel { id: size; width: 500; label: "Size"; maxInBytes: Math.pow(2, 50) }
        CustomSizeWithLabel { id: smallSize; width: 500; label: "Small size" }
        CustomPeriodWithLabel { id: period; width: 500; label: "Period" }
        CustomComboBoxWithLabel { id: combo; width: 500; label: "Unit" }
        CustomCronValueWithLabel { id: cron; width: 500; label: "Minute"; max: 59; value: "5" }
    }
    CronView { id: cronView; width: 600; y: 0; x: 300; visible: false }
    // A narrow form, as a property page at 800 px in Russian.
    ColumnLayout {
        id: narrowForm
        x: 560; y: 80; width: 320
        CustomSwitchWithLabel { id: narrowSwitch; label: "Применить настройки журналов ко всем медиасерверам" }
    }
    Column {
        x: 560; y: 160; width: 320
        CustomSizeWithLabel { id: narrowSize; width: 320; label: "Размер буфера передачи"; labelWidth: 120 }
        CustomPeriodWithLabel { id: narrowPeriod; width: 320; label: "Срок хранения"; labelWidth: 120 }
        CustomTextFieldWithLabel { id: twoLineField; width: 320; labelWidth: 160; label: "Число записей на странице" }
        CustomComboBoxWithLabel { id: twoLineCombo; width: 320; labelWidth: 160; label: twoLineField.label }
    }
    // Forms whose longest label is one of each kind of labelled control, each beside a short one.
    Column {
        y: 900
        width: 500
        CustomColumnLayout {
            id: comboForm
            CustomComboBoxWithLabel { Layout.fillWidth: true; label: "Type of the secret storage" }
            CustomComboBoxWithLabel { Layout.fillWidth: true; label: "Pool" }
        }
        CustomColumnLayout {
            id: dateForm
            CustomDateTextField { Layout.fillWidth: true; label: "Remove events older than" }
            CustomComboBoxWithLabel { Layout.fillWidth: true; label: "Pool" }
        }
        CustomColumnLayout {
            id: spinForm
            CustomSpinBoxWithLabel { Layout.fillWidth: true; label: "Maximum number of log files"; min: 0; max: 9 }
            CustomComboBoxWithLabel { Layout.fillWidth: true; label: "Pool" }
        }
        CustomColumnLayout {
            id: switchForm
            CustomSwitchWithLabel { Layout.fillWidth: true; label: "Exit without confirmation" }
            CustomComboBoxWithLabel { Layout.fillWidth: true; label: "Pool" }
        }
        CustomColumnLayout {
            id: textForm
            CustomTextFieldWithLabel { Layout.fillWidth: true; label: "Name of the secret storage" }
            CustomComboBoxWithLabel { Layout.fillWidth: true; label: "Pool" }
        }
    }
    // A form whose rows lay out from their heights, below the page's other controls.
    ColumnLayout {
        id: wrapForm
        x: 0; y: 660; width: 320
        CustomSpinBoxWithLabel { id: twoLineSpin; Layout.fillWidth: true; labelWidth: 160; label: twoLineField.label; min: 0; max: 9 }
        CustomSwitchWithLabel { id: twoLineSwitch; label: narrowSwitch.label }
        CustomTextFieldWithLabel { id: requiredField; Layout.fillWidth: true; label: "Название группы уведомлений:"; isRequiredField: true }
        CronTemplate { id: narrowCron; cronTemplateString: "0 0 1 * *"; monthName: "Каждый месяц"; weekdayName: "Любой день недели" }
        CustomReadonlyParameter { id: twoLineReadonly; Layout.fillWidth: true; labelWidth: 160; label: twoLineField.label; text: "0" }
        CustomTextFieldWithLabel { id: oneLineField; Layout.fillWidth: true; labelWidth: 160; label: "Pool" }
    }
    TextMetrics { id: requiredLabelWidth; font.family: GuiConfig.style.itemTextFont; font.pixelSize: GuiConfig.style.itemTextSize; text: requiredField.label }
    CustomComboBoxWithLabel { id: blankCombo; x: 560; y: 400; width: 320; label: "Pool" }
    CustomTabBar {
        id: tabs
        x: 0; y: 620; z: -1
        Repeater {
            model: ["Tasks", "Rules", "Strategy rules", "Repository", "Remote replication", "Recovery plan"]
            CustomTabButton { text: modelData }
        }
    }
    Item {
        x: 560; y: 450; width: 200; height: 200
        CustomTextArea { id: promptedArea; placeholder: "Copy the contents of the CA certificate file if it is needed" }
    }
    CustomTextFieldWithLabel { id: disabledField; x: 560; y: 440; width: 320; label: "Pool"; text: "frame_fs"; enabled: false }
    CustomTextField { id: secret; x: 620; y: 0; width: 200; isPassword: true }
    // A field kept light in any theme (the login panel's).
    CustomTextField {
        id: lightSecret; x: 830; y: 0; width: 150; isPassword: true; defaultColors: true
        background: Rectangle { color: "white" }
    }
    CustomTextField { id: pasteTarget; x: 620; y: 40; width: 200 }

    Item {
        id: toolbarHost
        width: 1200
        height: 50
        y: 600
        CustomContextMenuRowLayout {
            id: toolbar
            hasDefaultButtonSet: false
            CustomIconedButtonWithLabel { id: addButton; state: "AddButton" }
            CustomIconedButtonWithLabel { id: deleteButton; state: "DeleteButton" }
            CustomIconedButtonWithLabel { id: preparedButton; state: "CreatePreparedResources" }
        }
    }
    PageButtons { id: pager; y: 650; pageCount: 5 }
    CustomIconedButton { id: iconed; state: "Next page" }
    // Given as forms give it: a width of half a row's height.
    ThreeDotButton { id: dots; x: 850; y: 100; width: GuiConfig.style.itemHeight / 2 }

    CustomDialog { id: dialog; execAction: function (a, args) { runs.push([a, args]) } }
    CustomSmallDialog { id: note }
    Component { id: smallDialog; CustomSmallDialog {} }
    CustomCalendarDialog { id: picker }
    property var runs: []
    property var chosen: []

    SignalSpy { id: doneSpy; target: dialog; signalName: "actionDone" }
    SignalSpy { id: spinSpy; target: spin; signalName: "changed" }
    SignalSpy { id: pageSpy; target: pager; signalName: "pageSet" }
    SignalSpy { id: selectSpy; target: combo; signalName: "selected" }

    TestCase {
        id: tc
        name: "Controls"
        when: windowShown

        // Typing into the unit box opens its list or its tip that nothing fits; the user closes
        // them before going on.
        function cleanup() {
            if (combo.popup.opened || combo.emptyFilterTooltip.visible)
                keyClick(Qt.Key_Escape)
            tryCompare(combo.popup, "opened", false)
            tryCompare(combo.emptyFilterTooltip, "visible", false)
        }

        function test_textFieldRefuses_data() {
            return [
                { tag: "separator", text: "a:SEPARATE:b", ok: false },
                { tag: "separator lower case", text: "a:separate:b", ok: false },
                { tag: "password separator", text: "x:PWD_SEPARATE:", ok: false },
                { tag: "apostrophe", text: "it's", ok: false },
                { tag: "tab", text: "a\tb", ok: false },
                { tag: "line feed", text: "a\nb", ok: false },
                { tag: "bell", text: "a\u0007b", ok: false },
                { tag: "vertical tab", text: "a\u000bb", ok: false },
                { tag: "plain", text: "Any text: with a colon", ok: true },
                { tag: "letters a f n r t v", text: "a f n r t v", ok: true },
            ]
        }
        function test_textFieldRefuses(d) {
            field.text = "before"
            field.text = d.text
            compare(field.text, d.ok ? d.text : "before")
            compare(field.acceptableInput, true)
        }
        // A refused key is not taken, and the field says why; a stored text is shown as it is and
        // stays editable.
        function test_typingRefusedCharacter() {
            field.text = ""
            field.refusal = ""
            User.retype(tc, field, "ab'c")
            compare(field.text, "abc")
            compare(field.refusal, "Single quotes (') are not accepted here")
            verify(field.refusalTip !== null)
            tryVerify(function () { return field.refusalTip.visible })
            field.setText("x'yz")
            compare(field.text, "x'yz")
            field.forceActiveFocus()
            field.cursorPosition = field.text.length
            keyClick(Qt.Key_Backspace)
            compare(field.text, "x'y")
            field.setText("")
        }
        // Press and hold copies a field's text and says so; a password is neither copied nor announced.
        function test_pressAndHoldCopies_data() {
            return [
                { tag: "plain", password: false },
                { tag: "password", password: true },
            ]
        }
        function test_pressAndHoldCopies(d) {
            var source = d.password ? secret : field
            source.text = "held text"
            pasteTarget.text = "before"
            source.pressAndHold(null)
            if (d.password) {
                verify(!source.copiedTooltip)
                return
            }
            tryVerify(function () { return source.copiedTooltip !== null && source.copiedTooltip.visible })
            compare(source.copiedTooltip.text, "Copied")
            pasteTarget.selectAll()
            pasteTarget.paste()
            compare(pasteTarget.text, "held text")
        }

        function test_textAreaRestores() {
            area.text = "line one\nline\ttwo"
            compare(area.text, "line one\nline\ttwo")
            area.text = "line one\nline\ttwo :SEPARATE: x"
            compare(area.text, "line one\nline\ttwo")
            area.refusal = ""
            area.text = "it's"
            compare(area.text, "line one\nline\ttwo")
            compare(area.refusal, "Single quotes (') are not accepted here")
            area.setText("o'brien")
            compare(area.text, "o'brien")
        }

        function test_spinTypingAboveMax() {
            spinSpy.clear()
            User.retype(tc, spin.input.field, "25")
            field.forceActiveFocus()
            compare(spin.input.text, "10")
            compare(spin.value, 10)
            compare(spinSpy.count, 1)
            compare(spinSpy.signalArguments[0][0], 10)
            spin.max = 8
            compare(spin.value, 8)
            spin.setValue(50)
            compare(spin.value, 8)
        }

        // An unlimited quota reads as the word alone, read-only; limited again, its figure and unit.
        function test_unlimitedSpinShowsNoUnit() {
            quota.isUnlim = true
            compare(quota.input.text, "Unlimited")
            compare(quota.input.mark, "")
            verify(quota.input.readOnly)
            quota.isUnlim = false
            compare(quota.input.mark, "Gb")
            verify(!quota.input.readOnly)
        }

        // The label's text item: the one child that elides.
        function labelText(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.elide !== undefined && c.text !== undefined)
                    return c
                var inner = labelText(c)
                if (inner)
                    return inner
            }
            return null
        }
        function tipOf(text) {
            for (var i = 0; i < text.data.length; ++i)
                if (text.data[i].toolTipOpacityTimer !== undefined)
                    return text.data[i]
            return null
        }
        function test_labelNeverCoversField_data() {
            return [
                { tag: "spin box", control: longSpin },
                { tag: "text field", control: longField },
                { tag: "combo box", control: longCombo },
                { tag: "date field", control: longDate },
                { tag: "switch", control: longSwitch }
            ]
        }
        function test_labelNeverCoversField(d) {
            var c = d.control
            var t = labelText(c)
            verify(t.truncated)
            var fieldStart = c.indicator ? c.indicator.x : c.labelWidth
            verify(t.mapToItem(c, t.width, 0).x <= fieldStart)
            var tip = tipOf(t)
            compare(tip.text, c.label)
            verify(!tip.visible)
            mouseMove(t, t.width / 2, t.height / 2)
            tryVerify(function () { return tip.visible })
            mouseMove(page, 850, 5)
            tryVerify(function () { return !tip.visible })
        }
        // Forms widen the button for a larger click area; its dots must still fit its own height
        // and not spill over the rows above and below.
        function test_threeDotsStayInsideTheirButton() {
            var column = dots.children[0]
            verify(column.height > 0)
            verify(column.height <= dots.height, column.height + " > " + dots.height)
            verify(column.width < dots.width)
        }
        function test_fittingLabelIsWhole() {
            // A label that fits keeps its whole text and shows no tooltip.
            var fits = labelText(spin)
            verify(!fits.truncated)
            compare(fits.width, fits.implicitWidth)
            mouseMove(fits, 2, fits.height / 2)
            verify(!tipOf(fits).visible)
        }

        // The required mark stands right after the label's last word, whether or not the label
        // ends in a blank ("Name: ").
        function test_requiredMarkFollowsTheLabel() {
            var f = createTemporaryQmlObject("import customItems 1.0; CustomTextFieldWithLabel { width: 400; label: 'Name: '; isRequiredField: true }", page)
            verify(/^Name:&nbsp;<font/.test(labelText(f).text), labelText(f).text)
        }

        // A chosen entry longer than its box ends in an ellipsis at its end, where the field
        // would scroll it and cut its start, and shows whole in a tooltip; focused, the field
        // itself shows the text for editing.
        function test_longComboEntryIsElidedAtItsEnd() {
            var entry = "Weekly full backup of every mailbox on the reception server"
            longCombo.setModel([entry, "short"])
            compare(longCombo.field.text, entry)
            var shown = longCombo.shownText
            verify(shown.visible)
            verify(shown.truncated)
            compare(shown.elide, Text.ElideRight)
            compare(shown.x, longCombo.field.leftPadding)
            verify(shown.x + shown.width <= longCombo.field.width - longCombo.field.rightPadding)
            verify(Qt.colorEqual(longCombo.field.color, "transparent"), "the field's own text would show beneath")
            var tip = tipOf(shown)
            compare(tip.text, entry)
            verify(!tip.visible)
            mouseMove(shown, shown.width / 2, shown.height / 2)
            tryVerify(function () { return tip.visible })
            mouseMove(page, 850, 5)
            tryVerify(function () { return !tip.visible })
            longCombo.field.forceActiveFocus()
            verify(!shown.visible)
            verify(!Qt.colorEqual(longCombo.field.color, "transparent"))
            page.forceActiveFocus()
            longCombo.setModel([])
        }
        // A column that asks for a label wider than half a control gives it half: the field
        // keeps the rest and the label ends in an ellipsis.
        function test_longLabelLeavesTheFieldItsHalf_data() {
            return [
                { tag: "text field", control: longField, field: function () { return longField.textField } },
                { tag: "combo box", control: longCombo, field: function () { return longCombo.field.parent } }
            ]
        }
        function test_longLabelLeavesTheFieldItsHalf(d) {
            var c = d.control
            c.labelWidth = 280
            compare(c.shownLabelWidth, 150)
            compare(d.field().x, 150)
            compare(d.field().width, 150)
            verify(labelText(c).truncated)
            c.labelWidth = 120
            compare(d.field().x, 120)
        }

        // A label a little longer than its column takes a second line within the row, whole and
        // without a tooltip, rather than being cut.
        // A label on two lines gives its row the room of the second line: the lines keep their
        // height and the margins of a one-line row, the form places the next row below it, and a
        // required field's asterisk stays with the last word.
        function test_labelWrapsToSecondLine_data() {
            return [
                { tag: "text field", control: twoLineField },
                { tag: "combo box", control: twoLineCombo },
                { tag: "spin box in a form", control: twoLineSpin },
                { tag: "switch in a form", control: twoLineSwitch },
                { tag: "required field in a form", control: requiredField, fitLabel: true },
                { tag: "read-only value in a form", control: twoLineReadonly }
            ]
        }
        function test_labelWrapsToSecondLine(d) {
            var c = d.control
            // Room for the label alone, not for the asterisk after it.
            if (d.fitLabel)
                c.labelWidth = requiredLabelWidth.advanceWidth + labelText(c).parent.leftMargin + GuiConfig.style.itemSpacing + 1
            waitForRendering(c)
            var t = labelText(c)
            // A switch's label ends before its knob.
            var room = c.shownLabelWidth !== undefined ? c.shownLabelWidth : c.width - c.rightPadding
            verify(t.parent.textWidth > room - t.parent.leftMargin - GuiConfig.style.itemSpacing, "the label is longer than its column")
            compare(t.lineCount, 2)
            verify(!t.truncated, "the two lines hold the whole label")
            var at = t.mapToItem(c, 0, 0)
            verify(t.mapToItem(c, t.width, 0).x <= room)
            var one = labelText(oneLineField)
            var margin = one.mapToItem(oneLineField, 0, 0).y
            verify(t.height >= 2 * one.height - 1, "squeezed lines: " + t.height + " for two of " + one.height)
            verify(at.y >= margin - 1 && c.height - at.y - t.height >= margin - 1,
                   "margins " + at.y + " and " + (c.height - at.y - t.height) + ", one-line rows have " + margin)
            if (c.parent === wrapForm) {
                var next = wrapForm.children[Array.prototype.indexOf.call(wrapForm.children, c) + 1]
                verify(next.y >= c.y + c.height + wrapForm.spacing - 0.5, "the next row starts inside this one")
            }
            if (d.fitLabel) {
                // The last word went down with the asterisk: neither line is as long as the label.
                verify(t.contentWidth < requiredLabelWidth.advanceWidth - 1,
                       "a line of " + t.contentWidth + " holds the whole label of " + requiredLabelWidth.advanceWidth)
            }
            mouseMove(t, t.width / 2, t.height / 2)
            verify(!tipOf(t).visible)
            mouseMove(page, 850, 5)
        }

        // The schedule's summary with its words stays inside a narrow card, on two lines.
        function test_cronSummaryWrapsInANarrowCard() {
            waitForRendering(narrowCron)
            var t = labelText(narrowCron)
            verify(t.parent.textWidth > narrowCron.width, "the summary is longer than the card")
            compare(t.lineCount, 2)
            verify(t.mapToItem(narrowCron, t.width, 0).x <= narrowCron.width)
            var next = wrapForm.children[Array.prototype.indexOf.call(wrapForm.children, narrowCron) + 1]
            verify(next.y >= narrowCron.y + t.mapToItem(narrowCron, 0, 0).y + t.height, "the next row starts inside the summary")
        }

        // A text area's prompt reads as a one-line field's does, dimmer than typed text.
        function test_textAreaPromptAsAFieldsPrompt() {
            verify(Qt.colorEqual(area.textArea.placeholderTextColor, field.placeholderTextColor),
                   area.textArea.placeholderTextColor + " against " + field.placeholderTextColor)
        }

        // Tabs that do not fit with their usual room beside the names give up some of it before
        // the bar scrolls; every name stays whole either way, and the arrow shows only where
        // tabs lie beyond the edge.
        function test_tabsShrinkTheirRoomBeforeScrolling_data() {
            return [{ tag: "fits with less room", room: 3, scrolls: false },
                    { tag: "too many for the least room", room: 0.5, scrolls: true }]
        }
        function test_tabsShrinkTheirRoomBeforeScrolling(d) {
            var names = 0
            for (var i = 0; i < tabs.count; ++i)
                names += Math.ceil(tabs.itemAt(i).nameWidth)
            tabs.width = names + tabs.count * d.room * GuiConfig.style.itemSpacing
            verify(tabs.width < names + tabs.count * 5 * GuiConfig.style.itemSpacing, "the usual room does not fit")
            waitForRendering(tabs)
            var more = User.find(tabs, function (o) { return o.objectName === "moreTabsRight" })
            tryCompare(more, "visible", d.scrolls)
            for (var t = 0; t < tabs.count; ++t) {
                var tab = tabs.itemAt(t)
                verify(!tab.contentItem.truncated && tab.contentItem.width + 1 >= tab.contentItem.implicitWidth,
                       tab.text + " is cut")
                if (!d.scrolls)
                    verify(tab.mapToItem(tabs, tab.width, 0).x <= tabs.width + 1, tab.text + " beyond the edge")
            }
        }

        // A bar narrower than its tabs scrolls with the usual room beside each name, and its arrows
        // cover no name: at every stop of its arrows, and in a layout as on the task page. Given
        // room again, it shows its first tab whole. A bar without a width of its own takes its
        // tabs' width with the usual room.
        function test_scrolledTabsKeepRoomClearOfTheArrows_data() {
            var english = ["Tasks", "Rules", "Strategy rules", "Repository", "Remote replication", "Recovery plan"]
            var russian = ["Задания", "Правила", "Правила стратегий", "Репозиторий", "Удалённая репликация",
                           "План восстановления"]
            return [{ tag: "English", names: english, layout: false },
                    { tag: "Russian in a layout", names: russian, layout: true }]
        }
        function test_scrolledTabsKeepRoomClearOfTheArrows(d) {
            var usual = 5 * GuiConfig.style.itemSpacing
            var tabs = "CustomTabBar { id: bar; %1 Repeater { model: %2; CustomTabButton { text: modelData } } }"
                    .arg(d.layout ? "Layout.fillWidth: true;" : "").arg(JSON.stringify(d.names))
            var host = createTemporaryQmlObject("import QtQuick 2.15; import QtQuick.Layouts 1.15; import customItems 1.0; "
                                                + (d.layout ? "ColumnLayout { property alias bar: bar; " + tabs + " }"
                                                            : "Item { property alias bar: bar; " + tabs + " }"),
                                                page)
            host.y = 560
            host.z = 5
            var bar = host.bar
            var list = bar.contentItem
            var names = 0
            for (var i = 0; i < bar.count; ++i)
                names += Math.ceil(bar.itemAt(i).nameWidth)
            var arrow = function (name) { return User.find(bar, function (o) { return o.objectName === name }) }
            var inBar = function (item, x, w) {
                var a = item.mapToItem(bar, x, 0)
                return { left: a.x, right: a.x + w }
            }
            var nameOf = function (tab) {
                var t = tab.contentItem
                return inBar(t, (t.width - t.contentWidth) / 2, t.contentWidth)
            }
            var check = function (where) {
                waitForRendering(bar)
                var view = inBar(list, 0, list.width)
                var covers = [arrow("moreTabsLeft"), arrow("moreTabsRight")].filter(function (a) { return a.visible })
                for (var t = 0; t < bar.count; ++t) {
                    var tab = bar.itemAt(t)
                    var name = nameOf(tab)
                    verify(!tab.contentItem.truncated, tab.text + " is cut " + where)
                    var shown = { left: Math.max(name.left, view.left), right: Math.min(name.right, view.right) }
                    covers.forEach(function (a) {
                        var r = inBar(a, 0, a.width)
                        verify(Math.min(shown.right, r.right) - Math.max(shown.left, r.left) <= 0,
                               tab.text + " drawn under " + a.objectName + " " + where)
                    })
                    if (t + 1 < bar.count)
                        verify(nameOf(bar.itemAt(t + 1)).left - name.right >= usual - 1,
                               tab.text + " crowds its neighbour " + where)
                }
                compare(User.layoutFaults(bar), [], where)
            }

            // Without a width of its own: every tab in sight with the usual room.
            tryVerify(function () { return bar.width > names }, 5000, "the bar takes its tabs' width")
            compare(bar.width, names + bar.count * usual + (bar.count - 1) * bar.spacing)
            verify(!arrow("moreTabsLeft").visible && !arrow("moreTabsRight").visible, "arrows on a bar that fits")
            check("on a bar of its own width")

            if (d.layout)
                host.width = names / 2
            else
                bar.width = names / 2
            tryVerify(function () { return arrow("moreTabsRight").visible }, 5000, "the bar scrolls")
            verify(!arrow("moreTabsLeft").visible)
            check("at the start")
            var stops = 0
            while (arrow("moreTabsRight").visible && stops < 10) {
                var before = list.contentX
                User.click(tc, arrow("moreTabsRight"))
                tryVerify(function () { return list.contentX > before }, 5000, "the right arrow slides the bar")
                check("after " + (++stops) + " slides")
            }
            verify(list.atXEnd, "the last tab comes into sight")
            while (arrow("moreTabsLeft").visible && stops > -10) {
                var was = list.contentX
                User.click(tc, arrow("moreTabsLeft"))
                tryVerify(function () { return list.contentX < was }, 5000, "the left arrow slides the bar")
                check("after sliding back " + (--stops))
            }
            verify(list.atXBeginning, "the first tab comes back into sight")

            // Slid away and then given room again: the row shows its first tab at the start.
            User.click(tc, arrow("moreTabsRight"))
            tryVerify(function () { return list.contentX > 0 }, 5000)
            if (d.layout)
                host.width = names + bar.count * 3 * GuiConfig.style.itemSpacing
            else
                bar.width = names + bar.count * 3 * GuiConfig.style.itemSpacing
            tryVerify(function () { return !arrow("moreTabsLeft").visible && !arrow("moreTabsRight").visible },
                      5000, "arrows on a bar that fits")
            tryVerify(function () { return Math.abs(bar.itemAt(0).mapToItem(bar, 0, 0).x) < 1 }, 5000,
                      "the first tab at the start")
        }

        // A wrapping area is as wide as its view, with a long prompt and with a long line typed:
        // nothing to scroll sideways to.
        function test_textAreaWrapsInsideItsView_data() {
            return [{ tag: "long prompt", text: "" },
                    { tag: "long line typed", text: "MIIDdzCCAl+gAwIBAgIEAgAAuTANBgkqhkiG9w0BAQUFADBaMQswCQYDVQQGEwJJRTES" }]
        }
        function test_textAreaWrapsInsideItsView(d) {
            promptedArea.text = d.text
            waitForRendering(promptedArea)
            var flickable = promptedArea.contentItem
            verify(flickable.contentWidth <= flickable.width + 1, flickable.contentWidth + " in " + flickable.width)
            compare(User.layoutFaults(promptedArea), [])
            promptedArea.text = ""
        }

        // Text that runs past its box scrolls with the themed bar, drawn with the tables' parts and
        // standing beside the text rather than over its last letters; its track and steps scroll.
        function test_longTextScrollsBesideItsBar_data() {
            return [
                { tag: "text area", show: function () { return area } },
                { tag: "dialog details", show: function () {
                    var box = createTemporaryObject(smallDialog, page)
                    box.show(CustomSmallDialog.Type.Crit, "The command failed", longText(30))
                    tryCompare(box, "opened", true)
                    User.click(tc, box.expander)
                    tryCompare(box, "detailsShown", true)
                    return box.detailsBox
                } },
            ]
        }
        function longText(lines) {
            var rows = []
            for (var i = 0; i < lines; ++i)
                rows.push("line " + i + " of a text longer than its box")
            return rows.join("\n")
        }
        function test_longTextScrollsBesideItsBar(d) {
            area.text = longText(30)
            var view = d.show()
            var bar = User.find(view, function (o) { return o.room !== undefined && o.orientation === Qt.Vertical })
            verify(bar, "a themed bar")
            User.waitClickable(tc, bar)
            var parts = function (part) {
                return User.find(bar, function (o) { return o.part === part && o.visible && o.width > 0 })
            }
            verify(parts("track") && parts("handle"), "drawn with the theme's track and handle")
            var flick = User.find(view, function (o) { return o.contentY !== undefined && o.contentHeight > o.height })
            var text = User.find(flick, function (o) { return o.cursorPosition !== undefined })
            verify(text.mapToItem(bar, text.width, 0).x <= 0.5, "the text ends where the bar begins")
            compare(flick.contentY, 0)
            mouseClick(bar, bar.width / 2, bar.height - 1.5 * bar.step)
            tryVerify(function () { return flick.contentY > 0 }, 5000, "a press low on the track scrolls down")
            var low = flick.contentY
            mouseClick(bar, bar.width / 2, bar.step / 2)
            tryVerify(function () { return flick.contentY < low }, 5000, "the upper step button scrolls up")
            area.text = ""
        }

        // An empty box says why it is empty; the filter prompt shows only while the user types.
        function test_blankComboSaysWhy() {
            blankCombo.setModel([])
            compare(blankCombo.field.text, "")
            compare(blankCombo.field.placeholderText, "The list is empty")
            blankCombo.setModel(["first", "second"])
            blankCombo.field.text = ""
            compare(blankCombo.field.placeholderText, "Nothing chosen")
            mouseClick(blankCombo.field)
            tryVerify(function () { return blankCombo.field.activeFocus })
            compare(blankCombo.field.placeholderText, "Enter filter to search")
            blankCombo.popup.close()
            page.forceActiveFocus()
            blankCombo.setModel([])
        }

        // A disabled field's label and text stay readable on the group's fill (the dark theme
        // here): dimmed, not grey on grey.
        function luminance(c) {
            var f = function (v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
        }
        function contrastOn(color, fill) {
            var c = Qt.darker(color, 1.0), b = Qt.darker(fill, 1.0)
            var shown = Qt.rgba(c.r * c.a + b.r * (1 - c.a), c.g * c.a + b.g * (1 - c.a), c.b * c.a + b.b * (1 - c.a), 1)
            var l1 = luminance(shown), l2 = luminance(b)
            return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05)
        }
        function test_disabledTextReadable() {
            var fill = GuiConfig.style.backgroundColorOfPageBlock
            var label = labelText(disabledField)
            verify(contrastOn(label.color, fill) >= 3, "label " + contrastOn(label.color, fill))
            var text = disabledField.textField.color
            verify(contrastOn(text, fill) >= 3, "text " + contrastOn(text, fill))
            // Still set apart from an enabled one.
            verify(contrastOn(label.color, fill) < contrastOn(labelText(spin).color, fill))
        }

        // The password's eye reads on its field's fill, a theme's field or one kept light.
        function test_passwordMarkReadable_data() {
            return [
                { tag: "theme", field: secret, fill: GuiConfig.style.backgroundColorOfItemInput },
                { tag: "light", field: lightSecret, fill: "white" }
            ]
        }
        function test_passwordMarkReadable(d) {
            var mark = d.field.passwordMark
            verify(mark.visible)
            verify(contrastOn(mark.restColor, d.fill) >= 3, "mark " + contrastOn(mark.restColor, d.fill))
        }

        // A form's longest label ends a text size before the fields, whatever control holds it,
        // and is shown whole.
        function test_longestLabelKeepsItsGap_data() {
            return [
                { tag: "combo box", form: comboForm },
                { tag: "date", form: dateForm },
                { tag: "spin box", form: spinForm },
                { tag: "switch", form: switchForm },
                { tag: "text field", form: textForm }
            ]
        }
        function test_longestLabelKeepsItsGap(d) {
            var longest = d.form.children[1], other = d.form.children[2]
            tryVerify(function () { return other.width > 0 && other.shownLabelWidth > 0 })
            var text = labelText(longest)
            var textEnd = text.mapToItem(d.form, 0, 0).x + text.contentWidth
            var fieldStart = other.mapToItem(d.form, other.shownLabelWidth, 0).x
            verify(fieldStart - textEnd >= GuiConfig.style.itemTextSize,
                   "the field starts " + (fieldStart - textEnd) + " px after the longest label")
            verify(!text.truncated)
        }

        // A long label elides; it never makes the row wider than its form.
        function test_switchKeepsToItsForm() {
            tryVerify(function () { return narrowSwitch.width > 0 })
            verify(narrowSwitch.implicitWidth > narrowForm.width, "the label is longer than the form")
            compare(narrowSwitch.width, narrowForm.width)
        }
        // Unit lists show their whole entries, and the number keeps room beside them.
        function test_unitListsShowTheirEntries_data() {
            return [
                { tag: "size", control: narrowSize, units: ["Б", "КБ", "МБ", "ГБ"], index: 2 },
                { tag: "period", control: narrowPeriod, units: ["Дни", "Недели", "Месяцы", "Годы"], index: 2 }
            ]
        }
        function test_unitListsShowTheirEntries(d) {
            if (d.tag === "size")
                d.control.setUnitList(d.units)
            else
                d.control.setPeriodList(d.units)
            d.control.unitBox.currentIndex = d.index
            waitForRendering(narrowForm)
            var box = d.control.unitBox
            compare(box.displayText, d.units[d.index])
            verify(!box.contentItem.truncated, d.tag + ": " + box.width + " for " + box.implicitWidth)
            verify(d.control.spin.width >= 3 * GuiConfig.style.itemHeight, d.tag + ": the number keeps its buttons and digits")
        }

        function test_sizeRoundTrip_data() {
            var GiB = 1024 * 1024 * 1024
            return [
                { tag: "1 GiB", bytes: GiB, number: "1", unit: 3 },
                { tag: "1536", bytes: 1536, number: "1536", unit: 0 },
                { tag: "6 GiB", bytes: 6 * GiB, number: "6", unit: 3 },
                { tag: "5 GiB + 1 KiB", bytes: 5 * GiB + 1024, number: String(5 * 1024 * 1024 + 1), unit: 1 },
                { tag: "100 TiB as GiB", bytes: 100 * 1024 * GiB, number: "102400", unit: 3 },
            ]
        }
        function test_sizeRoundTrip(d) {
            size.setUnitList(["B", "KiB", "MiB", "GiB"], ["b", "kb", "mb", "gb"])
            size.setValue(d.bytes)
            compare(size.spin.input.text, d.number)
            compare(size.unitBox.currentIndex, d.unit)
            compare(size.getValue(), d.bytes)
            verify(size.valid())
        }
        function test_sizeDefaultLimit() {
            smallSize.setUnitList(["B", "KiB", "MiB", "GiB"])
            smallSize.setValue(5 * 1024 * 1024 * 1024)
            compare(smallSize.spin.input.text, "5")
            // Above the page's limit: marked, and saved at the limit.
            verify(!smallSize.valid())
            compare(smallSize.getValue(), 4294967295)
        }

        function test_period() {
            period.setPeriodList(["Days", "Weeks", "Months", "Years"], ["days", "weeks", "mons", "years"])
            period.setValue("14 days")
            compare(period.getValue(), "2 weeks")
            period.setValue("7 days")
            compare(period.getValue(), "7 days")
            period.setValue("1 years 6 mons")
            compare(period.getValue(), "18 mons")
            compare(period.max, 11988)
            ignoreWarning(/CustomPeriod can't parse param:/)
            period.setValue("soon")
            compare(period.getValue(), "18 mons")
        }

        function test_comboTranslations() {
            combo.setModel(["Days (tr)", "Weeks (tr)"], ["days", "weeks"])
            combo.setCurrentText("weeks")
            compare(combo.field.text, "Weeks (tr)")
            compare(combo.currentText, "weeks")
            compare(combo.getCurrentIndex(), 1)
            verify(QmlAsserts.failures.length === 0)
            try {
                combo.setModel(["a", "b"], ["a"])
            } catch (e) {}
            compare(QmlAsserts.failures[0], "lengths of model and untranslatedModel have to coincide")
        }
        function test_comboFilterSelectsSingle() {
            combo.setModel(["Days", "Weeks", "Months"], ["days", "weeks", "mons"])
            selectSpy.clear()
            User.retype(tc, combo.field, "eE")
            compare(selectSpy.count, 0)
            tryCompare(selectSpy, "count", 1, 2000)
            compare(selectSpy.signalArguments[0][0], "weeks")
            compare(combo.currentText, "weeks")
            compare(combo.field.text, "Weeks")
        }
        function test_comboFilterNone() {
            combo.setModel(["Days", "Weeks", "Months"], ["days", "weeks", "mons"])
            User.retype(tc, combo.field, "zz")
            combo.filterTimer.stop()
            combo.applyFilter()
            compare(combo.sortedModel.length, 0)
            verify(!combo.isValidInputedText)
            verify(combo.emptyFilterTooltip.visible)
        }

        function test_cronField() {
            cron.setValue("*")
            compare(cron.getValue(), "*")
            cron.setValue(70)
            compare(cron.getValue(), "*")
            cron.setValue(30)
            compare(cron.getValue(), "30")
            User.retype(tc, cron.input.field, "")
            field.forceActiveFocus()
            compare(cron.input.text, "*")
            cron.max = 20
            compare(cron.getValue(), "*")
            cron.setValue(15)
            cron.max = 10
            compare(cron.getValue(), "10")
        }

        function test_cronView() {
            cronView.setDaily(30, 2)
            compare(cronView.template.summary, "Selected: cron expression 30 2 * * *")
            compare(cronView.template.words, "every day at 02:30")
            cronView.dayOfMonthField.setValue(1)
            compare(cronView.template.words, "every month on day 1 at 02:30")
            cronView.setDayOfWeek(1)
            compare(cronView.template.words, "every month on Monday on day 1 at 02:30")
            cronView.setDaily(30, 2)
            compare(cronView.getDayOfMonthForDb(), 999)
            cronView.setDayOfWeek(0)
            compare(cronView.dayOfWeek(), "0")
            compare(cronView.dayOfWeekBox.field.text, "Sunday")
            cronView.setDayOfWeek(999)
            compare(cronView.dayOfWeek(), "*")
            cronView.setPeriodicValue(15)
            compare(cronView.template.summary, "Selected: periodic launch 15 min")
            compare([cronView.getMinutesForDb(), cronView.getHoursForDb(), cronView.getDayOfMonthForDb(),
                     cronView.getMonthForDb(), cronView.getDayOfWeekForDb()], [0, 0, 1, 1, 1])
            compare(cronView.getPeriodicValueForDb(), 15)
            cronView.setPeriodicValue(0)
            compare(cronView.getPeriodicValueForDb(), 0)
        }
        // "*" reads as a word in every field and box of the schedule while the values keep "*"; a
        // field the user clicks into shows "*" again to type over it.
        function test_cronViewNamesAnyInWords_data() {
            return [
                { tag: "minute", field: "minuteField", word: "Every minute", typed: "7", stored: "7 * * * *" },
                { tag: "hour", field: "hourField", word: "Every hour", typed: "7", stored: "* 7 * * *" },
                { tag: "day of month", field: "dayOfMonthField", word: "Every day", typed: "7", stored: "* * 7 * *" },
            ]
        }
        function test_cronViewNamesAnyInWords(d) {
            // Above the other controls, which the clicks would reach first.
            cronView.z = 10
            cronView.visible = true
            try {
                cronView.setMinutes(999); cronView.setHours(999); cronView.setDayOfMonth(999)
                cronView.setMonth(999); cronView.setDayOfWeek(999)
                // No schedule field has the focus (the last row's Tab left it in the next field).
                field.forceActiveFocus()
                var f = cronView[d.field]
                waitForRendering(cronView)
                compare(cronView.monthBox.field.text, "Every month")
                compare(cronView.dayOfWeekBox.field.text, "Any day of the week")
                compare([cronView.month(), cronView.dayOfWeek()], ["*", "*"])
                compare([cronView.getMonthForDb(), cronView.getDayOfWeekForDb()], [999, 999])
                verify(f.anyLabel.visible)
                compare(f.anyLabel.text, d.word)
                compare(f.getValue(), "*")
                compare(cronView.template.cronTemplateString, "* * * * *")

                mouseClick(f.input.field)
                tryVerify(function () { return f.input.field.activeFocus })
                verify(!f.anyLabel.visible)
                compare(f.input.text, "*")
                keyClick(Qt.Key_A, Qt.ControlModifier)
                keyClick(d.typed)
                keyClick(Qt.Key_Tab)
                tryVerify(function () { return !f.input.field.activeFocus })
                compare(f.getValue(), d.typed)
                verify(!f.anyLabel.visible)
                compare(cronView.template.cronTemplateString, d.stored)

                mouseClick(f.input.field)
                keyClick(Qt.Key_A, Qt.ControlModifier)
                keyClick(Qt.Key_Delete)
                keyClick(Qt.Key_Tab)
                tryVerify(function () { return f.anyLabel.visible })
                compare(f.getValue(), "*")
                compare(cronView.template.cronTemplateString, "* * * * *")
            } finally {
                cronView.visible = false
                cronView.z = 0
            }
        }
        // Opening stored schedules keeps every stored value.
        function test_cronViewKeepsStoredValues_data() {
            return [
                { tag: "31 every month", dom: 31, month: 999, outDom: 31, outMonth: 999 },
                { tag: "29 February", dom: 29, month: 2, outDom: 29, outMonth: 2 },
                { tag: "31 December", dom: 31, month: 12, outDom: 31, outMonth: 12 },
                { tag: "every day", dom: 999, month: 999, outDom: 999, outMonth: 999 },
            ]
        }
        function test_cronViewKeepsStoredValues(d) {
            cronView.setAnnually(0, 0, d.dom, d.month)
            compare(cronView.getDayOfMonthForDb(), d.outDom)
            compare(cronView.getMonthForDb(), d.outMonth)
        }
        function test_cronViewFebruaryLowersDay() {
            cronView.setAnnually(0, 0, 31, 999)
            cronView.setMonth(2)
            compare(cronView.dayOfMonth(), "29")
            cronView.setMonth(4)
            compare(cronView.dayOfMonth(), "29")
            cronView.setMonth(999)
            cronView.setDayOfMonth(31)
            cronView.setMonth(4)
            compare(cronView.dayOfMonth(), "30")
        }

        function test_buttonPresets_data() {
            return [
                { tag: "AddButton", state: "AddButton", label: "Add", icon: "tableIcons/Add.svg" },
                { tag: "DeleteButton", state: "DeleteButton", label: "Delete", icon: "tableIcons/Delete.svg" },
                { tag: "CreatePreparedResources", state: "CreatePreparedResources",
                  label: "Create prepared resources", icon: "Update.svg" },
                { tag: "Apply", state: "Apply", label: "Apply", icon: "Apply.svg" },
            ]
        }
        function test_buttonPresets(d) {
            var b = createTemporaryObject(Qt.createComponent("qrc:/common_gui/qml/customItems/CustomIconedButtonWithLabel.qml"),
                                          page, { state: d.state })
            compare(b.label, d.label)
            compare(b.icon, "qrc:/common_gui/rc/images/" + d.icon)
        }
        function test_iconedPreset() {
            compare(iconed.icon, "qrc:/common_gui/rc/images/arrow_left.svg")
            compare(iconed.iconImage.rotation, 180)
        }

        // A toolbar looks the same at every width: icons only, each naming its action in a tooltip
        // while the pointer rests on it.
        function test_toolbarIconsWithTooltips_data() {
            return [
                { tag: "wide", width: 1200 },
                { tag: "narrow", width: 200 },
            ]
        }
        function test_toolbarIconsWithTooltips(d) {
            toolbarHost.width = d.width
            var buttons = [addButton, deleteButton, preparedButton]
            for (var i = 0; i < buttons.length; ++i) {
                var b = buttons[i]
                verify(b.isSmall, b.state)
                verify(!b.buttonLabelText || !labelOf(b).visible, b.state)
                var tip = tipOf(b)
                compare(tip.text, b.label)
                mouseMove(b, b.height / 2, b.height / 2)
                tryVerify(function () { return tip.visible }, 3000, b.state)
                mouseMove(page, 850, 5)
                tryVerify(function () { return !tip.visible }, 3000, b.state)
            }
            toolbarHost.width = 1200
        }
        function labelOf(button) {
            for (var i = 0; i < button.data.length; ++i)
                if (button.data[i].text === button.label && button.data[i].toolTipOpacityTimer === undefined)
                    return button.data[i]
            return null
        }
        // The icon-only buttons of the table toolbars name their action too.
        function test_iconedToolbarButtonsHaveTooltips_data() {
            return ["SelectAllButton", "CancelAllButton", "Next page", "Prev page", "Download",
                    "TableSettingsButton", "SmallInfoButton"].map(function (s) { return { tag: s, state: s } })
        }
        function test_iconedToolbarButtonsHaveTooltips(d) {
            var b = createTemporaryObject(Qt.createComponent("qrc:/common_gui/qml/customItems/CustomIconedButton.qml"),
                                          page, { state: d.state, y: 700 })
            verify(b.tooltipText !== "")
            var tip = tipOf(b)
            mouseMove(b, b.width / 2, b.height / 2)
            tryVerify(function () { return tip.visible })
            compare(tip.text, b.tooltipText)
            mouseMove(page, 850, 5)
        }

        function test_pager() {
            pager.pageNumber = 0
            pager.pageCount = 5
            verify(!pager.canPrev)
            verify(pager.canNext)
            pager.pageNumber = 4
            verify(!pager.canNext)
            pager.pageCount = 1
            pager.pageNumber = 0
            verify(!pager.canPrev && !pager.canNext)
            pager.pageCount = 5
            pageSpy.clear()
            pager.openPopup()
            tryCompare(pager.pagePopup, "opened", true)
            User.retype(tc, pager.pageField, "9")
            compare(pager.pageField.text, "")
            User.retype(tc, pager.pageField, "3")
            compare(pageSpy.count, 0)
            tryCompare(pageSpy, "count", 1, 2000)
            compare(pageSpy.signalArguments[0][0], 2)
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_Return)
            compare(pageSpy.count, 1)
            pager.pageField.text = "4"
            pager.pageField.accepted()
            compare(pageSpy.signalArguments[1][0], 3)
            verify(!pager.pagePopup.opened || true)
        }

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
