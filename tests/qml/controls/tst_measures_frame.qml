import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "../UserActions.js" as User
import "../../../scripts/tour/measures/index.js" as Measures

// The tour's measures of the page frame, the forms, contrast and hit areas: one item of each
// fault, and the look-alikes that are none.
Item {
    id: page
    width: 600
    height: 400

    // A page stack as the measures see one: its title bar's edges are the frame of its pages.
    component Stack: Item {
        property alias titleBar: bar
        property Item topPage: null
        property var titles: []
        anchors.fill: parent
        Rectangle { id: bar; x: 10; y: 10; width: 580; height: 40; color: "#00757A" }
    }
    component View: Flickable { contentWidth: width; contentHeight: height; clip: true }
    // Qt 5.15's split view leaves its handles behind when it goes, as each test's item does;
    // clearing the handle component deletes them.
    component Panes: SplitView {
        anchors.fill: parent
        Component.onDestruction: handle = null
    }
    // A card of a form, and a labelled row in it: its label, then its field.
    component CustomGroup: Rectangle { width: 300; height: 200; color: "white" }
    component Row: Item {
        id: row
        property string label: ""
        property real fieldAt: 120
        function getLabelLength() { return 100 }
        function setLabelWidth(width) {}
        width: 280
        height: 30
        Text { x: 8; anchors.verticalCenter: parent.verticalCenter; text: row.label }
        TextInput { x: row.fieldAt; width: 280 - row.fieldAt; height: 30; text: "value" }
    }
    // A button among a form's fields, as tall as two of them.
    component TallButton: Rectangle {
        property string buttonText: "Add resource"
        signal clicked()
        width: 100
        height: 60
    }
    // A labelled row whose value stands under its label's line.
    component StackedRow: Item {
        id: stacked
        property string label: ""
        function getLabelLength() { return 100 }
        function setLabelWidth(width) {}
        width: 280
        height: 65
        Text { x: 8; y: 5; text: stacked.label }
        TextInput { x: 120; y: 0; width: 60; height: 30; text: "on" }
        TextInput { x: 120; y: 35; width: 160; height: 30; text: "1" }
    }
    // A column of a form's rows, which lines up their labels.
    component FormColumn: Column {
        width: 300
        function alignLabels() {}
    }
    // A text line among a card's fields, as a form column holds one.
    component Caption: Text {
        function getLabelLength() { return 0 }
        function setLabelWidth(width) {}
    }
    // A labelled number, its field starting `fieldAt` into the row and its "+" ending `endAt`.
    component NumberRow: Item {
        id: numberRow
        property string label: ""
        property real fieldAt: 120
        property real endAt: 280
        property bool readOnly: false
        function getLabelLength() { return 100 }
        function setLabelWidth(width) {}
        width: 280
        height: 30
        Text { x: 8; anchors.verticalCenter: parent.verticalCenter; text: numberRow.label }
        Item {
            property bool plusEnabled: true
            property bool minusEnabled: true
            property bool readOnly: numberRow.readOnly
            x: numberRow.fieldAt
            width: numberRow.endAt - numberRow.fieldAt
            height: 30
            TextInput { width: parent.width - 60; height: 30; text: "1" }
        }
    }
    component Icon: Image {
        property bool applyColor: true
        property color color: "black"
        source: Qt.resolvedUrl("../../../src/common_gui/rc/images/Back.svg")
        width: 20
        height: 20
    }

    Component {
        id: frameFaults
        Stack {
            id: stack
            topPage: Item {
                parent: stack
                y: 60
                width: 600
                height: 340
                // A list drawn past the bar's edges, one that stops short of the right edge.
                View { x: 5; y: 0; width: 590; height: 100 }
                View { x: 10; y: 150; width: 400; height: 100 }
            }
        }
    }
    component HeaderButton: Rectangle {
        readonly property string tooltipText: "tip"
        function getWidthWithLabel() { return width }
        width: 30
        height: 30
    }
    // The window's header: buttons at its right, the hint's among them while `withHint`.
    component Header: Rectangle {
        id: header
        property bool withHint: true
        readonly property Item hintButton: hint
        function button(i) { return null }
        width: 600
        height: 40
        // The hint's button among the others: they move over when it goes.
        HeaderButton { id: hint; x: 510; visible: header.withHint }
        HeaderButton { x: header.withHint ? 540 : 510 }
        HeaderButton { x: 570 }
        // The service mode's mark at the left comes and goes with the mode.
        HeaderButton { x: 10; visible: !header.withHint }
    }
    Component { id: headerWithHint; Header {} }
    Component { id: headerWithoutHint; Header { withHint: false } }
    // A schedule's summary line, and the rows under it: typed fields, or fields behind switches.
    component ScheduleSummary: Text {
        property string cronTemplateString: "* * * * *"
        text: "Selected: cron expression * * * * *"
    }
    component SwitchedRow: Item {
        width: 280
        height: 30
        Item {
            property bool checkable: true
            property Item indicator: Item { width: 30; height: 16 }
            x: 120
            width: 40
            height: 20
        }
    }
    component Schedule: Item {
        id: schedule
        property bool switched: false
        y: 60
        width: 600
        height: 340
        Column {
            ScheduleSummary {}
            Row { label: "Minute:"; visible: !schedule.switched }
            Row { label: "Hour:"; visible: !schedule.switched }
            SwitchedRow { visible: schedule.switched }
            SwitchedRow { visible: schedule.switched }
            Row { label: "Duration:" }
        }
    }
    Component { id: typedSchedule; Stack { id: stack; topPage: Schedule { parent: stack } } }
    Component { id: switchedSchedule; Stack { id: stack; topPage: Schedule { parent: stack; switched: true } } }
    // A list a form's page shows: a table of the controls library, as the measures tell one.
    component DeviceList: Rectangle {
        property var __horizontalScrollBar: null
        property var __listView: null
        height: 60
        color: "white"
    }
    // A form's card with a list: under it between the card's and the frame's edges, in it, or
    // across a column that holds the card too, centred under the title bar (10–590) and narrowed on
    // both sides as a page's scroll bar narrows its column; `place` says which.
    component FormWithList: Item {
        id: form
        property string place: "under"
        y: 60
        width: 600
        height: 340
        Item {
            x: form.place === "across" ? 25 : 0
            width: form.place === "across" ? 550 : 600
            height: 340
            CustomGroup {
                x: 150 - parent.x
                height: form.place === "in" ? 140 : 60
                Row { y: 10; label: "Name:" }
                DeviceList { visible: form.place === "in"; x: 10; y: 60; width: 280 }
            }
            DeviceList { visible: form.place === "across"; y: 80; width: parent.width }
        }
        DeviceList { visible: form.place === "under"; x: 50; y: 80; width: 500 }
    }
    Component { id: listOutsideCard; Stack { id: stack; topPage: FormWithList { parent: stack } } }
    Component { id: listInCard; Stack { id: stack; topPage: FormWithList { parent: stack; place: "in" } } }
    Component { id: listAcrossColumn; Stack { id: stack; topPage: FormWithList { parent: stack; place: "across" } } }
    Component {
        id: frameFine
        Stack {
            id: stack
            topPage: Item {
                parent: stack
                y: 60
                width: 600
                height: 340
                View { x: 10; y: 0; width: 580; height: 100 }
                // A tree beside a list, together the frame's width.
                View { x: 10; y: 150; width: 150; height: 100 }
                View { x: 170; y: 150; width: 420; height: 100 }
            }
        }
    }
    // A title bar with its back button at the left and the page's Apply at the right, and a title
    // whose glyphs run from `from` to `to` in the bar (its text aligned to the side it reaches).
    component BarButton: Rectangle { signal clicked(); height: 30; color: "#004D50" }
    component TitledStack: Item {
        id: titled
        property alias titleBar: bar
        property alias topPage: barPage
        property var titles: []
        property real from: 0
        property real to: 0
        property bool toApply: true
        anchors.fill: parent
        Rectangle {
            id: bar
            x: 10
            y: 10
            width: 580
            height: 40
            color: "#00757A"
            BarButton { objectName: "back"; x: 5; y: 5; width: 30 }
            Text {
                x: titled.toApply ? 0 : titled.from
                width: titled.toApply ? titled.to : bar.width - titled.from
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: titled.toApply ? Text.AlignRight : Text.AlignLeft
                text: "Local log settings"
            }
        }
        Item {
            id: barPage
            y: 60
            width: 600
            height: 340
            // Apply stands in the bar above the page, at its right end.
            BarButton { objectName: "apply"; x: 470; y: -45; width: 120 }
        }
    }
    Component { id: titleNearApply; TitledStack { to: 460 - 24 } }
    Component { id: titleOverApply; TitledStack { to: 460 + 10 } }
    Component { id: titleClearOfApply; TitledStack { to: 460 - 30 } }
    Component { id: titleNearBack; TitledStack { toApply: false; from: 35 + 12 } }
    Component { id: titleClearOfBack; TitledStack { toApply: false; from: 35 + 30 } }
    Component {
        id: formFaults
        Stack {
            id: stack
            topPage: Item {
                parent: stack
                y: 60
                width: 600
                height: 340
                // Two cards of different widths, off the middle; a field out of the column, a
                // label without the colon the others have, a field under a blank label.
                CustomGroup {
                    x: 150
                    Row { y: 10; label: "Name:" }
                    Row { y: 50; label: "Description" }
                    Row { y: 90; label: "Pool:"; fieldAt: 150 }
                    // A caption at the card's edge, left of the labels' text.
                    Caption { y: 130; text: "Users list" }
                    // An outlined add box twice a field's height.
                    TallButton { x: 200; y: 140 }
                    // A note under a switch at the column's edge, left of the labels' text.
                    FormColumn { y: 170; Text { text: "Switch on the service mode." } }
                }
                CustomGroup {
                    x: 130; y: 210; width: 320; height: 120
                    Row { y: 10; label: " " }
                    // A number on a line of its own under its switch's label.
                    StackedRow { y: 45; label: "Retention period:" }
                }
            }
        }
    }
    Component {
        id: formFine
        Stack {
            id: stack
            topPage: Item {
                parent: stack
                y: 60
                width: 600
                height: 340
                CustomGroup {
                    x: 150
                    Row { y: 10; label: "Name:" }
                    Row { y: 50; label: "Description:" }
                    TallButton { x: 120; y: 100; height: 30 }
                    FormColumn { y: 150; Text { leftPadding: 8; text: "Switch on the service mode." } }
                }
                CustomGroup {
                    x: 150; y: 210; height: 100
                    Row { y: 10; label: "Retention period:" }
                    // Captions where the labels' text starts, and a heading centred over the card.
                    Caption { y: 45; leftPadding: 8; text: "Users list" }
                    Caption { x: 8; y: 65; text: "Chosen" }
                    Caption { y: 80; width: 300; horizontalAlignment: Text.AlignHCenter; text: "Tune" }
                }
            }
        }
    }
    Component {
        id: numberColumns
        Stack {
            id: stack
            topPage: Item {
                parent: stack
                y: 60
                width: 600
                height: 340
                // Two numbers in the field column end at 240, one at 280; the one beside a switch,
                // further in, keeps its own end, and so does a read-only word in place of a number.
                CustomGroup {
                    x: 150
                    Row { y: 10; label: "Name:" }
                    NumberRow { y: 50; label: "Period:"; endAt: 240 }
                    NumberRow { y: 90; label: "Priority:"; endAt: 280 }
                    NumberRow { y: 130; label: "Size:"; endAt: 240 }
                    NumberRow { y: 170; label: "Minute:"; fieldAt: 180 }
                    NumberRow { y: 210; label: "Quota:"; endAt: 290; readOnly: true }
                }
                // A card of its own ends its numbers where it likes; its first row, laid out for
                // one line, runs over the next.
                CustomGroup {
                    x: 150; y: 230; height: 100
                    NumberRow { y: 10; label: "Keep:"; endAt: 260; height: 45 }
                    Row { y: 45; label: "Pool:" }
                }
            }
        }
    }
    Component {
        id: wideForm
        Stack {
            id: stack
            topPage: Item {
                parent: stack
                y: 60
                width: 600
                height: 340
                CustomGroup {
                    x: 140; width: 320
                    Row { y: 10; label: "Name:"; fieldAt: 150 }
                }
            }
        }
    }
    Component {
        id: contrastFaults
        Item {
            anchors.fill: parent
            Rectangle {
                width: 300; height: 200; color: "#F2F2F2"
                Text { x: 10; y: 10; text: "Faint"; color: "#D9D9D9" }
                Text { x: 10; y: 40; text: "Greyed"; color: "#E4E4E4"; enabled: false }
                Icon { x: 10; y: 70; color: "#D9D9D9" }
                Icon { x: 40; y: 70; color: "#D9D9D9"; enabled: false }
                // A text faded by its item rather than its colour.
                Text { x: 10; y: 100; text: "Faded"; color: "#00757A"; opacity: 0.3 }
            }
            // The current entry of a list, hardly told from the list.
            Rectangle {
                x: 310; width: 280; height: 120; color: "#00757A"
                Rectangle { property bool isCurrent: true; y: 40; width: 280; height: 40; color: "#22898E" }
            }
            // The panes of a dark page, and the handle between them.
            Rectangle {
                x: 310; y: 130; width: 280; height: 60; color: "#303030"
                Panes {
                    handle: Rectangle { implicitWidth: 6; color: "#E0E0E0" }
                    Item { SplitView.preferredWidth: 100 }
                    Item { SplitView.fillWidth: true }
                }
            }
        }
    }
    Component {
        id: contrastFine
        Item {
            anchors.fill: parent
            Rectangle {
                width: 300; height: 200; color: "#F2F2F2"
                Text { x: 10; y: 10; text: "Readable"; color: "black" }
                Text { x: 10; y: 40; text: "Greyed"; color: "black"; opacity: 0.6; enabled: false }
                // Large text needs less.
                Text { x: 10; y: 70; text: "Large"; color: "#7F7F7F"; font.pixelSize: 24 }
                Icon { x: 10; y: 110; color: "#00757A" }
                Icon { x: 40; y: 110; color: "#00757A"; opacity: 0.6; enabled: false }
                // A text on a band of its own reads against the band.
                Rectangle {
                    x: 100; y: 110; width: 120; height: 30; color: "#00757A"
                    Text { x: 5; y: 5; text: "On the band"; color: "white" }
                }
            }
            Rectangle {
                x: 310; width: 280; height: 120; color: "#00757A"
                Rectangle { property bool isCurrent: true; y: 40; width: 280; height: 40; color: "#E6F2F2" }
            }
            // The panes of a dark page, and the handle between them.
            Rectangle {
                x: 310; y: 130; width: 280; height: 60; color: "#303030"
                Panes {
                    handle: Rectangle { implicitWidth: 4; color: "#272727" }
                    Item { SplitView.preferredWidth: 100 }
                    Item { SplitView.fillWidth: true }
                }
            }
        }
    }
    Component {
        id: hitAreas
        Item {
            anchors.fill: parent
            // An icon whose mouse area is its glyph alone, and one with room around it.
            Item {
                x: 10; y: 10; width: 15; height: 15
                Icon { anchors.fill: parent; color: "#00757A" }
                MouseArea { anchors.fill: parent }
            }
            Item {
                x: 60; y: 10; width: 15; height: 15
                Icon { anchors.fill: parent; color: "#00757A" }
                MouseArea { anchors.centerIn: parent; width: 24; height: 24 }
            }
            // A small link of text is no icon.
            Item {
                x: 120; y: 10; width: 40; height: 15
                Text { text: "More"; color: "#00757A" }
                MouseArea { anchors.fill: parent }
            }
        }
    }

    TestCase {
        name: "MeasuresFrame"
        when: windowShown

        function found(component, kind) {
            var item = createTemporaryObject(component, page)
            waitForRendering(item)
            return User.layoutFaults(item).filter(function (f) { return f.indexOf(kind + ":") === 0 }).map(function (f) {
                // The item's own name and what was found.
                return f.replace(/^[a-z]+: /, "").replace(/^.*\/([^/]+: )/, "$1")
            })
        }

        function test_frame_edges() {
            compare(found(frameFaults, "frame"), [
                "View: drawn 5 px left of the title bar's edge (5 where the bar starts at 10)",
                "View: drawn 5 px right of the title bar's edge (595 where the bar ends at 590)",
                "View: ends 180 px inside the title bar's edge"
            ])
            compare(found(frameFine, "frame"), [])
        }

        // A long title keeps clear of the bar's buttons; one beside Apply read as its caption.
        function test_title_clear_of_the_bars_buttons_data() {
            return [
                { tag: "near Apply", item: titleNearApply, out: ["the title stands 24 px from BarButton#apply, less than 30"] },
                { tag: "over Apply", item: titleOverApply, out: ["the title stands -10 px from BarButton#apply, less than 30"] },
                { tag: "near the back button", item: titleNearBack, out: ["the title stands 12 px from BarButton#back, less than 30"] },
                { tag: "clear of Apply", item: titleClearOfApply, out: [] },
                { tag: "clear of the back button", item: titleClearOfBack, out: [] }
            ]
        }
        function test_title_clear_of_the_bars_buttons(d) {
            compare(found(d.item, "frame").map(function (f) { return f.replace(/^Text "[^"]*": /, "") }), d.out)
        }

        // Across the shots of a run, the header's buttons at its right stay where they stood.
        function test_header_buttons_keep_their_places() {
            var shared = {}
            var measure = function (component, shot) {
                var item = createTemporaryObject(component, page)
                waitForRendering(item)
                return Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height }, { forms: shared, shot: shot })
                        .filter(function (f) { return f.kind === "frame" }).map(function (f) { return f.detail })
            }
            compare(measure(headerWithHint, "main-window"), [])
            compare(measure(headerWithHint, "page-tasks"), [])
            compare(measure(headerWithoutHint, "section-RepositoryPage"),
                    ["header's buttons stand 30, 90 px from its right end where on main-window they stand 30, 60"])
        }

        function test_forms() {
            compare(found(formFaults, "form"), [
                "CustomGroup: card 320 px wide where the form's first is 300",
                "CustomGroup: card stands 10 px left of the middle of the title bar",
                "TallButton: button \"Add resource\" 60 px tall among fields 30 px tall",
                "Caption \"Users list\": caption starts 8 px left of the labels' text",
                "Text \"Switch on the service mode.\": caption starts 8 px left of the labels' text",
                "StackedRow: a value on a line of its own under \"Retention period:\", without a label of its own",
                "Row: field starts 150 px into its card where the form's fields start at 120",
                "Row: a field under a blank label",
                "Row: label \"Description\" ends without the colon of \"Name:\""
            ])
            compare(found(formFine, "form"), [])
        }

        // The numbers standing alone in a form's field column end at one x; a row runs over the
        // next.
        function test_numbers_and_rows_of_a_form() {
            compare(found(numberColumns, "form").filter(function (f) { return f.indexOf("starts") < 0 }), [
                "Item: number's \"+\" ends 280 px into its card where the other numbers of its field column end at 240",
                "NumberRow: row runs 10 px over the row under it"
            ])
        }

        // Across the shots of a run, every form keeps the first one's card width and field column.
        function test_forms_of_a_run_keep_one_shape() {
            var shared = {}
            var measure = function (component, shot) {
                var item = createTemporaryObject(component, page)
                waitForRendering(item)
                return Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height }, { forms: shared, shot: shot })
                        .filter(function (f) { return f.kind === "form" }).map(function (f) { return f.detail })
            }
            compare(measure(formFine, "page-first"), [])
            compare(measure(formFine, "page-second"), [])
            compare(measure(wideForm, "page-wide"), ["card 320 px wide where the cards of page-first are 300",
                                                     "fields start 150 px into their card where those of page-first start at 120"])
        }

        // A form's list stands in its card, or across the page's frame or column; one between the
        // card's edges and the frame's belongs to neither.
        function test_form_lists_stand_in_their_cards_or_across_the_page_data() {
            return [
                { tag: "between the card and the frame", form: listOutsideCard,
                  faults: ["DeviceList: list 50–550 outside the form's cards, which span 150–450"] },
                { tag: "in the card", form: listInCard, faults: [] },
                { tag: "across the page's column", form: listAcrossColumn, faults: [] }
            ]
        }
        function test_form_lists_stand_in_their_cards_or_across_the_page(d) {
            compare(found(d.form, "form").filter(function (f) { return f.indexOf("list") >= 0 }), d.faults)
        }

        // Across the shots of a run, every schedule is drawn by one editor: its fields typed, or
        // each behind a switch.
        function test_schedules_of_a_run_drawn_alike() {
            var shared = {}
            var measure = function (component, shot) {
                var item = createTemporaryObject(component, page)
                waitForRendering(item)
                return Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height }, { forms: shared, shot: shot })
                        .filter(function (f) { return f.kind === "form" && f.detail.indexOf("schedule") === 0 })
                        .map(function (f) { return f.detail })
            }
            compare(measure(typedSchedule, "page-policyProperties"), [])
            compare(measure(typedSchedule, "page-reportProperties"), [])
            compare(measure(switchedSchedule, "page-routMaintPlanProperties"),
                    ["schedule drawn with 2 fields behind switches where the schedule of page-policyProperties has typed fields"])
        }

        function test_contrast() {
            compare(found(contrastFaults, "contrast"), [
                "Text \"Faint\": text 1.26:1 against what lies under it (at least 4.5:1)",
                "Text \"Greyed\": disabled text 1.14:1 against what lies under it (at least 2:1)",
                "Text \"Faded\": text 1.53:1 against what lies under it (at least 4.5:1)",
                "Icon: icon 1.26:1 against what lies under it (at least 3:1)",
                "Icon: disabled icon 1.26:1 against what lies under it (at least 2:1)",
                "Rectangle: the current entry's band 1.32:1 against the list (at least 3:1)",
                "Rectangle: a split view's handle 10.00:1 against the page, a bar brighter than its lines (at most 3:1)"
            ])
            compare(found(contrastFine, "contrast"), [])
        }

        function test_hit_areas() {
            compare(found(hitAreas, "hit"), ["Item: clickable icon with a hit area of 15x15 px (at least 24x24)"])
        }
    }
}
