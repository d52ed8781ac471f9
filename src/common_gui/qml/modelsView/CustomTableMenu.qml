import QtQuick 2.15
import QtQuick.Controls 2.15

// The row context menu (and its submenu): one line per entry, kept inside its table.
Popup {
    id: root
    // The entries: text, externalModelIndex (the entry's place in the caller's list) and opensSubmenu.
    property ListModel listModel: ListModel {}
    // An entry was pressed, or the pointer entered or left it.
    signal clicked(string text, int externalModelIndex, int index, bool opensSubmenu)
    signal hoverAppeared(string text, int externalModelIndex, int index, bool opensSubmenu)
    signal hoverDisappeared(string text, int externalModelIndex, int index, bool opensSubmenu)

    width: 10 * GuiConfig.style.itemHeight
    height: listModel.count * GuiConfig.style.itemHeightWithSpacings + 2 * padding
    padding: 1
    background: Rectangle {
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.frameColorOfItem
        radius: GuiConfig.style.itemRadius
    }

    // Opens at a point of `area`: left of it when it would leave the area, above it in the lower
    // half, and never outside.
    function openAt(area, px, py, exact) {
        parent = area
        var x = px, y = py
        if (!exact) {
            if (x + width > area.width)
                x = px - width
            if (py > area.height / 2)
                y = py - height
        }
        root.x = Math.max(0, Math.min(x, area.width - width))
        root.y = Math.max(0, Math.min(y, area.height - height))
        open()
    }

    contentItem: ListView {
        model: root.listModel
        interactive: false
        delegate: Rectangle {
            width: root.width - 2 * root.padding
            height: GuiConfig.style.itemHeightWithSpacings
            color: area.containsMouse ? GuiConfig.style.backgroundColorOfHoverItem : "transparent"
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: GuiConfig.style.itemSpacing
                text: model.text + (model.opensSubmenu ? "  \u25B8" : "")
                font.family: GuiConfig.style.itemTextFont
                font.pixelSize: GuiConfig.style.itemTextSize
                color: GuiConfig.style.textColorOfEnabledItem2
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                onEntered: root.hoverAppeared(model.text, model.externalModelIndex, index, model.opensSubmenu)
                onExited: root.hoverDisappeared(model.text, model.externalModelIndex, index, model.opensSubmenu)
                onClicked: root.clicked(model.text, model.externalModelIndex, index, model.opensSubmenu)
            }
        }
    }
}
