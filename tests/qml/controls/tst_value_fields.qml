import QtQuick 2.15
import QtTest 1.15
import customItems 1.0
import "../UserActions.js" as User

// Spin boxes, sizes, periods and combo boxes: the values they take, show and give back.
Item {
    id: page
    width: 900
    height: 700

    Column {
        width: 600
        CustomTextField { id: field; width: 300 }
        CustomSpinBoxWithLabel { id: spin; width: 500; label: "Count"; min: 1; max: 10 }
        CustomSpinBoxWithLabel { id: quota; width: 500; label: "Quota"; mark: "Gb"; min: 0 }
        CustomSizeWithLabel { id: size; width: 500; label: "Size"; maxInBytes: Math.pow(2, 50) }
        CustomSizeWithLabel { id: smallSize; width: 500; label: "Small size" }
        CustomPeriodWithLabel { id: period; width: 500; label: "Period" }
        CustomComboBoxWithLabel { id: combo; width: 500; label: "Unit" }
    }
    Column {
        x: 560; y: 160; width: 320
        CustomSizeWithLabel { id: narrowSize; width: 320; label: "Размер буфера передачи"; labelWidth: 120 }
        CustomPeriodWithLabel { id: narrowPeriod; width: 320; label: "Срок хранения"; labelWidth: 120 }
        CustomSpinBoxWithLabel { id: narrowQuota; width: 320; label: "Storage capacity"; labelWidth: 120; unitRows: [narrowSize] }
    }
    CustomComboBoxWithLabel { id: blankCombo; x: 560; y: 400; width: 320; label: "Pool" }
    CustomComboBoxWithLabel { id: menuCombo; x: 560; y: 460; width: 320; label: "Resource type"; hasMenu: true
                              model: ["File system", "PostgreSQL"] }
    SignalSpy { id: menuSpy; target: menuCombo; signalName: "menuClicked" }
    SignalSpy { id: spinSpy; target: spin; signalName: "changed" }
    SignalSpy { id: selectSpy; target: combo; signalName: "selected" }

    ControlsCase {
        id: tc
        name: "ValueFields"

        // Typing into the unit box opens its list or its tip that nothing fits; the user closes
        // them before going on.
        function cleanup() {
            if (combo.popup.opened || combo.emptyFilterTooltip.visible)
                keyClick(Qt.Key_Escape)
            tryCompare(combo.popup, "opened", false)
            tryCompare(combo.emptyFilterTooltip, "visible", false)
        }


        // A number out of range, or none, stays as typed and is refused beside the field with the
        // range it takes; the value and the page's figure stay as they were.
        function test_spinTypingRefusedKeepsTheText_data() {
            return [{ tag: "above max", typed: "25" }, { tag: "decimal", typed: "2.5" },
                    { tag: "negative", typed: "-1" }, { tag: "letters", typed: "abc" }]
        }
        function test_spinTypingRefusedKeepsTheText(d) {
            spin.setValue(5)
            spinSpy.clear()
            User.retype(tc, spin.input.field, d.typed)
            field.forceActiveFocus()
            compare(spin.input.text, d.typed)
            compare(spin.value, 5)
            compare(spin.getValue(), 5)
            compare(spinSpy.count, 0)
            verify(spin.input.warning)
            compare(spin.numberRefusal, "Enter a whole number from " + spin.min + " to " + spin.max)
            var shown = User.findShown(spin, function (i) { return i.objectName === "numberRefusal" })
            verify(shown, "no refusal under the field")
            compare(shown.text, spin.numberRefusal)
            // Its row grows by the refusal, so it covers nothing below.
            verify(spin.height >= shown.y + shown.height, spin.height + " < " + (shown.y + shown.height))
            User.retype(tc, spin.input.field, "7")
            field.forceActiveFocus()
            compare(spin.value, 7)
            compare(spin.numberRefusal, "")
        }
        function test_spinTypingAboveMax() {
            spinSpy.clear()
            User.retype(tc, spin.input.field, "10")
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
        // Alone in a narrow form beside a unit list, the word still shows whole, from its start.
        function test_unlimitedWordShowsWhole() {
            narrowSize.setUnitList(["B", "KiB", "MiB", "GiB"])
            narrowQuota.isUnlim = true
            waitForRendering(narrowQuota)
            var f = narrowQuota.input.field
            verify(f.contentWidth <= f.width - f.leftPadding - f.rightPadding,
                   "\"" + f.text + "\" is " + f.contentWidth + " px in a field of " + (f.width - f.leftPadding - f.rightPadding))
            var wordWidth = f.width
            narrowQuota.isUnlim = false
            tryVerify(function () { return f.width < wordWidth }, 1000, "a number again has its \"-\" and \"+\"")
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


        // A choice's "⋮" is a button of its own at the box's end, past its arrow: it opens the
        // entry's settings, the arrow the list. Fixed, the entry keeps its settings open; locked,
        // the "⋮" fades and does nothing.
        function test_comboSettingsMark_data() {
            return [
                { tag: "open", enabled: true, choosable: true, clicks: 1, faded: false },
                { tag: "fixed entry", enabled: true, choosable: false, clicks: 1, faded: false },
                { tag: "locked", enabled: false, choosable: true, clicks: 0, faded: true }
            ]
        }
        function test_comboSettingsMark(d) {
            menuCombo.enabled = d.enabled
            menuCombo.choosable = d.choosable
            menuSpy.clear()
            var mark = menuCombo.menuButton
            var right = function (i) { return i.mapToItem(page, i.width, 0).x }
            var left = function (i) { return i.mapToItem(page, 0, 0).x }
            var arrow = User.find(menuCombo, function (i) { return i.source !== undefined && String(i.source) === String(imageSource.comboBoxIndicatorSource) })
            verify(arrow !== null)
            verify(right(arrow) < left(mark), "the arrow before the mark")
            verify(right(mark) <= right(menuCombo.field), "the mark inside the box")
            var dot = User.find(mark, function (i) { return i.radius !== undefined && i.children.length === 0 })
            compare(dot.opacity < 0.5, d.faded)
            mouseClick(mark)
            compare(menuSpy.count, d.clicks)
            verify(!menuCombo.popup.opened, "the mark opens no list")
            if (d.enabled && d.choosable) {
                mouseClick(arrow)
                tryCompare(menuCombo.popup, "opened", true)
                compare(menuSpy.count, d.clicks)
                menuCombo.popup.close()
                tryCompare(menuCombo.popup, "opened", false)
            }
            menuCombo.enabled = true
            menuCombo.choosable = true
            page.forceActiveFocus()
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
            waitForRendering(d.control)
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
    }
}
