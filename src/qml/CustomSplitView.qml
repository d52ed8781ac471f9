import QtQuick 2.15
import QtQuick.Controls 2.15

// A split view with the theme's handle.
SplitView {
    id: root
    orientation: Qt.Horizontal
    handle: Rectangle {
        implicitWidth: 2 * GuiConfig.style.scrollWidth
        implicitHeight: GuiConfig.style.scrollWidth
        color: SplitHandle.pressed ? GuiConfig.style.backgroundColorOfClickedItem
             : SplitHandle.hovered ? Qt.lighter(GuiConfig.style.backgroundColorOfDefaultItem, 1.1)
             : GuiConfig.style.backgroundColorOfHeader
    }
}
