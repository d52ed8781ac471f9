import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The row above a table of a tape page: the table's title, the page's buttons for it, and the
// table's own controls (export, column settings). Buttons that do not fit scroll sideways.
RowLayout {
    id: root
    property string title: ""
    property var table: null
    default property alias buttons: buttonRow.data
    spacing: GuiConfig.itemSpacing()

    Text {
        Layout.fillWidth: true
        Layout.preferredWidth: implicitWidth
        Layout.minimumWidth: Math.min(implicitWidth, 3 * GuiConfig.itemHeight())
        text: root.title
        elide: Text.ElideRight
        font.bold: true
        font.family: GuiConfig.itemTextFont()
        font.pixelSize: GuiConfig.itemTextSize()
        color: GuiConfig.textColorOfEnabledItem2()
        ToolTip.visible: truncated && titleMouse.containsMouse
        ToolTip.text: text
        MouseArea { id: titleMouse; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
    }
    Flickable {
        Layout.fillWidth: true
        Layout.preferredWidth: buttonRow.implicitWidth
        Layout.maximumWidth: buttonRow.implicitWidth
        Layout.minimumWidth: Math.min(buttonRow.implicitWidth, 4 * GuiConfig.itemHeight())
        Layout.preferredHeight: GuiConfig.itemHeight()
        contentWidth: buttonRow.implicitWidth
        interactive: contentWidth > width
        clip: true
        Row {
            id: buttonRow
            spacing: GuiConfig.itemSpacing()
        }
    }
    CustomControlsAboveTable {
        visible: root.table !== null
        table: root.table
        Layout.rightMargin: 0
    }
}
