import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0
import ".."

// A detailed report of the technical panel: busy while the test runs once, then its lines, each
// in a notice: what the test checks, each fault it found, or that it found none.
CustomPageInStackView {
    id: page
    // Runs the test through `sql` and returns its lines.
    property var test: function (sql) { return [] }
    // The report as one text, its lines as the test gave them.
    property string reportText: ""
    property var lines: []
    property bool done: false

    function set(args) {}
    // The values of one column of a look-up; ["Error"] when the look-up failed.
    function sql(query, column) {
        return commands.lookUpColumns(query, [column], ["Error"])[column]
    }
    function runTest() {
        var out = test(sql)
        var text = ""
        for (var i = 0; i < out.length; ++i)
            text += (i === 0 ? "" : "\n") + out[i]
        reportText = text
        lines = out.map(function (l) { return String(l).replace(/^\s+|\s+$/g, "") }).filter(function (l) { return l !== "" })
        busy.running = false
        done = true
    }
    // A line of a fault begins with the report's mark of an error ("[Error]").
    function severityOf(line) {
        return /^\[[^\]]+\]/.test(line) ? PageNotice.Error : PageNotice.Info
    }
    // The notice's icon says it is an error: the line without its mark.
    function noticeText(line) {
        return String(line).replace(/^\[[^\]]+\]\s*/, "")
    }

    CustomBusyIndicator {
        id: busy
        anchors.centerIn: parent
        running: true
    }
    ThemedScrollView {
        id: scroll
        anchors.fill: parent
        visible: page.done
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        Column {
            width: scroll.availableWidth
            spacing: GuiConfig.style.spacingOfPageBlock
            Repeater {
                model: page.lines
                PageNotice {
                    width: parent.width
                    keepsLines: true
                    notice: page.noticeText(modelData)
                    severity: page.severityOf(modelData)
                }
            }
        }
    }
    Timer {
        interval: 1
        running: true
        onTriggered: page.runTest()
    }
}
