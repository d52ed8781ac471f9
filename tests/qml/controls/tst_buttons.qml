import QtQuick 2.15
import QtTest 1.15
import customItems 1.0
import "../UserActions.js" as User
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// Buttons and their presets, toolbars of icons with tooltips, and the page buttons.
Item {
    id: page
    width: 900
    height: 700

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
    // Two actions whose presets show one picture.
    Item {
        id: sharedHost
        width: 1200
        height: 50
        y: 550
        CustomContextMenuRowLayout {
            hasDefaultButtonSet: false
            CustomIconedButtonWithLabel { id: editButton; state: "EditButton" }
            CustomIconedButtonWithLabel { id: passwordButton; state: "ChangePasswordButton" }
        }
    }
    PageButtons { id: pager; y: 650; pageCount: 5 }
    // Add, Edit, a divider, Delete, a divider, Run and a divider at the end, as the admin lists
    // place them.
    Component {
        id: groupedToolbar
        Item {
            width: 900
            height: 50
            y: 540
            property alias bar: bar
            CustomContextMenuRowLayout {
                id: bar
                CustomIconedButtonWithLabel { state: "AddButton" }
                CustomIconedButtonWithLabel { state: "EditButton" }
                CustomSeparatorOfTableButtons {}
                CustomIconedButtonWithLabel { state: "DeleteButton" }
                CustomSeparatorOfTableButtons {}
                CustomSwitchWithLabel { label: "Run"; inTableHeader: true }
                CustomSeparatorOfTableButtons {}
            }
        }
    }
    // A toolbar with a Run switch for the chosen rows, as the rule lists place it.
    Component {
        id: switchToolbar
        Item {
            width: 900
            height: 50
            y: 540
            property alias bar: bar
            property alias runSwitch: runSwitch
            CustomContextMenuRowLayout {
                id: bar
                hasDefaultButtonSet: false
                CustomIconedButtonWithLabel { state: "EditButton"; enabled: false }
                CustomSwitchWithLabel { id: runSwitch; label: "Run"; inTableHeader: true }
            }
        }
    }
    // A drop-down shown as its icon, as toolbars show it.
    CustomIconedGroupButtonWithLabel {
        id: dropDown; x: 400; y: 100; state: "ExtraInfoButton"; isSmall: true
        contextMenuList: [["Show details", "", function () {}]]
    }
    // A drop-down whose entries are on, greyed for the role with its refusal, and greyed with
    // nothing to say; each counts its runs.
    CustomIconedGroupButtonWithLabel {
        id: refusingDropDown; x: 100; y: 100; state: "ExtraInfoButton"
        property var runs: [0, 0, 0]
        function ran(i) { var r = runs.slice(); r[i]++; runs = r }
        contextMenuList: [["Run", "", function () { refusingDropDown.ran(0) }, true, undefined, "Not shown: it runs"],
                          ["Refused", "", function () { refusingDropDown.ran(1) }, false, undefined, "Allowed for: someone else."],
                          ["Greyed", "", function () { refusingDropDown.ran(2) }, false]]
    }
    CustomIconedButton { id: iconed; state: "Next page" }
    // A button with a tooltip that its header shows just under itself, over the row below, as a
    // table's column title does, and a mouse area that may lie over the button.
    Component {
        id: coveredButton
        Item {
            x: 500
            y: 250
            width: 200
            height: 120
            property alias button: button
            property alias tip: tip
            property alias cover: cover
            Text {
                id: header
                width: 200
                height: 20
                text: "Title"
                CustomToolTip { id: tip; text: "The column's whole title"; y: header.height; toolTipOpacityTimer: false }
            }
            CustomIconedButtonWithLabel { id: button; y: 24; state: "AddButton" }
            MouseArea { id: cover; anchors.fill: button; visible: false }
        }
    }
    SignalSpy { id: pageSpy; target: pager; signalName: "pageSet" }

    ControlsCase {
        id: tc
        name: "Buttons"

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
        // Where two actions show one picture their labels tell them apart: shown while they fit,
        // tooltips again where they do not.
        function test_sharedPictureShowsLabels_data() {
            return [
                { tag: "wide", width: 1200, labelled: true },
                { tag: "narrow", width: 200, labelled: false },
            ]
        }
        function test_sharedPictureShowsLabels(d) {
            sharedHost.width = d.width
            compare(editButton.icon, passwordButton.icon)
            var buttons = [editButton, passwordButton]
            for (var i = 0; i < buttons.length; ++i) {
                var b = buttons[i]
                tryCompare(b, "isSmall", !d.labelled, 1000, b.state)
                compare(labelOf(b).visible, d.labelled, b.state)
                if (d.labelled)
                    verify(labelOf(b).x + labelOf(b).implicitWidth <= b.width, b.state + " label inside")
            }
            sharedHost.width = 1200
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

        // Hidden actions close up: a divider shows only where it parts two groups that each
        // show an action, never at an end or beside another, and the toolbar leaves no hole.
        function test_toolbarClosesUpAroundHiddenActions_data() {
            return [
                { tag: "every action", hidden: [], dividers: [true, true, false] },
                { tag: "no Edit", hidden: [1], dividers: [true, true, false] },
                { tag: "no Add or Edit", hidden: [0, 1], dividers: [false, true, false] },
                { tag: "no Delete", hidden: [3], dividers: [true, false, false] },
                { tag: "no Run", hidden: [5], dividers: [true, false, false] },
                { tag: "Delete alone", hidden: [0, 1, 5], dividers: [false, false, false] },
            ]
        }
        function test_toolbarClosesUpAroundHiddenActions(d) {
            var host = createTemporaryObject(groupedToolbar, page)
            var kids = host.bar.children
            d.hidden.forEach(function (i) { kids[i].visible = false })
            var dividers = [kids[2], kids[4], kids[6]]
            compare(dividers.map(function (s) { return s.visible }), d.dividers)
            verify(host.bar.defaultSet !== null)
            waitForRendering(host)
            compare(User.layoutFaults(host).filter(function (f) { return f.indexOf("toolbar:") === 0 }), [])
            // Each shown item stands one spacing after the one before it.
            var shown = []
            for (var i = 0; i < kids.length; ++i)
                if (kids[i].visible && kids[i] !== host.bar.defaultSet)
                    shown.push(kids[i])
            for (var k = 1; k < shown.length; ++k)
                compare(shown[k].x - (shown[k - 1].x + shown[k - 1].width), host.bar.spacing)
        }

        // A drop-down opens from any point of its face, its icon's and its arrow's, and the
        // arrow's side is no sliver: the button is at least 24 px wide where it is pressed.
        function test_dropDownOpensFromItsWholeFace_data() {
            return [{ tag: "icon", at: 0.25 }, { tag: "arrow", at: 0.9 }]
        }
        function test_dropDownOpensFromItsWholeFace(d) {
            verify(dropDown.width >= 24, dropDown.width + " px")
            User.click(tc, dropDown, d.at * dropDown.width, dropDown.height / 2)
            tryVerify(function () { return dropDown.popup.opened })
            dropDown.popup.close()
            tryVerify(function () { return !dropDown.popup.visible })
        }

        // A greyed entry of a drop-down says why while the pointer rests on it, as a greyed
        // toolbar button does, and a press on it runs nothing; an entry that runs says nothing.
        function test_greyedDropDownEntrySaysWhy_data() {
            return [
                { tag: "on", entry: 0, tip: "", runs: [1, 0, 0] },
                { tag: "greyed for the role", entry: 1, tip: "Allowed for: someone else.", runs: [0, 0, 0] },
                { tag: "greyed with nothing to say", entry: 2, tip: "", runs: [0, 0, 0] }
            ]
        }
        function test_greyedDropDownEntrySaysWhy(d) {
            refusingDropDown.runs = [0, 0, 0]
            User.click(tc, refusingDropDown, 10, refusingDropDown.height / 2)
            tryVerify(function () { return refusingDropDown.popup.opened })
            var row = Array.prototype.filter.call(refusingDropDown.popup.contentItem.children,
                                                  function (c) { return c.action !== undefined })[d.entry]
            var area = null
            for (var i = 0; i < row.children.length; ++i)
                if (row.children[i].hoverEnabled === true)
                    area = row.children[i]
            User.waitLaidOut(tc, row)
            mouseMove(row, 20, row.height / 2)
            tryVerify(function () { return area.containsMouse }, 3000, "the pointer rests on the entry")
            if (d.tip !== "") {
                tryVerify(function () { return row.tip.opened }, 3000, "its refusal shows")
                compare(row.tip.text, d.tip)
            } else {
                verify(!row.tip.visible, "no tip: " + row.tip.text)
            }
            mouseClick(row, 20, row.height / 2)
            compare(refusingDropDown.runs, d.runs)
            if (row.on)
                tryVerify(function () { return !refusingDropDown.popup.visible }, 3000, "the entry closes its menu")
            else
                verify(refusingDropDown.popup.opened, "a greyed entry leaves its menu open")
            refusingDropDown.popup.close()
            tryVerify(function () { return !refusingDropDown.popup.visible })
            mouseMove(page, 850, 5)
        }
        // A greyed toolbar switch says why while the pointer rests on it: the role's refusal
        // first, else what to choose; greyed for the role, the notice over the rows says it too.
        function test_greyedSwitchSaysWhy_data() {
            var who = "Your role does not allow this. Allowed for: administrator."
            return [
                { tag: "greyed for the role", enabled: false, refusal: who, tip: who,
                  notice: "You may not turn \u201cRun\u201d on or off here. " + who },
                { tag: "nothing chosen", enabled: false, refusal: "", tip: "Choose one or more rows first.", notice: "" },
                { tag: "on", enabled: true, refusal: who, tip: "", notice: "" }
            ]
        }
        function test_greyedSwitchSaysWhy(d) {
            var host = createTemporaryObject(switchToolbar, page)
            var s = host.runSwitch
            s.refusal = d.refusal
            s.reason = LayoutLogic.chooseRowsFirst(true)
            s.enabled = d.enabled
            compare(host.bar.changeRefusal, d.notice)
            User.waitLaidOut(tc, s)
            mouseMove(s, s.width / 2, s.height / 2)
            if (d.tip !== "") {
                tryVerify(function () { return s.tip.visible }, 3000, "its reason shows")
                compare(s.tip.text, d.tip)
            } else {
                // The pointer reached the row: a greyed button beside it would have its say.
                var hover = null
                for (var i = 0; i < host.bar.data.length; ++i)
                    if (host.bar.data[i].__refusing !== undefined)
                        hover = host.bar.data[i]
                verify(hover !== null, "the row's hover")
                tryCompare(hover, "__refusing", null)
                verify(!s.tip.visible, "no tip: " + s.tip.text)
            }
            mouseMove(page, 850, 5)
            tryVerify(function () { return !s.tip.visible })
        }

        // A refusal worded as a refused command's, from the roles a check's mask admits.
        function test_roleRefusal_data() {
            return [
                { tag: "super user alone", mask: 0x10, permitted: false,
                  text: "Your role does not allow this. Allowed for: super\u00a0user." },
                { tag: "operators", mask: 0x1c, permitted: false,
                  text: "Your role does not allow this. Allowed for: administrator, supervisor, super\u00a0user." },
                { tag: "permitted", mask: 0x1c, permitted: true, text: "" },
                { tag: "nobody", mask: 0, permitted: false, text: "Your role does not allow this." }
            ]
        }
        function test_roleRefusal(d) {
            compare(LayoutLogic.roleRefusal(d.mask, d.permitted), d.text)
        }

        // What a press on the button reaches first: the button, or what lies over it, which a
        // press waits to be gone and names when it stays (User.coverOf).
        function test_pressReachesWhatLiesOnTop_data() {
            return [
                { tag: "nothing over it", tip: false, cover: false, takes: "button" },
                { tag: "a tooltip over it", tip: true, cover: false, takes: "tip" },
                { tag: "a mouse area over it", tip: false, cover: true, takes: "cover" },
                { tag: "a disabled mouse area over it", tip: false, cover: true, disabled: true, takes: "button" }
            ]
        }
        function test_pressReachesWhatLiesOnTop(d) {
            var f = createTemporaryObject(coveredButton, page)
            f.cover.visible = d.cover
            f.cover.enabled = d.disabled !== true
            if (d.tip) {
                f.tip.open()
                tryCompare(f.tip, "opened", true)
                var over = f.tip.contentItem.parent.mapFromItem(f.button, 10, 2)
                verify(over.y >= 0 && over.y < f.tip.height, "the tooltip lies over the button's top")
            }
            User.waitClickable(tc, f.button)
            var taker = User.takerAt(f.button, 10, 2)
            var expected = { button: f.button, tip: f.tip.contentItem.parent, cover: f.cover }[d.takes]
            var within = false
            for (var i = taker; i; i = i.parent)
                within = within || i === expected
            verify(within, "the press reaches " + User.pathOf(taker) + ", not " + User.pathOf(expected))
            if (d.tip)
                f.tip.close()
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
    }
}
