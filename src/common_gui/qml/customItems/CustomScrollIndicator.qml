import QtQuick 2.15
import QtQuick.Controls 2.15

ScrollIndicator {
    orientation: Qt.Vertical
    active: true
    contentItem: Rectangle {
        implicitWidth: GuiConfig.scrollWidth()
        implicitHeight: 3.5 * GuiConfig.itemHeight()
        color: GuiConfig.backgroundColorOfDefaultItem()
    }
    background: Rectangle {
        implicitWidth: GuiConfig.scrollWidth()
        color: GuiConfig.backgroundColorOfDisabledItem()
    }
}
