import QtQuick 2.15
import customItems 1.0
import ".."

// The page of one node of the servers tree: its information after a prefix, or a line that says
// how to choose one.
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
    EmptyStateText {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: parent.width - 2 * GuiConfig.style.spacingOfPageBlock
        visible: root.info === ""
        text: root.emptyText
    }
}
