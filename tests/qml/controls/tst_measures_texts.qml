import QtQuick 2.15
import QtTest 1.15
import customItems 1.0
import "../../../scripts/tour/measures/index.js" as Measures

// The tour's measures of texts: texts left in English on a Russian page (the program's own texts
// are faults wherever they are drawn, table cells included; catalogue values that happen to match
// one of the program's texts, and translated texts, are none), figures run together, and a closed
// drop-down whose chosen entry is cut.
Item {
    id: page
    width: 600
    height: 400

    // A table cell as the table's delegate is: the text it words a value with, drawn by a label.
    component Cell: Item {
        property alias text: label.text
        property string convertedText: label.text
        property var figureRoles: []
        width: 150
        height: 20
        Text { id: label }
    }
    // A page that words some of its cells with texts of its own.
    component RulesList: Item {
        width: 150
        height: 60
        Cell { text: "Every day" }
        Cell { y: 30; text: "Office" }
    }
    // A list whose page translates a column title that is also a value in its cells.
    component AdminsList: Item {
        property var columns: ["Client group", "Office"]
        width: 150
        height: 60
        Cell { text: "Office" }
        Cell { y: 30; text: "Every day" }
    }
    // A tree's node: it holds a catalogue value.
    component CustomTreeViewItem: Item {
        property alias text: label.text
        width: 150
        height: 20
        Text { id: label }
    }
    Component {
        id: shown
        Item {
            anchors.fill: parent
            Text { x: 10; y: 10; text: "Apply" }
            Text { x: 10; y: 40; text: "Применить" }
            // A form's label with the colon its label adds.
            Text { x: 10; y: 70; text: "Description:" }
            Cell { x: 200; y: 10; text: "Done" }
            Cell { x: 200; y: 40; text: "Выполнена" }
            // A client group named as a column title of another page is translated.
            Cell { x: 200; y: 70; text: "Office" }
            Cell { x: 200; y: 100; text: "ws-accounting" }
            RulesList { x: 400; y: 10 }
            // A client group named as the list's own column title is a value of the catalogue.
            AdminsList { x: 200; y: 130 }
            // A built-in row's name in a tree is the program's word; a name the user gave is not.
            CustomTreeViewItem { x: 400; y: 100; text: "Default" }
            CustomTreeViewItem { x: 400; y: 130; text: "Office" }
        }
    }

    // A drop-down as narrow as a form's field at 800 px, holding a long entry or a short one.
    Component {
        id: choice
        Rectangle {
            property alias box: box
            anchors.fill: parent
            color: GuiConfig.style.backgroundColorOfPageBlock
            CustomComboBox { id: box; width: 200; model: ["SSL, если его предлагает сервер", "Без SSL"] }
        }
    }

    TestCase {
        name: "MeasuresTexts"
        when: windowShown

        function test_program_texts_left_in_english_are_found_in_cells_too() {
            var item = createTemporaryObject(shown, page)
            waitForRendering(item)
            var texts = { "Apply": ["Shell"], "Done": ["CatalogueNames"], "Every day": ["RulesList", "AdminsList"],
                          "Office": ["Users", "AdminsList"], "Description": ["Shell"], "Default": ["BuiltInNames"] }
            var found = Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height },
                                         { programTexts: texts, valueNames: { "Done": true, "Default": true } })
            compare(found.filter(function (f) { return f.kind === "untranslated" })
                         .map(function (f) { return f.path.replace(/^.*\//, "") + ": " + f.detail }),
                    ["Text \"Apply\": shown untranslated", "Text \"Description:\": shown untranslated",
                     "Text \"Done\": a table cell shown untranslated",
                     "Text \"Every day\": a table cell shown untranslated",
                     "Text \"Every day\": a table cell shown untranslated",
                     "Text \"Default\": shown untranslated"])
        }

        function test_a_cut_choice_is_found_data() {
            return [{ tag: "long entry, narrow box", index: 0, width: 200, cut: true },
                    { tag: "long entry, wide box", index: 0, width: 380, cut: false },
                    { tag: "short entry", index: 1, width: 200, cut: false }]
        }
        function test_a_cut_choice_is_found(d) {
            var item = createTemporaryObject(choice, page)
            item.box.currentIndex = d.index
            item.box.width = d.width
            waitForRendering(item)
            var found = Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height })
                    .filter(function (f) { return /chosen entry is cut/.test(f.detail) })
            compare(found.length, d.cut ? 1 : 0, JSON.stringify(found))
        }

        // A count and its share in one text with blanks alone between them read as one number;
        // figures parted by words or brackets, a date with its time, or a share alone do not.
        function test_figures_run_together_data() {
            return [{ tag: "count and share", text: "9  100.00 %", found: true },
                    { tag: "Russian decimals", text: "0  0,00 %", found: true },
                    { tag: "size and share", text: "384 Gb  18.75 %", found: true },
                    { tag: "Russian size and share", text: "384 ГБ 18,75 %", found: true },
                    { tag: "a share alone", text: "18.75 %", found: false },
                    { tag: "a size alone", text: "1664 Gb", found: false },
                    { tag: "a share in brackets", text: "Used: 12.00 Gb (45.00 %)", found: false },
                    { tag: "a date and time", text: "18.12.2026 08:09:08", found: false },
                    { tag: "a title with its unit", text: "CPU, %", found: false }]
        }
        function test_figures_run_together(d) {
            var item = createTemporaryQmlObject("import QtQuick 2.15; Item { width: 300; height: 40; Text { text: "
                                                + JSON.stringify(d.text) + " } }", page)
            waitForRendering(item)
            compare(Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height })
                        .filter(function (f) { return f.kind === "joined" }).length, d.found ? 1 : 0)
        }

        // The measure reads the translation file's texts by context, translated ones only.
        function test_translated_sources_keep_their_contexts() {
            var ts = "<TS><context><name>Users</name>"
                    + "<message><source>Office</source><translation>Офис</translation></message>"
                    + "<message><source>Phone</source><translation type=\"unfinished\"></translation></message>"
                    + "</context><context><name>Clients</name>"
                    + "<message><source>Office</source><translation>Офис</translation></message>"
                    + "<message><source>Bits &amp; bytes</source><translation>Биты и байты</translation></message>"
                    + "</context></TS>"
            compare(JSON.stringify(Measures.translatedSources(ts)),
                    JSON.stringify({ "Office": ["Users", "Clients"], "Bits & bytes": ["Clients"] }))
        }
    }
}
