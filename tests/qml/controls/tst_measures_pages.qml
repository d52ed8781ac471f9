import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls 2.15 as C2
import customItems 1.0
import "../../../scripts/tour/measures/index.js" as Measures
import "../../../scripts/tour/Allowed.js" as Allowed

// The tour's measures of a page's parts: a toolbar that leaves a hidden action's hole or shows
// one picture for two actions, a notice shown as a bare paragraph, a count that disagrees with
// its word, a list to choose from that says nothing while Apply or Next is greyed or Apply hidden, a form's row whose
// controls stand crammed together, a size shown as a bare count of bytes and a title bar's greyed
// Apply that hardly reads.
Item {
    id: page
    width: 900
    height: 600

    // A page as the stack holds one: it asks for pages and closes.
    component FakePage: Item {
        signal seted(var page, string title, var args)
        signal closed()
        anchors.fill: parent
    }
    component PickList: C1.TableView {
        y: 60
        width: 400
        height: 200
        selectionMode: C1.SelectionMode.MultiSelection
        model: ListModel {
            ListElement { name: "ws-accounting" }
            ListElement { name: "ws-reception" }
        }
        C1.TableViewColumn { role: "name"; title: "Name"; width: 200 }
    }

    Component {
        id: holedToolbar
        // Too narrow for labels: the repeated pictures stand bare.
        Item {
            width: 400
            height: 50
            CustomContextMenuRowLayout {
                CustomIconedButtonWithLabel { state: "AddButton" }
                CustomIconedButtonWithLabel { state: "EditButton"; visible: false }
                // The room a hidden action leaves: a transparent gap a button wide.
                Rectangle {
                    color: "transparent"
                    width: GuiConfig.style.itemHeight
                    height: GuiConfig.style.itemHeight
                    function getWidthWithLabel() { return width }
                }
                CustomIconedButtonWithLabel { state: "DeleteButton" }
                CustomIconedButtonWithLabel { state: "EditButton" }
                CustomIconedButtonWithLabel { state: "ChangePasswordButton" }
                // A drop-down shows its own button's picture.
                CustomIconedGroupButtonWithLabel { state: "IncreaseButton" }
                CustomIconedButton { icon: "qrc:/common_gui/rc/images/Info.svg" }
            }
        }
    }
    // A page's own row of buttons shown as icons, as above a storage table.
    Component {
        id: iconRow
        Row {
            CustomIconedButtonWithLabel { state: "AddButton"; isSmall: true }
            CustomIconedButtonWithLabel { state: "IncreaseButton"; isSmall: true }
            CustomIconedButtonWithLabel { state: "EditButton"; isSmall: true }
        }
    }
    // Two actions with one picture, each labelled beside it.
    Component {
        id: labelledToolbar
        Item {
            anchors.fill: parent
            property alias bar: labelledBar
            CustomContextMenuRowLayout {
                id: labelledBar
                CustomIconedButtonWithLabel { state: "EditButton" }
                CustomIconedButtonWithLabel { state: "ChangePasswordButton" }
            }
        }
    }
    Component {
        id: groupedToolbar
        Item {
            anchors.fill: parent
            CustomContextMenuRowLayout {
                CustomIconedButtonWithLabel { state: "AddButton" }
                CustomIconedButtonWithLabel { state: "EditButton" }
                CustomSeparatorOfTableButtons {}
                CustomSeparatorOfTableButtons { visible: false }
                // Hidden, its picture repeats none that shows.
                CustomIconedButtonWithLabel { state: "ChangePasswordButton"; visible: false }
                CustomIconedButtonWithLabel { state: "DeleteButton" }
            }
        }
    }
    Component {
        id: notices
        FakePage {
            Column {
                ThemedText { text: "Your role does not allow saving changes on this page." }
                ThemedText { text: "[Error] Module oVirt has no rule table" }
                ThemedText { width: 120; wrapMode: Text.WordWrap; text: "Hidden columns come back once the owner logs in" }
                PageNotice { notice: "Select the clients to add, then press Apply." }
                ThemedText { text: "No clients yet" }
                ThemedText { textFormat: Text.RichText; text: "<html><body>Task 42 started. Task 42 ended.</body></html>" }
                ThemedText { text: "Properties" }
                MouseArea {
                    width: 300
                    height: 20
                    ThemedText { text: "Press here to open the list of rules." }
                }
            }
        }
    }
    // A notice over a table, set in from the table's edges as a page's margins set it, and one
    // edge to edge with its table (at the height of a row apart: a notice of its own) beside it.
    Component {
        id: noticesOverTables
        FakePage {
            PageNotice { x: 5; y: 5; width: 390; notice: "Select the clients to add, then press Apply." }
            PickList { x: 0; y: 60 }
            PageNotice { x: 450; y: 5; width: 400; notice: "Select the groups to add, then press Apply." }
            PickList { x: 450; y: 60 }
            PageNotice { x: 460; y: 300; width: 200; notice: "Nothing chosen." }
        }
    }
    Component {
        id: pickWithoutHint
        FakePage {
            ApplyButton { enabled: false }
            PickList {}
        }
    }
    Component {
        id: pickWithHint
        FakePage {
            ApplyButton { enabled: false }
            PageNotice { notice: "Select the clients to add, then press Apply." }
            PickList {}
        }
    }
    Component {
        id: pickChosen
        FakePage {
            ApplyButton { enabled: false }
            PickList { Component.onCompleted: selection.select(0) }
        }
    }
    // A wizard's step over a list: its Next greyed until rows are chosen, with or without the line.
    Component {
        id: nextWithoutHint
        FakePage {
            property bool hinted: false
            CustomIconedButtonWithLabel { state: "Next"; label: "Next"; enabled: false }
            PageNotice { y: 30; visible: parent.hinted; notice: "Select the clients, then press Next." }
            PickList {}
        }
    }
    // A list of boxes whose Apply shows only once one is ticked, as the mail tree's page has it.
    Component {
        id: boxesApplyHidden
        FakePage {
            property bool hinted: false
            property Item applyButton: ApplyButton { parent: null; visible: false }
            PageNotice { y: 30; visible: parent.hinted; notice: "Tick the mail objects to restore, then press Apply." }
            PickList { C1.TableViewColumn { role: "name"; delegate: C2.CheckBox { checkable: true } } }
        }
    }
    // A number field and the unit picked beside it, as a replication's period shows them.
    Component {
        id: numberAndUnit
        Row {
            property int value: 1
            property var units: ["mins", "hours", "days"]
            width: 400
            CustomSpinBoxWithLabel { id: spin; width: 200; min: 0; max: 99; Component.onCompleted: setValue(parent.value) }
            CustomComboBox { width: 120; model: parent.units }
        }
    }
    // A form's row of a number field and its "-" button `gap` px after it; the field `fieldWidth` wide.
    Component {
        id: numberRow
        Item {
            property string label: "Retention period"
            property int gap: 5
            property int fieldWidth: 120
            property string figures: "30"
            function getLabelLength() { return 120 }
            function setLabelWidth(width) {}
            width: 400
            height: GuiConfig.style.itemHeight
            ThemedText { text: parent.label }
            CustomTextField { id: number; x: 150; width: parent.fieldWidth; height: parent.height; text: parent.figures
                              readOnly: !/^[0-9]+$/.test(parent.figures) }
            DefButton { x: number.x + number.width + parent.gap; buttonText: "-" }
        }
    }
    // A cell of a size column, as a table draws it.
    Component {
        id: sizeCell
        Item {
            property string convertedText: "42949672960"
            property var figureRoles: []
            property int role: 0
            property string title: "Size"
            readonly property var __table: ({ columns: [title] })
            width: 200
            height: 30
            Text { text: parent.convertedText }
        }
    }
    // A card `offset` px down a scrolled view 200 px high, `tall` px tall: in a scroll view of the
    // pages, or in a list's flickable with a bar that shows only while the user scrolls, or with
    // the lists' own bar.
    component FlickedCard: Flickable {
        id: flicked
        property real offset: 0
        property real tall: 100
        width: 300
        height: 200
        contentHeight: tall
        Rectangle { width: 200; height: flicked.tall; color: "grey" }
    }
    Component {
        id: scrolledCard
        Item {
            id: holder
            property real offset: 0
            property real tall: 100
            width: 300
            height: 200
            CustomScrollView {
                Rectangle { y: holder.offset; width: 200; height: holder.tall; color: "grey" }
            }
        }
    }
    Component { id: flickedPlain; FlickedCard { C2.ScrollBar.vertical: C2.ScrollBar {} } }
    // The list above, in a page whose own bar shows: scrolling the page brings it whole.
    Component {
        id: nestedCard
        Item {
            property real offset: 0
            property real tall: 100
            width: 300
            height: 200
            CustomScrollView {
                Item {
                    width: 250
                    height: 400
                    FlickedCard { tall: 400; C2.ScrollBar.vertical: C2.ScrollBar {} }
                }
            }
        }
    }
    // A title bar with its greyed Apply, as pages have it, or `faded` as it was: the bar's text
    // colour at 40 % opacity.
    Component {
        id: greyedApply
        Rectangle {
            property bool faded: false
            width: 400
            height: 2 * GuiConfig.style.itemHeightWithSpacings
            color: GuiConfig.style.backgroundColorOfDefaultItem
            Item {
                y: parent.height
                width: parent.width
                ApplyButton {
                    enabled: false
                    Component.onCompleted: {
                        if (faded) {
                            iconColor = onBar
                            opacity = 0.4
                        }
                    }
                }
            }
        }
    }
    Component { id: flickedThemed; FlickedCard { C2.ScrollBar.vertical: ThemedScrollBar {} } }
    Component {
        id: counted
        Item {
            property string text: ""
            anchors.fill: parent
            ThemedText { text: parent.text }
        }
    }

    TestCase {
        name: "MeasuresPages"
        when: windowShown

        function findings(item, kind) {
            return Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height }).filter(function (f) {
                return f.kind === kind
            }).map(function (f) { return f.detail })
        }

        // An empty gap left between two actions where an action is hidden; one pencil for Edit
        // and Change password, one plus for Add and a drop-down's Increase; a user picture no
        // tooltip names; a page's row of icons with two pluses. Grouped actions with a divider
        // between them, another one and a hidden pencil left out, are none.
        function test_toolbar_holes_and_pictures_data() {
            var gap = GuiConfig.style.itemHeight + 2 * GuiConfig.style.itemSpacing
            return [
                { tag: "holes and repeats", bar: holedToolbar, found: [
                    "a gap of " + gap + " px between \"Add\" and \"Delete\"",
                    "\"Edit\" and \"Change password\" show one picture",
                    "\"Add\" and \"Increase\" show one picture",
                    "CustomIconedButton shows a picture that no tooltip names"] },
                { tag: "a page's icon row", bar: iconRow, found: ["\"Add\" and \"Increase\" show one picture"] },
                { tag: "distinct, one hidden", bar: groupedToolbar, found: [] },
                { tag: "one picture, labelled", bar: labelledToolbar, found: [] }
            ]
        }
        function test_toolbar_holes_and_pictures(data) {
            var bar = createTemporaryObject(data.bar, page)
            // Labels come once the toolbar has settled on them.
            if (bar.bar !== undefined)
                tryVerify(function () { return bar.bar.labelled && !bar.bar.children[0].isSmall })
            waitForRendering(bar)
            compare(findings(bar, "toolbar"), data.found)
        }

        // An exception holds for its own shot, kind, item and, where it names one, finding; the
        // same finding elsewhere is reported.
        function test_exceptions_hold_where_they_are_named_data() {
            var drives = "/TapeDrivesProperties/ContentItem#PropertyPage/CustomScrollView/ScrollViewHelper/ScrollContent/TapeDeviceTable/ScrollViewHelper/ListView"
            var row = "/BlockDevicesTableView/ContentItem#StorageTablePage/Toolbar/Row"
            var pair = "\"Add\" and \"Increase\" show one picture"
            var cartridges = "Window/DashboardPage/ContentItem#CustomStackView/StackView/TapeCartridgesTableView/ContentItem#TapePage/CustomTableView/ScrollViewHelper/ModelHeaderDelegate#columnHeader/ThemedText "
            var status = "Window/MainMenu/StatusPanel/Status/PageText "
            return [
                { tag: "its own shot", shot: "page-tapeDrivesProperties", kind: "sideways", path: drives, excused: true },
                { tag: "another page's shot", shot: "page-tapeLibrariesProperties", kind: "sideways", path: drives, excused: false },
                { tag: "another kind", shot: "page-tapeDrivesProperties", kind: "cut", path: drives, excused: false },
                { tag: "another item", shot: "page-tapeDrivesProperties", kind: "sideways", path: drives.replace("TapeDeviceTable", "PoolTable"), excused: false },
                { tag: "the named finding", shot: "page-blockDevicesTableView", kind: "toolbar", path: row, detail: pair, excused: true },
                { tag: "another finding of the item", shot: "page-blockDevicesTableView", kind: "toolbar", path: row,
                  detail: "\"Edit\" and \"Delete\" show one picture", excused: false },
                // Texts the system spells so: a unit in a title, a count before a fixed plural.
                { tag: "a cartridge title's unit", shot: "page-tapeCartridgesTableView", kind: "raw",
                  path: cartridges + "\"Free capacity, GB\"", excused: true },
                { tag: "a unit in another cartridge title", shot: "page-tapeCartridgesTableView", kind: "raw",
                  path: cartridges + "\"Volume tag, GB\"", excused: false },
                { tag: "a status line's fixed plural", shot: "main-window", kind: "plural",
                  path: status + "\"1 obsoleted rules\"", excused: true },
                { tag: "a count of the program's own words", shot: "main-window", kind: "plural",
                  path: status + "\"1 Years\"", excused: false }
            ]
        }
        function test_exceptions_hold_where_they_are_named(data) {
            var why = Allowed.excuse(data.shot, { kind: data.kind, path: data.path, detail: data.detail || "" })
            compare(why !== "", data.excused, why)
        }

        // Sentences, a report line and wrapped lines that stand on the page bare; the same in the
        // notice, short labels, an empty table's line and a button's caption are none.
        function test_bare_notices() {
            var item = createTemporaryObject(notices, page)
            waitForRendering(item)
            var paths = Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height }).filter(function (f) {
                return f.kind === "notice"
            }).map(function (f) { return f.path.replace(/^.*\//, "") })
            compare(paths, ["ThemedText \"Your role does not allow saving changes…\"",
                            "ThemedText \"[Error] Module oVirt has no rule table\"",
                            "ThemedText \"Hidden columns come back once the owner…\""])
        }

        // A notice set a few pixels in from the table it stands over; one whose edges are the
        // table's, and a narrow one well under another table, are none.
        function test_notices_keep_their_tables_edges() {
            var item = createTemporaryObject(noticesOverTables, page)
            waitForRendering(item)
            compare(findings(item, "notice"), ["starts 5 px right of the table under it", "ends 5 px left of the table's end under it"])
        }

        function test_counts_agree_with_their_words_data() {
            return [
                { tag: "one rule", text: "1 obsoleted rules", word: "rules" },
                { tag: "one request", text: "1 client requests to add rule", word: "requests" },
                { tag: "one server", text: "1 unauthorized media servers", word: "servers" },
                { tag: "one year", text: "1 Years", word: "Years" },
                { tag: "one minute", text: "1 mins", word: "mins" },
                { tag: "one client, Russian", text: "1 неавторизованные клиенты", word: "клиенты" },
                { tag: "twenty-one days", text: "21 дней", word: "дней" },
                { tag: "three of the genitive plural", text: "3 клиентов", word: "клиентов" },
                { tag: "one rule, agreeing", text: "1 obsoleted rule", word: "" },
                { tag: "many rules", text: "3 obsoleted rules", word: "" },
                { tag: "a status", text: "1 Status", word: "" },
                { tag: "a count before a preposition", text: "1 of 5 pages", word: "" },
                { tag: "eleven clients, Russian", text: "11 клиентов", word: "" },
                { tag: "one day, Russian", text: "1 день", word: "" },
                { tag: "five clients, Russian", text: "5 неавторизованных клиентов", word: "" },
                { tag: "a rate", text: "1 blocks/min", word: "" },
            ]
        }
        function test_counts_agree_with_their_words(d) {
            var item = createTemporaryObject(counted, page, { text: d.text })
            waitForRendering(item)
            var found = findings(item, "plural")
            compare(found.length, d.word === "" ? 0 : 1, JSON.stringify(found))
            if (d.word !== "")
                verify(found[0].indexOf("\"" + d.word + "\" disagrees") > 0, found[0])
        }

        function test_a_number_agrees_with_the_unit_beside_it_data() {
            return [
                { tag: "one min", value: 1, units: ["min", "hours"], found: 0 },
                { tag: "one mins", value: 1, units: ["mins", "hours"], found: 1 },
                { tag: "five mins", value: 5, units: ["mins", "hours"], found: 0 },
            ]
        }
        function test_a_number_agrees_with_the_unit_beside_it(d) {
            var item = createTemporaryObject(numberAndUnit, page, { value: d.value, units: d.units })
            waitForRendering(item)
            compare(findings(item, "plural").length, d.found)
        }

        // A number, its buttons and its unit crammed on one row: controls closer than the theme's
        // spacing or over each other, a field with no room for its digits.
        function test_crammed_rows_data() {
            return [
                { tag: "apart", gap: 5, fieldWidth: 120, found: [] },
                { tag: "touching", gap: 1, fieldWidth: 120, found: ["controls 1 px apart: CustomTextField and DefButton"] },
                { tag: "over each other", gap: -10, fieldWidth: 120,
                  found: ["controls over each other: CustomTextField and DefButton"] },
                { tag: "no room for digits", gap: 5, fieldWidth: 25, found: ["a number field 10 px wide inside, too narrow for its digits"] },
                { tag: "figures wider than the field", gap: 5, fieldWidth: 60, figures: "1440000000",
                  found: ["a number field 45 px wide inside, narrower than its figures \"1440000000\" (89 px)"] },
                { tag: "figures that fit", gap: 5, fieldWidth: 60, figures: "1440", found: [] },
                { tag: "a word wider than the field", gap: 5, fieldWidth: 60, figures: "Unlimited",
                  pattern: /^a number field 45 px wide inside, narrower than its text "Unlimited" \([0-9]+ px\)$/ },
            ]
        }
        function test_crammed_rows(d) {
            var item = createTemporaryObject(numberRow, page, { gap: d.gap, fieldWidth: d.fieldWidth, figures: d.figures || "30" })
            waitForRendering(item)
            var found = findings(item, "crammed")
            if (d.pattern) {
                compare(found.length, 1, String(found))
                verify(d.pattern.test(found[0]), found[0])
            } else {
                compare(found, d.found)
            }
        }
        // A size column's bare count of bytes, where the size texts belong; an id is no size.
        function test_bare_sizes_data() {
            return [
                { tag: "size", title: "Size", text: "42949672960", found: 1 },
                { tag: "Russian capacity", title: "Ёмкость", text: "42949672960", found: 1 },
                { tag: "in its units", title: "Size", text: "40 GB", found: 0 },
                { tag: "an id", title: "ID", text: "42949672960", found: 0 },
            ]
        }
        function test_bare_sizes(d) {
            var item = createTemporaryObject(sizeCell, page, { title: d.title, convertedText: d.text })
            waitForRendering(item)
            compare(findings(item, "raw").length, d.found)
        }

        // Content past the bottom of its view with no scroll bar to say so: a card pushed down
        // by more than the view counts, or one scrolled by a bar shown only while scrolling.
        function test_content_below_the_view_data() {
            return [
                { tag: "fits", page: scrolledCard, offset: 10, tall: 150, found: [] },
                { tag: "pushed past the bottom", page: scrolledCard, offset: 80, tall: 150,
                  found: ["content runs 30 px past the bottom of its view with no scroll bar shown"] },
                { tag: "taller, with its bar", page: scrolledCard, offset: 0, tall: 400, found: [] },
                { tag: "a bar only while scrolling", page: flickedPlain, tall: 400,
                  found: ["content runs 200 px past the bottom of its view with no scroll bar shown"] },
                { tag: "the lists' bar", page: flickedThemed, tall: 400, found: [] },
                { tag: "in a page that shows its bar", page: nestedCard, tall: 400, found: [] },
            ]
        }
        function test_content_below_the_view(d) {
            var item = createTemporaryObject(d.page, page, { offset: d.offset || 0, tall: d.tall })
            waitForRendering(item)
            tryVerify(function () { return JSON.stringify(findings(item, "below")) === JSON.stringify(d.found) }, 2000,
                      JSON.stringify(findings(item, "below")))
        }

        // The greyed Apply on a title bar still reads against the bar.
        function test_greyed_title_bar_button_reads_data() {
            return [
                { tag: "as pages have it", faded: false, found: [] },
                { tag: "faded to 40 %", faded: true, found: ["disabled text 2.25:1 against what lies under it (at least 3:1)"] }
            ]
        }
        function test_greyed_title_bar_button_reads(d) {
            var item = createTemporaryObject(greyedApply, page, { faded: d.faded })
            waitForRendering(item)
            compare(findings(item, "contrast"), d.found)
        }

        // A greyed Apply or Next over a list to choose from says what to choose, unless rows are
        // chosen; boxes to tick say it while Apply shows, not while it waits hidden for a tick.
        function test_pick_lists_say_what_to_choose_data() {
            return [
                { tag: "no hint", page: pickWithoutHint, found: 1 },
                { tag: "a hint", page: pickWithHint, found: 0 },
                { tag: "rows chosen", page: pickChosen, found: 0 },
                { tag: "greyed Next, no hint", page: nextWithoutHint, found: 1 },
                { tag: "greyed Next with a hint", page: nextWithoutHint, props: { hinted: true }, found: 0 },
                { tag: "boxes, Apply hidden, no hint", page: boxesApplyHidden, found: 1 },
                { tag: "boxes, Apply hidden, a hint", page: boxesApplyHidden, props: { hinted: true }, found: 0 },
            ]
        }
        function test_pick_lists_say_what_to_choose(d) {
            var item = createTemporaryObject(d.page, page, d.props || {})
            waitForRendering(item)
            compare(findings(item, "pick").length, d.found)
        }
    }
}
