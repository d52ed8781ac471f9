import QtQuick 2.15
import customItems 1.0

// A legend entry of the bar chart: a round colour mark and the name.
Row {
    id: root
    property string name: ""
    property color markerColor: "grey"
    signal clicked()
    spacing: GuiConfig.style.itemSpacing / 2

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 0.5 * GuiConfig.style.itemTextSize
        height: width
        radius: width / 2
        color: root.markerColor
    }
    ThemedText {
        text: root.name
        font.pixelSize: TextRoles.caption
        color: GuiConfig.style.textColorOfEnabledItem2
        MouseArea {
            anchors.fill: parent
            onClicked: root.clicked()
        }
    }
}
