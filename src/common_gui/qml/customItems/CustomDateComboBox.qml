import QtQuick 2.15
import QtQuick.Controls 2.15

ComboBox {
    id: root
    width: 3.5 * GuiConfig.style.itemHeight
    height: GuiConfig.style.itemHeight
    font.family: GuiConfig.style.itemTextFont
    font.pixelSize: GuiConfig.style.itemTextSize
    contentItem: Text {
        text: root.displayText
        font: root.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: GuiConfig.style.backgroundColorOfDefaultItem
    }
    background: Rectangle { color: "transparent" }
    indicator: CustomImage {
        x: root.width - width - GuiConfig.style.itemSpacing
        y: (root.height - height) / 2
        width: GuiConfig.style.itemHeight / 4
        height: width
        source: imageSource.triangleDownSource
        color: GuiConfig.style.backgroundColorOfDefaultItem
    }
    delegate: ItemDelegate {
        width: root.width
        height: GuiConfig.style.itemHeight
        highlighted: root.highlightedIndex === index
        contentItem: Text {
            text: modelData
            font: root.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: parent.highlighted ? GuiConfig.style.textColorOfEnabledItem1 : GuiConfig.style.backgroundColorOfDefaultItem
        }
        background: Rectangle {
            color: parent.highlighted ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.backgroundColorOfPageBlock
        }
    }
    popup: Popup {
        y: root.height
        width: root.width
        height: Math.min(root.count, 5) * GuiConfig.style.itemHeight + 2
        padding: 1
        contentItem: ListView {
            clip: true
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: CustomScrollIndicator { visible: root.count > 5 }
        }
        background: Rectangle {
            color: GuiConfig.style.backgroundColorOfPageBlock
            border.color: GuiConfig.style.frameColorOfItem
        }
    }
}
