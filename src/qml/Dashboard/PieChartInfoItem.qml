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
        // The value and its share are two figures: blanks alone ran them together as one number
        // ("9  100.00 %"), so a faint line parts them. A narrow legend puts the share below.
        Flow {
            width: parent.width
            spacing: GuiConfig.style.itemSpacing
            PageText {
                objectName: "legendValue"
                width: Math.min(implicitWidth, parent.width)
                text: root.value
                wrapMode: Text.Wrap
                font.bold: true
            }
            Row {
                spacing: GuiConfig.style.itemSpacing
                Rectangle {
                    objectName: "legendValueEdge"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: share.height - GuiConfig.style.itemSpacing
                    color: Qt.rgba(share.color.r, share.color.g, share.color.b, 0.5)
                }
                PageText {
                    id: share
                    objectName: "legendShare"
                    text: root.percentValue + " %"
                }
            }
        }
    }
    MouseArea {
        Layout.preferredWidth: 0
        onClicked: root.clicked()
    }
}
