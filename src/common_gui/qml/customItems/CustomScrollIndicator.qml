import QtQuick 2.15
import QtQuick.Controls 2.15

// The thin themed mark that shows where a list is scrolled, for lists without a scroll bar.
ScrollIndicator {
    orientation: Qt.Vertical
    active: true
    contentItem: Rectangle {
        implicitWidth: GuiConfig.style.scrollWidth
        implicitHeight: 3.5 * GuiConfig.style.itemHeight
        color: GuiConfig.style.backgroundColorOfDefaultItem
    }
    background: Rectangle {
        implicitWidth: GuiConfig.style.scrollWidth
        color: GuiConfig.style.backgroundColorOfDisabledItem
    }
}
