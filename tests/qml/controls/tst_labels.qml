import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// Labelled controls and forms: a label beside its field, cut, wrapped or whole, with its
// tooltip and required mark, and readable when disabled.
Item {
    id: page
    width: 900
    height: 700

    Column {
        width: 600
        CustomSpinBoxWithLabel { id: spin; width: 500; label: "Count"; min: 1; max: 10 }
        CustomSpinBoxWithLabel {
            id: longSpin; width: 300; labelWidth: 120; min: 0; max: 9
            label: "Notification period of a very long parameter name"
        }
        CustomTextFieldWithLabel { id: longField; width: 300; labelWidth: 120; label: longSpin.label }
        CustomComboBoxWithLabel { id: longCombo; width: 300; labelWidth: 120; label: longSpin.label }
        CustomDateTextField { id: longDate; width: 300; labelWidth: 120; label: longSpin.label }
        CustomSwitchWithLabel { id: longSwitch; width: 200; label: longSpin.label }
    }
    // A narrow form, as a property page at 800 px in Russian.
    ColumnLayout {
        id: narrowForm
        x: 560; y: 80; width: 320
        CustomSwitchWithLabel { id: narrowSwitch; label: "Применить настройки журналов ко всем медиасерверам" }
    }
    Column {
        x: 560; y: 160; width: 320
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
    // A form as wide as a card's column, with Russian labels of the length most forms have.
    Column {
        y: 1100
        width: 630
        CustomColumnLayout {
            id: russianForm
            CustomComboBoxWithLabel { Layout.fillWidth: true; label: "Размер буфера ленточного привода"; promt: "Размер буфера" }
            CustomSwitchWithLabel { Layout.fillWidth: true; label: "Клиент может удалять архивы правила" }
            CustomTextFieldWithLabel { Layout.fillWidth: true; label: "Сценарий при нормальном выполнении"; isRequiredField: true }
            CustomSpinBoxWithLabel { Layout.fillWidth: true; label: "Макс. число файлов журнала в ротации"; min: 1; max: 10 }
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
    CustomTextFieldWithLabel { id: disabledField; x: 560; y: 440; width: 320; label: "Pool"; text: "frame_fs"; enabled: false }
    DefButton { id: disabledButton; x: 560; y: 480; buttonText: "Set default values"; enabled: false }
    CustomSwitchWithLabel { id: disabledSwitch; x: 560; y: 520; width: 320; label: "Log locally"; checked: true; enabled: false }
    CustomComboBoxWithLabel { id: disabledCombo; x: 560; y: 560; width: 320; label: "Logs level"; enabled: false }
    // Given as forms give it: a width of half a row's height.
    ThreeDotButton { id: dots; x: 850; y: 100; width: GuiConfig.style.itemHeight / 2 }

    ControlsCase {
        id: tc
        name: "Labels"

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
            compare(tip.text, c.label + ":")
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

        // One rule for a form's colon, in the label: a label ends in one colon whether or not its
        // text (as a translation spells it) has one; a question keeps its mark; a switch in a
        // table's toolbar names what it shows, with no colon.
        function test_formLabelEndsInOneColon_data() {
            return [
                { tag: "without", control: "CustomTextFieldWithLabel", label: "Description", shown: "Description:" },
                { tag: "with its own", control: "CustomComboBoxWithLabel", label: "Pool:", shown: "Pool:" },
                { tag: "with a blank after it", control: "CustomSpinBoxWithLabel", label: "Cloud name: ", shown: "Cloud name:" },
                { tag: "a question", control: "CustomTextFieldWithLabel", label: "Copy the key?", shown: "Copy the key?" },
                { tag: "a switch in a form", control: "CustomSwitchWithLabel", label: "Retention period", shown: "Retention period:" },
                { tag: "a switch in a toolbar", control: "CustomSwitchWithLabel", label: "Show all", extra: "inTableHeader: true",
                  shown: "Show all" },
                { tag: "a read-only value", control: "CustomReadonlyParameter", label: "Size", shown: "Size:" },
                { tag: "required", control: "CustomTextFieldWithLabel", label: "Name", extra: "isRequiredField: true",
                  shown: /^Name:&nbsp;<font color="[^"]+">\*<\/font>$/ }
            ]
        }
        function test_formLabelEndsInOneColon(d) {
            var c = createTemporaryQmlObject("import customItems 1.0; " + d.control + " { width: 400; label: '" + d.label + "'"
                                             + (d.extra ? "; " + d.extra : "") + " }", page)
            var shown = labelText(c).text
            if (d.shown instanceof RegExp)
                verify(d.shown.test(shown), shown)
            else
                compare(shown, d.shown)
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
        // A column that asks for a label wider than a control can give leaves the field three
        // item heights (or half a narrow control); the label keeps to its column.
        function test_longLabelLeavesTheFieldItsRoom_data() {
            return [
                { tag: "text field", control: longField, field: function () { return longField.textField } },
                { tag: "combo box", control: longCombo, field: function () { return longCombo.field.parent } }
            ]
        }
        function test_longLabelLeavesTheFieldItsRoom(d) {
            var c = d.control
            c.labelWidth = 280
            var room = 3 * GuiConfig.style.itemHeight
            compare(c.shownLabelWidth, 300 - room)
            compare(d.field().x, 300 - room)
            compare(d.field().width, room)
            var t = labelText(c)
            verify(t.mapToItem(c, t.width, 0).x <= c.shownLabelWidth, "the label reaches into the field")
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


        // A disabled field's label and text stay readable on the group's fill (the dark theme
        // here): dimmed, not grey on grey.
        function test_disabledTextReadable() {
            var fill = GuiConfig.style.backgroundColorOfPageBlock
            var label = labelText(disabledField)
            verify(contrastOn(label.color, fill) >= 3, "label " + contrastOn(label.color, fill))
            var text = disabledField.textField.color
            verify(contrastOn(text, fill) >= 3, "text " + contrastOn(text, fill))
            // Still set apart from an enabled one: its label, its frame and a disabled button's
            // caption are fainter, or the page reads as one the user may change.
            verify(contrastOn(label.color, fill) < contrastOn(labelText(spin).color, fill))
            var frame = function (f) {
                var b = f.textField.background
                return Qt.rgba(b.border.color.r, b.border.color.g, b.border.color.b, b.border.color.a * b.opacity)
            }
            verify(contrastOn(frame(disabledField), fill) < contrastOn(frame(longField), fill), "frame")
            var buttonFill = disabledButton.color
            var caption = contrastOn(disabledButton.labelColor, buttonFill)
            verify(caption >= 2, "caption " + caption)
            verify(caption < contrastOn(GuiConfig.style.textColorOfEnabledItem2, buttonFill), "caption " + caption)
            // A disabled switch's frame and knob ring, and a disabled choice's arrow, fade too.
            var shown = function (c) { return contrastOn(c, fill) }
            verify(shown(disabledSwitch.indicator.border.color) < shown(longSwitch.indicator.border.color), "switch frame")
            verify(shown(disabledSwitch.indicator.children[0].border.color) < shown(GuiConfig.style.textColorOfEnabledItem1),
                   "knob ring")
            var arrow = function (combo) {
                for (var i = 0; i < combo.field.parent.children.length; ++i) {
                    var c = combo.field.parent.children[i]
                    if (c.restColor !== undefined)
                        return c
                }
                return null
            }
            verify(shown(arrow(disabledCombo).color) < shown(arrow(longCombo).color), "choice arrow")
        }


        // One field column on every form: whatever control holds the longest label, and at any
        // width, the fields (a switch's knob among them) start where the labels' share of the
        // form ends, and a label that fits there is shown whole.
        function test_fieldsStartAtTheFormsColumn_data() {
            var rows = []
            ;[500, 800].forEach(function (width) {
                [["combo box", comboForm], ["date", dateForm], ["spin box", spinForm], ["switch", switchForm],
                 ["text field", textForm]].forEach(function (f) {
                    rows.push({ tag: f[0] + " at " + width, form: f[1], width: width })
                })
            })
            return rows
        }
        function test_fieldsStartAtTheFormsColumn(d) {
            d.form.parent.width = d.width
            tryVerify(function () { return d.form.width === d.width })
            d.form.alignLabels()
            var column = LayoutLogic.formLabelWidth(d.width, GuiConfig.style.itemHeight)
            for (var i = 1; i < d.form.children.length; ++i) {
                var row = d.form.children[i]
                var start = row.indicator ? row.indicator.x : row.shownLabelWidth
                tryVerify(function () { return Math.abs((row.indicator ? row.indicator.x : row.shownLabelWidth) - column) < 1 },
                          1000, "row " + i + " starts its field at " + start + ", the column is at " + column)
                verify(!labelText(row).truncated)
            }
            d.form.parent.width = 500
        }

        // On a card's column the labels' share holds a Russian label of up to about 35 letters
        // on one line (32 beside an info button), and leaves each field at least 270 px, room
        // for a path.
        function test_russianLabelsWholeOnACard() {
            tryVerify(function () { return russianForm.width === 630 })
            russianForm.alignLabels()
            for (var i = 1; i < russianForm.children.length; ++i) {
                var row = russianForm.children[i]
                var text = labelText(row)
                tryCompare(text, "lineCount", 1, 1000, row.label)
                verify(!text.truncated, row.label)
                var start = row.indicator ? row.indicator.x : row.shownLabelWidth
                verify(row.width - start >= 270, row.label + ": the field keeps " + (row.width - start))
            }
        }

        // A long label elides; it never makes the row wider than its form.
        function test_switchKeepsToItsForm() {
            tryVerify(function () { return narrowSwitch.width > 0 })
            verify(narrowSwitch.implicitWidth > narrowForm.width, "the label is longer than the form")
            compare(narrowSwitch.width, narrowForm.width)
        }
    }
}
