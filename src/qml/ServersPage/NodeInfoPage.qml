import QtQuick 2.15
import customItems 1.0
import ".."

// The page of one node of the servers tree: its information after a prefix, or, with no node
// chosen, a block at the top that says how to choose one (the picture of an empty view above
// the line), not one line lost in the middle of an empty page.
CustomPageInStackView {
    id: root
    property string info: ""
    property string prefix: ""
    property string emptyText: ""
    function set(args) { info = args.length > 0 ? String(args[0]) : "" }
    PageText {
        anchors.centerIn: parent
        visible: root.info !== ""
        text: root.prefix + root.info
    }
    Rectangle {
        id: emptyBlock
        visible: root.info === ""
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: GuiConfig.style.spacingOfPageBlock
        // Wide enough for the sentence on one line where the page has room: a word wrapped
        // alone onto a second line ("Servers.") reads as cut.
        width: Math.min(parent.width - 2 * GuiConfig.style.spacingOfPageBlock,
                        Math.max(GuiConfig.style.widthOfPageGridColumn,
                                 sentence.implicitWidth + 4 * GuiConfig.style.spacingOfPageBlock))
        height: emptyColumn.height + 4 * GuiConfig.style.spacingOfPageBlock
        radius: GuiConfig.style.blockRadius
        color: GuiConfig.style.backgroundColorOfPageBlock
        Column {
            id: emptyColumn
            anchors.centerIn: parent
            width: parent.width - 4 * GuiConfig.style.spacingOfPageBlock
            spacing: GuiConfig.style.spacingOfPageBlock
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: GuiConfig.style.pagePlaceholderPath
                opacity: 0.3
            }
            EmptyStateText {
                id: sentence
                objectName: "emptyState"
                width: parent.width
                text: root.emptyText
            }
        }
    }
}
