import QtQuick 2.15
import QtCharts 2.15
import customItems 1.0

// The plain chart of a dashboard block: no legend or margins of its own, and a hint that follows
// the pointer while the widget has something to say about what it points at.
ChartView {
    id: chart
    property string hintText: ""
    // A chart that follows the pointer itself leaves the hint out.
    property bool hints: true
    width: parent.width
    height: 7 * GuiConfig.style.itemHeight
    legend.visible: false
    antialiasing: true
    backgroundColor: "transparent"
    // Axis figures with the session language's decimal sign.
    localizeNumbers: true
    locale: Qt.locale()
    margins { top: 0; bottom: 0; left: 0; right: 0 }

    Item {
        anchors.fill: parent
        visible: chart.hints
        CustomToolTip {
            visible: chart.hintText !== ""
            text: chart.hintText
            x: hover.mouseX + GuiConfig.style.itemSpacing
            y: hover.mouseY - height - GuiConfig.style.itemSpacing
            backgroundOpacity: 1
        }
        MouseArea {
            id: hover
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
        }
    }
}
