import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."

// A legend line of a ring chart: colour bar, name, value and share.
RowLayout {
    id: root
    property string name: ""
    property string value: ""
    property string percentValue: "0"
    property color markerColor: "grey"
    signal clicked()
    spacing: GuiConfig.style.itemSpacing

    Rectangle {
        Layout.preferredWidth: 4
        Layout.preferredHeight: GuiConfig.style.itemHeight
        color: root.markerColor
    }
    Column {
        Layout.fillWidth: true
        ThemedText {
            width: parent.width
            text: root.name
            elide: Text.ElideRight
            font.pixelSize: TextRoles.caption
            color: GuiConfig.style.textColorOfEnabledItem2
        }
        PageText {
            width: parent.width
            text: root.value + "  " + root.percentValue + " %"
            // The value and its share wrap in a narrow legend; neither is elided.
            wrapMode: Text.Wrap
            font.bold: true
        }
    }
    MouseArea {
        Layout.preferredWidth: 0
        onClicked: root.clicked()
    }
}
