import QtQuick 2.15
import QtQuick.Layouts 1.15

// A server state: its name, a round mark (tick or cross) and the state's text.
RowLayout {
    id: root
    property string name: ""
    property string statusName: ""
    property bool status: false
    spacing: GuiConfig.itemSpacing()

    Text {
        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(implicitWidth, 5 * GuiConfig.itemHeight())
        text: root.name
        elide: Text.ElideRight
        font.family: GuiConfig.itemTextFont()
        font.pixelSize: GuiConfig.itemTextSize()
        color: GuiConfig.textColorOfEnabledItem2()
    }
    Rectangle {
        Layout.preferredWidth: 20
        Layout.preferredHeight: 20
        radius: 10
        color: root.status ? GuiConfig.borderColorOfSuccessStatus() : GuiConfig.borderColorOfErrorStatus()
        Text {
            anchors.centerIn: parent
            text: root.status ? "\u2713" : "\u2715"
            font.pixelSize: 14
            font.bold: true
            color: "white"
        }
    }
    Text {
        text: root.statusName
        font.family: GuiConfig.itemTextFont()
        font.pixelSize: GuiConfig.itemTextSize()
        color: GuiConfig.textColorOfEnabledItem2()
    }
}
