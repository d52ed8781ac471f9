import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."

// A server state: its name, a round mark (tick or cross) and the state's text.
RowLayout {
    id: root
    property string name: ""
    property string statusName: ""
    property bool status: false
    spacing: GuiConfig.style.itemSpacing

    PageText {
        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(implicitWidth, 5 * GuiConfig.style.itemHeight)
        text: root.name
        elide: Text.ElideRight
    }
    Rectangle {
        Layout.preferredWidth: 20
        Layout.preferredHeight: 20
        radius: 10
        color: root.status ? GuiConfig.style.borderColorOfSuccessStatus : GuiConfig.style.borderColorOfErrorStatus
        ThemedText {
            anchors.centerIn: parent
            text: root.status ? "\u2713" : "\u2715"
            font.bold: true
            color: "white"
        }
    }
    PageText {
        text: root.statusName
    }
}
