import QtQuick 2.15
import QtQuick.Controls 2.15

// A split view with the theme's handle.
SplitView {
    id: root
    orientation: Qt.Horizontal
    handle: Rectangle {
        implicitWidth: 2 * GuiConfig.scrollWidth()
        implicitHeight: GuiConfig.scrollWidth()
        color: SplitHandle.pressed ? GuiConfig.backgroundColorOfClickedItem()
             : SplitHandle.hovered ? Qt.lighter(GuiConfig.backgroundColorOfDefaultItem(), 1.1)
             : GuiConfig.backgroundColorOfHeader()
    }
}
