import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0

// The row context menu (and its submenu): one line per entry, kept inside its table.
Popup {
    id: root
    // The entries: text, externalModelIndex (the entry's place in the caller's list), opensSubmenu
    // and on (false greys it: a press does nothing).
    property ListModel listModel: ListModel {}
    // An entry was pressed, or the pointer entered or left it.
    signal clicked(string text, int externalModelIndex, int index, bool opensSubmenu)
    signal hoverAppeared(string text, int externalModelIndex, int index, bool opensSubmenu)
    signal hoverDisappeared(string text, int externalModelIndex, int index, bool opensSubmenu)
    // The Left key: a submenu goes back to its menu.
    signal left()
    // The entry the keys move over, -1 for none; the pointer moves it too.
    property int currentIndex: -1

    width: 10 * GuiConfig.style.itemHeight
    height: listModel.count * GuiConfig.style.itemHeightWithSpacings + 2 * padding
    padding: 1
    background: Rectangle {
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.frameColorOfItem
        radius: GuiConfig.style.itemRadius
    }

    // The menu takes the keys when it opens, and again when a submenu it opened closes.
    focus: true
    onAboutToShow: currentIndex = -1
    function takeKeys() { contentItem.forceActiveFocus() }
    // Runs what a click on the entry at `index` runs: its action, or its submenu.
    function press(index) {
        if (index < 0 || index >= listModel.count)
            return
        var e = listModel.get(index)
        if (e.on !== false)
            clicked(e.text, e.externalModelIndex, index, e.opensSubmenu)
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
        focus: true
        Keys.onPressed: {
            var count = root.listModel.count
            if (event.key === Qt.Key_Down) {
                root.currentIndex = Math.min(count - 1, root.currentIndex + 1)
            } else if (event.key === Qt.Key_Up) {
                root.currentIndex = Math.max(Math.min(0, count - 1), root.currentIndex - 1)
            } else if (event.key === Qt.Key_Right) {
                if (root.currentIndex >= 0 && root.listModel.get(root.currentIndex).opensSubmenu
                        && root.listModel.get(root.currentIndex).on !== false)
                    root.press(root.currentIndex)
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                root.press(root.currentIndex)
            } else if (event.key === Qt.Key_Left) {
                root.left()
            } else {
                return
            }
            event.accepted = true
        }
        delegate: Rectangle {
            width: root.width - 2 * root.padding
            height: GuiConfig.style.itemHeightWithSpacings
            color: area.containsMouse || index === root.currentIndex ? GuiConfig.style.backgroundColorOfHoverItem : "transparent"
            ThemedText {
                anchors.verticalCenter: parent.verticalCenter
                x: GuiConfig.style.itemSpacing
                text: model.text + (model.opensSubmenu ? "  \u25B8" : "")
                color: model.on !== false ? GuiConfig.style.textColorOfEnabledItem2 : GuiConfig.style.textColorOfDisabledItem2
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                onEntered: {
                    root.currentIndex = index
                    // A greyed entry opens no submenu; the pointer on it closes another's.
                    root.hoverAppeared(model.text, model.externalModelIndex, index, model.on !== false && model.opensSubmenu)
                }
                onExited: root.hoverDisappeared(model.text, model.externalModelIndex, index, model.opensSubmenu)
                onClicked: root.press(index)
            }
        }
    }
}
