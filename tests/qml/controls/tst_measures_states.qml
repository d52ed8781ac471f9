import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import customItems 1.0
import "../../../scripts/tour/measures/index.js" as Measures
import "../../../scripts/tour/measures/GreyedControls.js" as GreyedControls

// The tour's measures of what a page's state says: a field left editable under a refusal to
// save, a switch, a number or an edited record's field greyed with nothing saying why, a field's
// "⋮" that reads wrong, a section button of the rail out of the user's sight, and a sort mark the
// rows contradict. A fixture of each fault, and the look-alikes that are none.
Item {
    id: page
    width: 400
    height: 300

    // A page saying the role may not save, with a field a user could still change.
    Component {
        id: refusedForm
        Item {
            property bool refused: true
            property bool fieldEnabled: true
            anchors.fill: parent
            Text { objectName: refused ? "roleRefusal" : ""; text: "Your role does not allow saving changes" }
            TextField { y: 40; width: 160; enabled: fieldEnabled; text: "Office" }
        }
    }

    // A toolbar's switch and a form's number, greyed or not, on a page that may say the role may
    // not save.
    Component {
        id: greyedControls
        Rectangle {
            property bool refused: false
            property alias runSwitch: runSwitch
            property alias capacity: capacity
            anchors.fill: parent
            color: GuiConfig.style.backgroundColorOfPageBlock
            Text { objectName: parent.refused ? "roleRefusal" : ""; text: "Your role does not allow saving changes"; color: GuiConfig.style.textColorOfEnabledItem2 }
            CustomSwitchWithLabel { id: runSwitch; y: 30; label: "Run"; inTableHeader: true }
            CustomSpinBoxWithLabel { id: capacity; y: 80; width: 380; label: "Storage capacity"; isUnlim: true }
        }
    }

    // A form with a switch, a field among live ones and a button greyed, a choice with nothing in
    // it, and a toolbar's Add greyed: each saying why (`why`) or not, on a page that may say the
    // role may not save.
    Component {
        id: greyedForm
        Rectangle {
            property bool why: false
            property bool refused: false
            property bool noticed: false
            anchors.fill: parent
            color: GuiConfig.style.backgroundColorOfPageBlock
            PageNotice { x: 200; width: 190; visible: parent.noticed; notice: "Switch service mode on to edit." }
            Text {
                objectName: parent.refused ? "roleRefusal" : ""; color: GuiConfig.style.textColorOfEnabledItem2
                text: parent.refused ? "Your role does not allow saving changes" : ""
            }
            Column {
                y: 20
                width: 380
                CustomSwitchWithLabel {
                    width: 380; label: "Manual bucket selection"; enabled: false
                    reason: parent.parent.why ? "Fill in the keys first." : ""
                }
                CustomTextFieldWithLabel { width: 380; label: "Server address"; text: "dc01" }
                CustomTextFieldWithLabel {
                    width: 380; label: "Root certificate"; enabled: false
                    reason: parent.parent.why ? "Used with LDAPS only." : ""
                }
                CustomComboBoxWithLabel { width: 380; label: "Pool"; reason: parent.parent.why ? "Add a cloud pool first." : "" }
            }
            FormButton {
                x: 250; y: 220; buttonText: "Purge"; enabled: false
                reason: parent.why ? "Switch a log on first." : ""
            }
            Row {
                y: 262
                CustomIconedButtonWithLabel { state: "AddButton"; enabled: false; reason: parent.parent.why ? "Choose rows first." : "" }
            }
        }
    }
    // A table's toolbar as the lists have it: Approve, a Run switch and a drop-down Add greyed,
    // each with what to choose or make first (`reasons`) or silent, and the line over the rows
    // (or the empty table's) that the toolbar fills, shown or not (`said`).
    Component {
        id: waitingToolbar
        Rectangle {
            property int rows: 2
            property bool said: false
            property var reasons: ({})
            readonly property alias list: list
            width: 400
            height: 300
            color: GuiConfig.style.backgroundColorOfPageBlock
            Item {
                id: list
                property int rowCount: parent.rows
                property bool modelIsLoaded: true
                property string changeRefusal: ""
                readonly property bool changeRefusalShown: changeRefusal !== "" && rowCount > 0
                property string waitReasons: ""
                readonly property bool waitReasonsShown: waitReasons !== "" && rowCount > 0
            }
            CustomContextMenuRowLayout {
                id: bar
                table: list
                hasDefaultButtonSet: false
                CustomIconedButtonWithLabel {
                    state: "ApproveButton"; enabled: false; reason: parent.parent.reasons.approve || ""
                    refusal: parent.parent.reasons.approveRefusal || ""
                }
                CustomSwitchWithLabel { label: "Run"; inTableHeader: true; enabled: false; reason: parent.parent.reasons.run || "" }
                CustomIconedGroupButtonWithLabel {
                    state: "AddButton"; button.label: "Add rules"; enabled: false; reason: parent.parent.reasons.add || ""
                }
            }
            RefusalNotice { anchors.top: bar.bottom; width: 400; table: list; visible: shown && parent.said }
            EmptyStateText { y: 200; width: 400; visible: parent.said && parent.rows === 0; text: list.waitReasons }
        }
    }
    // A toolbar button whose preset shows another action's picture, with or without its label.
    Component {
        id: borrowedPicture
        Row {
            property alias button: button
            CustomIconedButtonWithLabel { id: button; state: "DeleteErrorsButton" }
        }
    }
    // A list the toolbar says the role may not change, and the notice over its rows.
    Component {
        id: refusedList
        Item {
            property alias list: list
            property alias notice: notice
            width: 380
            height: 200
            Item {
                id: list
                property var __listView: null
                property var modelApi: null
                function getColumn() { return [] }
                readonly property bool changeRefusalShown: true
                readonly property string changeRefusal: "You may not add rows here. Your role does not allow this."
            }
            RefusalNotice { id: notice; width: 380; table: list }
        }
    }

    // An editor's form, adding or changing a record, whose client and resource are fixed once
    // added (or, `switchedOnly`, left open), with or without the notice that says so; a month
    // greyed by the switch on its row and a start its editor names as greyed by a switch.
    Component {
        id: editedRecord
        Rectangle {
            id: editor
            property bool editing: true
            readonly property string editorState: editing ? "edit" : "add"
            property bool noticed: false
            property bool refused: false
            property bool switchedOnly: false
            readonly property bool fixes: editing && !switchedOnly
            property var switchedFields: [start]
            anchors.fill: parent
            color: GuiConfig.style.backgroundColorOfPageBlock
            PageNotice { width: 380; visible: parent.noticed; notice: "Greyed fields keep the values the record was added with and cannot be changed." }
            Text { y: 50; objectName: parent.refused ? "roleRefusal" : ""; text: parent.refused ? "Your role does not allow saving changes" : "" }
            CustomComboBoxWithLabel { y: 80; width: 380; label: "Client"; model: ["files-01"]; choosable: !parent.fixes }
            CustomTextFieldWithLabel { y: 125; width: 380; label: "Resource"; text: "/srv/share"; enabled: !parent.fixes }
            Item {
                y: 170
                width: 380
                height: 40
                readonly property Item switchItem: monthSwitch
                readonly property bool checked: monthSwitch.checked
                CustomSwitchWithLabel { id: monthSwitch; width: 200; label: "Month" }
                CustomComboBoxWithLabel { x: 200; width: 180; model: ["January"]; enabled: monthSwitch.checked }
            }
            CustomTextFieldWithLabel { id: start; y: 215; width: 380; label: "Start"; text: "01.01.2026"; enabled: !parent.editing }
        }
    }
    // A choice with the "⋮" of its entry's settings, greyed or not, and a field with a "⋮" standing
    // before a picture, as a choice's arrow stood after it.
    Component {
        id: dottedFields
        Rectangle {
            property alias choice: choice
            property alias dots: dots
            anchors.fill: parent
            color: GuiConfig.style.backgroundColorOfPageBlock
            CustomComboBoxWithLabel { id: choice; width: 380; label: "Resource type"; model: ["File system"]; hasMenu: true }
            Rectangle {
                y: 60; x: 150; width: 230; height: GuiConfig.style.itemHeight
                ThreeDotButton { id: dots; x: 170; anchors.verticalCenter: parent.verticalCenter }
                Image { x: 200; width: 16; height: 8; anchors.verticalCenter: parent.verticalCenter
                        source: imageSource.comboBoxIndicatorSource; visible: parent.parent.arrowAfterDots }
            }
            property bool arrowAfterDots: false
        }
    }
    // A figure shown as a text, typed into a field and offered by a choice (its entries shown as
    // `entries`, its values the block sizes).
    Component {
        id: figures
        Rectangle {
            property string shown: ""
            property string typed: ""
            property var entries: []
            property alias choice: choice
            anchors.fill: parent
            color: GuiConfig.style.backgroundColorOfPageBlock
            Text { text: parent.shown; color: GuiConfig.style.textColorOfEnabledItem2 }
            TextField { y: 30; width: 120; text: parent.typed }
            CustomComboBoxWithLabel { id: choice; y: 80; width: 380; label: "Block size" }
        }
    }

    // A rail of section buttons (40 px high, each `at` px into a 100-px rail) inside the menu
    // that draws the band at its top edge.
    Component {
        id: railMenu
        Item {
            id: menu
            property var at: [0, 50]
            property bool bandShown: false
            anchors.fill: parent
            function railEdge(d) { return d < 0 ? band : null }
            Item {
                width: 200
                height: 200
                Item {
                    id: rail
                    property var sectionsModel: ListModel {
                        ListElement { name: "Dashboard" }
                        ListElement { name: "Tasks" }
                    }
                    property real contentY: 0
                    function section(i) { return sections.itemAt(i) }
                    x: 10
                    y: 10
                    width: 120
                    height: 100
                    Repeater {
                        id: sections
                        model: rail.sectionsModel
                        Item {
                            property Item sectionButton: button
                            Rectangle { id: button; y: menu.at[index]; width: 100; height: 40; color: "lightgrey" }
                        }
                    }
                }
            }
            Rectangle { id: band; visible: menu.bandShown; x: 10; y: 10; width: 120; height: 20; color: "grey" }
        }
    }

    // A table whose "Size" column header shows a sort mark (1 ascending, 2 descending) over the
    // values of its rows.
    Component {
        id: sortedTable
        Item {
            id: table
            property var values: []
            property int sorting: 1
            property var __listView: null
            property bool modelIsLoaded: true
            property int rowCount: values.length
            property var modelApi: ({ get: function (row, role) { return table.values[row] } })
            function getColumn(i) { return null }
            width: 200
            height: 100
            Item {
                objectName: "columnHeader"
                property int sortingType: table.sorting
                property int role: 0
                property string fullTitle: "Size"
                width: 100
                height: 20
            }
        }
    }

    TestCase {
        name: "MeasuresStates"
        when: windowShown

        function findings(item, kind) {
            return Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height }, {
                isHeader: function (it) { return it.objectName === "columnHeader" && it.sortingType !== undefined }
            }).filter(function (f) { return f.kind === kind }).map(function (f) { return f.path + ": " + f.detail })
        }

        function test_fields_under_a_refusal_data() {
            return [
                { tag: "editable under the refusal", refused: true, enabled: true,
                  found: ["TextField \"Office\": editable while the page says the role may not save"] },
                { tag: "greyed under the refusal", refused: true, enabled: false, found: [] },
                { tag: "editable where the role may save", refused: false, enabled: true, found: [] }
            ]
        }
        function test_fields_under_a_refusal(d) {
            var item = createTemporaryObject(refusedForm, page, { refused: d.refused, fieldEnabled: d.enabled })
            waitForRendering(item)
            compare(findings(item, "dead"), d.found)
        }

        // A greyed control that says nothing reads as a state the user cannot change and does not
        // know why; its why may come from the switch itself (the role's refusal, what to choose),
        // from under the number, or, for a form's fields, from the page's refusal to save.
        function test_greyed_controls_say_why_data() {
            var why = "Your role does not allow this."
            var silentSwitch = "CustomSwitchWithLabel: a toolbar's switch greyed with nothing saying why"
            var silentNumber = "CustomSpinBoxWithLabel: a number greyed at \"Unlimited\" with nothing saying why"
            return [
                { tag: "both on", switchOn: true, numberOn: true, found: [] },
                { tag: "both greyed, silent", found: [silentSwitch, silentNumber] },
                { tag: "switch refused for the role", refusal: why, numberOn: true, found: [] },
                { tag: "switch waiting for a choice", reason: "Choose one or more rows first.", numberOn: true, found: [] },
                { tag: "switch silent beside a refusal to save", refused: true, found: [silentSwitch] },
                { tag: "number saying why", switchOn: true, numberReason: "Limits are off.", found: [] },
                { tag: "silent number on a page refusing the role", switchOn: true, refused: true, found: [] },
                { tag: "greyed number with a figure", switchOn: true, limited: true, found: [] }
            ]
        }
        function test_greyed_controls_say_why(d) {
            var item = createTemporaryObject(greyedControls, page, { refused: d.refused === true })
            item.runSwitch.enabled = d.switchOn === true
            item.runSwitch.refusal = d.refusal || ""
            item.runSwitch.reason = d.reason || ""
            item.capacity.enabled = d.numberOn === true
            item.capacity.reason = d.numberReason || ""
            item.capacity.isUnlim = d.limited !== true
            waitForRendering(item)
            compare(findings(item, "greyed"), d.found)
            // What is said under the number reads, and a greyed control's text reads at 3:1.
            compare(findings(item, "contrast"), [])
        }
        // A greyed form's switch, field or button, an empty choice and a greyed Add each say why
        // or what to do first, in a quiet line under (or beside) them or while the pointer rests
        // on the Add; a form the page says the role may not save is judged by that.
        function test_greyed_form_controls_say_why_data() {
            return [
                { tag: "silent", found: [
                    "CustomSwitchWithLabel: a form's switch greyed with nothing saying why",
                    "CustomTextFieldWithLabel: a field greyed among live ones with nothing saying why",
                    "CustomComboBoxWithLabel: a choice with nothing to choose and nothing saying what to do",
                    "FormButton: a form's button greyed with nothing saying why",
                    "CustomIconedButtonWithLabel: a toolbar's Add greyed with nothing saying why"] },
                { tag: "saying why", why: true, found: [] },
                { tag: "the role may not save", refused: true, found: [] },
                { tag: "the page says why in a notice", noticed: true,
                  found: ["CustomIconedButtonWithLabel: a toolbar's Add greyed with nothing saying why"] }
            ]
        }
        function test_greyed_form_controls_say_why(d) {
            var item = createTemporaryObject(greyedForm, page, { why: d.why === true, refused: d.refused === true,
                                                                 noticed: d.noticed === true })
            waitForRendering(item)
            compare(findings(item, "greyed").map(function (f) { return f.replace(/ "[^"]*"/g, "") }), d.found)
            // The quiet lines read on the block.
            compare(findings(item, "contrast"), [])
        }
        // A toolbar's greyed Approve, switch or Add says on the page why, over the rows or in the
        // empty table's line, not only under the pointer: the shot shows none of its tooltips.
        // Over no rows, waiting for chosen rows needs no word.
        function test_toolbar_controls_say_why_on_the_page_data() {
            var choose = "Choose one or more rows first.", one = "Choose one row first."
            var make = "Create prepared resources first."
            return [
                { tag: "silent Approve, switch and Add waiting for rows, nothing said", reasons: { run: choose, add: choose },
                  found: ["CustomIconedButtonWithLabel: a toolbar's Add greyed with nothing saying why",
                          "CustomSwitchWithLabel: a toolbar's switch greyed with its why only in a tooltip",
                          "CustomIconedGroupButtonWithLabel: a toolbar's Add greyed with its why only in a tooltip"] },
                { tag: "each waiting, nothing said", reasons: { approve: one, run: choose, add: choose },
                  found: ["CustomIconedButtonWithLabel: a toolbar's Add greyed with its why only in a tooltip",
                          "CustomSwitchWithLabel: a toolbar's switch greyed with its why only in a tooltip",
                          "CustomIconedGroupButtonWithLabel: a toolbar's Add greyed with its why only in a tooltip"] },
                { tag: "each waiting, said over the rows", said: true, reasons: { approve: one, run: choose, add: choose },
                  found: [] },
                { tag: "Approve refused for the role, nothing said",
                  reasons: { approveRefusal: "Your role does not allow this.", run: choose, add: choose },
                  found: ["CustomIconedButtonWithLabel: a toolbar's Add greyed with its why only in a tooltip",
                          "CustomSwitchWithLabel: a toolbar's switch greyed with its why only in a tooltip",
                          "CustomIconedGroupButtonWithLabel: a toolbar's Add greyed with its why only in a tooltip"] },
                { tag: "Approve refused for the role, said over the rows", said: true,
                  reasons: { approveRefusal: "Your role does not allow this.", run: choose, add: choose }, found: [] },
                { tag: "no rows, Add waiting for what to make, nothing said", rows: 0, reasons: { approve: one, run: choose, add: make },
                  found: ["CustomIconedGroupButtonWithLabel: a toolbar's Add greyed with its why only in a tooltip"] },
                { tag: "no rows, said in the empty line", rows: 0, said: true, reasons: { approve: one, run: choose, add: make },
                  found: [] }
            ]
        }
        function test_toolbar_controls_say_why_on_the_page(d) {
            var item = createTemporaryObject(waitingToolbar, page, { rows: d.rows === undefined ? 2 : d.rows,
                                                                     said: d.said === true, reasons: d.reasons })
            waitForRendering(item)
            // The control's own type, whatever holds it; its label text left out.
            var named = function (f) {
                var at = f.indexOf(": ")
                return f.substring(0, at).replace(/ "[^"]*"/g, "").split("/").pop() + f.substring(at)
            }
            compare(findings(item, "greyed").map(named), d.found)
        }
        // A bin that deletes no chosen row reads as Delete while its label is hidden.
        function test_borrowed_picture_shows_its_label_data() {
            return [
                { tag: "icon only", small: true, found: 1 },
                { tag: "labelled", small: false, found: 0 }
            ]
        }
        function test_borrowed_picture_shows_its_label(d) {
            var item = createTemporaryObject(borrowedPicture, page)
            item.button.isSmall = d.small
            waitForRendering(item)
            compare(findings(item, "toolbar").filter(function (f) {
                return f.indexOf("another action's picture") !== -1 }).length, d.found)
        }
        // A list the role may not change says so over its rows.
        function test_refused_list_says_so_over_its_rows_data() {
            return [
                { tag: "notice shown", shown: true, found: [] },
                { tag: "no notice", shown: false, found: ["a list the role may not change with nothing over its rows saying so"] }
            ]
        }
        function test_refused_list_says_so_over_its_rows(d) {
            var item = createTemporaryObject(refusedList, page)
            var texts = d.shown ? [{ item: item.notice.textItem }] : []
            var out = []
            GreyedControls.refusedLists({ tables: [item.list], texts: texts }, function (it, detail) { out.push(detail) })
            compare(out, d.found)
        }
        // An edited record's fields greyed for what it was added with say so in a notice: greyed
        // and silent, the form reads as broken.
        function test_edited_record_says_why_fields_are_fixed_data() {
            return [
                { tag: "edited, silent", found: ["CustomComboBoxWithLabel: an edited record's field greyed with nothing saying why",
                                                 "CustomTextFieldWithLabel: an edited record's field greyed with nothing saying why"] },
                { tag: "edited with the notice", noticed: true, found: [] },
                { tag: "edited, greyed by switches only", switchedOnly: true, found: [] },
                { tag: "edited, greyed by switches only, with the notice", switchedOnly: true, noticed: true,
                  found: ["PageNotice/ThemedText: a notice of fields fixed since the record was added, with no such field on the page"] },
                { tag: "edited, the role may not save", refused: true, found: [] },
                { tag: "added", editing: false, found: [] }
            ]
        }
        function test_edited_record_says_why_fields_are_fixed(d) {
            var item = createTemporaryObject(editedRecord, page, { editing: d.editing !== false, noticed: d.noticed === true,
                                                                   refused: d.refused === true, switchedOnly: d.switchedOnly === true })
            waitForRendering(item)
            compare(findings(item, "greyed").map(function (f) { return f.replace(/ "[^"]*"/, "") }), d.found)
        }
        // A "⋮" reads as a button of its own: at its field's end, and greyed with a locked field.
        function test_dots_of_a_field_data() {
            return [
                { tag: "a choice's settings", found: [] },
                { tag: "a locked choice", locked: true, found: [] },
                { tag: "greyed at full strength", locked: true, fullDots: true,
                  found: ["CustomComboBoxWithLabel/ThreeDotButton: a greyed \"⋮\" drawn as an enabled one"] },
                { tag: "an arrow after the dots", arrow: true,
                  found: ["ThreeDotButton: a \"⋮\" between a choice's entry and its arrow"] }
            ]
        }
        function test_dots_of_a_field(d) {
            var item = createTemporaryObject(dottedFields, page, { arrowAfterDots: d.arrow === true })
            item.choice.enabled = d.locked !== true
            if (d.fullDots) {
                var full = function (it) {
                    it.opacity = 1
                    for (var i = 0; i < it.children.length; ++i)
                        full(it.children[i])
                }
                full(item.choice.menuButton)
            }
            waitForRendering(item)
            compare(findings(item, "marks"), d.found)
        }
        // A greyed switch faded as far as other greyed texts may (2:1) no longer reads: its label
        // nor its outline, which shows where the switch is.
        function test_greyed_switch_reads_data() {
            return [
                { tag: "faint label", label: "#7C7C7C",
                  found: ["CustomSwitchWithLabel/CustomItemLabel/ThemedText \"Run\": disabled text 2.48:1 against what lies under it (at least 3:1)"] },
                { tag: "faint outline", outline: "#5A5A5A",
                  found: ["CustomSwitchWithLabel/Rectangle: a greyed switch's outline 1.50:1 against what lies under it (at least 3:1)"] }
            ]
        }
        function test_greyed_switch_reads(d) {
            var item = createTemporaryObject(greyedControls, page)
            item.runSwitch.enabled = false
            item.runSwitch.reason = "Choose one or more rows first."
            if (d.label)
                item.runSwitch.contentItem.textColor = d.label
            if (d.outline)
                item.runSwitch.indicator.border.color = d.outline
            waitForRendering(item)
            compare(findings(item, "contrast"), d.found)
        }

        // A figure of five digits or more shown ungrouped is a raw value; what the user types is
        // left as typed, and a choice is judged by the entry it shows.
        function test_figures_shown_grouped_data() {
            var sizes = ["65536", "8388608"]
            return [
                { tag: "an ungrouped figure", shown: "8388608", found: ["Text \"8388608\": a figure without its digits grouped"] },
                { tag: "a grouped figure", shown: "8,388,608", found: [] },
                { tag: "a short figure", shown: "4096", found: [] },
                { tag: "a typed figure", typed: "12345", found: [] },
                { tag: "a choice of raw sizes", entries: sizes,
                  found: ["CustomComboBoxWithLabel/Text \"65536\": a figure without its digits grouped"] },
                { tag: "a choice of grouped sizes", entries: ["65,536", "8,388,608"], found: [] }
            ]
        }
        function test_figures_shown_grouped(d) {
            var item = createTemporaryObject(figures, page, { shown: d.shown || "", typed: d.typed || "" })
            if (d.entries)
                item.choice.setModel(d.entries, ["65536", "8388608"])
            waitForRendering(item)
            compare(findings(item, "raw"), d.found)
        }

        function test_rail_sections_out_of_sight_data() {
            return [
                { tag: "every section inside", at: [0, 50], band: false, found: [] },
                { tag: "a section past the rail's end", at: [0, 80], band: false,
                  found: ["Rectangle: section \"Tasks\" lies outside the rail (10,90 100x40 in 10,10 120x100)"] },
                { tag: "a section under the band", at: [0, 50], band: true,
                  found: ["Rectangle: section \"Dashboard\" lies under the band at the rail's edge"] },
                { tag: "the band beside every section", at: [30, 60], band: true, found: [] }
            ]
        }
        function test_rail_sections_out_of_sight(d) {
            var item = createTemporaryObject(railMenu, page, { at: d.at, bandShown: d.band })
            waitForRendering(item)
            compare(findings(item, "rail"), d.found)
        }

        function test_sort_marks_against_the_rows_data() {
            var wrong = "Item#columnHeader: \"Size\" marked "
            return [
                { tag: "numbers in order", sorting: 1, values: [2, "9", "10"], found: [] },
                { tag: "numbers out of order", sorting: 1, values: ["10", "9"],
                  found: [wrong + "ascending over rows in another order"] },
                { tag: "moments in order", sorting: 2, values: ["2026-01-02 10:00", "2026-01-01 09:00", ""], found: [] },
                { tag: "moments out of order", sorting: 2, values: ["2026-01-01", "2026-01-02"],
                  found: [wrong + "descending over rows in another order"] },
                { tag: "words are not judged", sorting: 1, values: ["b", "a"], found: [] },
                { tag: "no mark", sorting: 0, values: ["10", "9"], found: [] }
            ]
        }
        function test_sort_marks_against_the_rows(d) {
            var item = createTemporaryObject(sortedTable, page, { values: d.values, sorting: d.sorting })
            waitForRendering(item)
            compare(findings(item, "raw"), d.found)
        }
    }
}
