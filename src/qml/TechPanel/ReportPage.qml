import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0
import ".."

// A detailed report of the technical panel: busy while the test runs once, then its lines.
CustomPageInStackView {
    id: page
    // Runs the test through `sql` and returns its lines.
    property var test: function (sql) { return [] }
    property alias reportText: area.text
    property bool done: false

    function set(args) {}
    // The values of one column of a look-up; ["Error"] when the look-up failed.
    function sql(query, column) {
        var res = ResourceContainer.createSqlQueryResource(query)
        if (!res)
            return ["Error"]
        var values = res.get([column])
        ResourceContainer.remove(res.id())
        return values
    }
    function runTest() {
        var lines = test(sql)
        var text = ""
        for (var i = 0; i < lines.length; ++i)
            text += (i === 0 ? "" : "\n") + lines[i]
        area.text = text
        busy.running = false
        done = true
    }

    CustomBusyIndicator {
        id: busy
        anchors.centerIn: parent
        running: true
    }
    ThemedScrollView {
        anchors.fill: parent
        anchors.margins: GuiConfig.style.spacingOfPageBlock
        visible: page.done
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        TextArea {
            id: area
            readOnly: true
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            font.family: GuiConfig.style.itemTextFont
            font.pixelSize: GuiConfig.style.itemTextSize
            color: GuiConfig.style.textColorOfEnabledItem2
            background: null
        }
    }
    Timer {
        interval: 1
        running: true
        onTriggered: page.runTest()
    }
}
