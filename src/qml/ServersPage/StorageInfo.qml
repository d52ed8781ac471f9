import QtQuick 2.15
import customItems 1.0
import ".."

// Registered as a page; the servers page does not open it.
CustomPageInStackView {
    id: root
    pageName: "Storage information"
    title: qsTr("Storage information")
    property string info: ""
    function set(args) { info = args.length > 0 ? String(args[0]) : "" }
    Text {
        anchors.centerIn: parent
        visible: root.info !== ""
        text: qsTr("Storage Info ") + root.info
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.itemTextSize
        color: GuiConfig.style.textColorOfEnabledItem2
    }
    EmptyStateText {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: parent.width - 2 * GuiConfig.style.spacingOfPageBlock
        visible: root.info === ""
        text: qsTr("No storage chosen. Choose a storage in the tree under Infrastructure → Servers.")
    }
}
