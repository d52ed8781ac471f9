import QtQuick 2.15

DefButton {
    buttonText: qsTr("Apply")
    anchors.bottom: parent ? parent.top : undefined
    anchors.bottomMargin: GuiConfig.itemSpacing()
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 3 * GuiConfig.itemSpacing()
}
