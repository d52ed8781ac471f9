import QtQuick 2.15
import QtQuick.Controls 2.15
import "ThemeLogic.js" as ThemeLogic

// The borderless month or year box of a calendar's navigation bar.
ComboBox {
    id: root
    width: 3.5 * GuiConfig.style.itemHeight
    height: GuiConfig.style.itemHeight
    font.family: TextRoles.family
    font.pixelSize: TextRoles.body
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
            color: parent.highlighted ? ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem) : GuiConfig.style.backgroundColorOfDefaultItem
        }
        background: Rectangle {
            color: parent.highlighted ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.backgroundColorOfPageBlock
        }
    }
    popup: EntriesPopup {
        box: root
        rows: root.count
        rowHeight: GuiConfig.style.itemHeight
        model: root.popup.visible ? root.delegateModel : null
        currentIndex: root.highlightedIndex
    }
}
