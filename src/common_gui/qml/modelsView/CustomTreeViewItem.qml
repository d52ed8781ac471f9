import QtQuick 2.15
import customItems 1.0
import "TreeViewLogic.js" as Logic
import "TableViewLogic.js" as Cells

// The item delegate of the tree view: the first line of the cell's text on a background sized to
// it; clicks go to the tree, a right press opens the tree's menu at the pointer.
Item {
    id: root
    // The cell's first line; a built-in row's name or description in the user's language.
    property string text: Cells.builtInName(Logic.firstLine(styleData.value))
    property color textColor: GuiConfig.style.textColorOfEnabledItem2
    // The fill behind the text.
    property color backgroundColor: "transparent"
    readonly property bool mouseAreaContainsMouse: area.containsMouse
    // Takes clicks; off, they fall to the tree.
    property bool mouseAreaVisible: true
    // The pointer's last position over the cell.
    property real mouseX: 0
    property real mouseY: 0
    // The buttons the cell takes.
    property int acceptedMouseButtons: Qt.LeftButton | Qt.RightButton
    // Shows tooltipText below the row.
    property bool tooltipVisible: false
    property string tooltipText: ""
    // Below the row, as a table cell's: a tooltip over the name would take the click meant for it.
    property real tooltipY: height
    // The row's height.
    property real itemHeight: GuiConfig.style.tableViewRowHeight
    property real itemY: 0
    // The room on each side of the text.
    property real textLeftMargin: label.height / 2
    // The tree the clicks go to.
    property var parentTree: null

    // Clicks on the cell, passed to the tree.
    signal leftClicked(var index)
    signal rightClicked(var index, real mouseX, real mouseY)
    signal doubleClicked(var index)
    // The pointer entered or left the cell.
    signal hoveredChanged(bool containsMouse)

    height: itemHeight
    // A column the tree's fit left no room (CustomTreeView.leastColumnWidth) draws nothing.
    visible: width > 0
    // The column sizes itself to this: without it a column shrank to nothing when the view came
    // back into sight, and the next column's text was drawn where the names had been.
    implicitWidth: text === "" ? 0 : Math.ceil(label.implicitWidth + 2 * textLeftMargin)
    onLeftClicked: if (parentTree) parentTree.clicked(index)
    onRightClicked: {
        if (!parentTree)
            return
        parentTree.clicked(index)
        parentTree.updateContextMenu(index)
        parentTree.openMainMenu(index, mouseX, mouseY)
    }
    onDoubleClicked: if (parentTree) parentTree.doubleClicked(index)
    onVisibleChanged: if (parentTree) parentTree.resizeColumnsToContents()
    Component.onCompleted: if (parentTree) parentTree.resizeColumnsToContents()

    Rectangle {
        id: background
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(root.width, label.implicitWidth + 2 * root.textLeftMargin)
        height: label.height
        radius: GuiConfig.style.itemRadius === 0 ? 0 : height / 2
        color: root.backgroundColor
        visible: root.text !== ""
    }
    ThemedText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: root.textLeftMargin
        width: Math.max(0, root.width - 2 * root.textLeftMargin)
        text: root.text
        elide: Text.ElideRight
        color: root.textColor
    }
    MouseArea {
        id: area
        anchors.fill: background
        visible: root.mouseAreaVisible
        acceptedButtons: root.acceptedMouseButtons
        hoverEnabled: true
        onContainsMouseChanged: root.hoveredChanged(containsMouse)
        onPositionChanged: {
            root.mouseX = mouse.x
            root.mouseY = mouse.y
        }
        // The menu opens on the press: a reload of the tree makes its rows anew, and a release
        // that came after it went to a row that was gone, and the click was lost.
        onPressed: {
            if (mouse.button !== Qt.RightButton)
                return
            var p = root.parentTree ? mapToItem(root.parentTree, mouse.x, mouse.y) : Qt.point(mouse.x, mouse.y)
            root.rightClicked(styleData.index, p.x, p.y)
        }
        onClicked: if (mouse.button !== Qt.RightButton) root.leftClicked(styleData.index)
        onDoubleClicked: root.doubleClicked(styleData.index)
    }
    CustomToolTip {
        visible: root.tooltipVisible && root.tooltipText !== ""
        text: root.tooltipText
        y: root.tooltipY
    }
}
