import QtQuick 2.15
import QtTest 1.15
import "../../../scripts/tour/Measures.js" as Measures

// The tour's measure of texts left in English on a Russian page: the program's own texts are
// faults wherever they are drawn, table cells included; catalogue values and translated texts
// are none.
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
    Component {
        id: shown
        Item {
            anchors.fill: parent
            Text { x: 10; y: 10; text: "Apply" }
            Text { x: 10; y: 40; text: "Применить" }
            Cell { x: 200; y: 10; text: "Done" }
            Cell { x: 200; y: 40; text: "Выполнена" }
            // A client group the administrator named so: not one of the program's texts.
            Cell { x: 200; y: 70; text: "Datacenter" }
            Cell { x: 200; y: 100; text: "ws-accounting" }
        }
    }

    TestCase {
        name: "MeasuresTexts"
        when: windowShown

        function test_program_texts_left_in_english_are_found_in_cells_too() {
            var item = createTemporaryObject(shown, page)
            waitForRendering(item)
            var found = Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height },
                                         { programTexts: { "Apply": true, "Done": true } })
            compare(found.filter(function (f) { return f.kind === "untranslated" })
                         .map(function (f) { return f.path.replace(/^.*\//, "") + ": " + f.detail }),
                    ["Text \"Apply\": shown untranslated", "Text \"Done\": a table cell shown untranslated"])
        }
    }
}
