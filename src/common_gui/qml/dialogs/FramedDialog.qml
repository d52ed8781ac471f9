import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0

// The frame the larger dialogs share: modal and centred on their parent, on the page-block
// background, under a centred heading.
Dialog {
    id: root
    // The heading.
    property string headerText: ""

    modal: true
    anchors.centerIn: parent
    background: Rectangle {
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.backgroundColorOfDefaultItem
        radius: GuiConfig.style.itemRadius
    }
    header: Item {
        height: GuiConfig.style.headerHeight
        ThemedText {
            anchors.centerIn: parent
            text: root.headerText
            color: GuiConfig.style.textColorOfEnabledItem2
        }
    }
}
