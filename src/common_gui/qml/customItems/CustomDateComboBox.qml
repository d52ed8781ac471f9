import QtQuick 2.15
import QtQuick.Controls 2.15

ComboBox {
    id: root
    width: 3.5 * GuiConfig.itemHeight()
    height: GuiConfig.itemHeight()
    font.family: GuiConfig.itemTextFont()
    font.pixelSize: GuiConfig.itemTextSize()
    contentItem: Text {
        text: root.displayText
        font: root.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: GuiConfig.backgroundColorOfDefaultItem()
    }
    background: Rectangle { color: "transparent" }
    indicator: CustomImage {
        x: root.width - width - GuiConfig.itemSpacing()
        y: (root.height - height) / 2
        width: GuiConfig.itemHeight() / 4
        height: width
        source: imageSource.triangleDownSource
        color: GuiConfig.backgroundColorOfDefaultItem()
    }
    delegate: ItemDelegate {
        width: root.width
        height: GuiConfig.itemHeight()
        highlighted: root.highlightedIndex === index
        contentItem: Text {
            text: modelData
            font: root.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: parent.highlighted ? GuiConfig.textColorOfEnabledItem1() : GuiConfig.backgroundColorOfDefaultItem()
        }
        background: Rectangle {
            color: parent.highlighted ? GuiConfig.backgroundColorOfDefaultItem() : GuiConfig.backgroundColorOfPageBlock()
        }
    }
    popup: Popup {
        y: root.height
        width: root.width
        height: Math.min(root.count, 5) * GuiConfig.itemHeight() + 2
        padding: 1
        contentItem: ListView {
            clip: true
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: CustomScrollIndicator { visible: root.count > 5 }
        }
        background: Rectangle {
            color: GuiConfig.backgroundColorOfPageBlock()
            border.color: GuiConfig.frameColorOfItem()
        }
    }
}
