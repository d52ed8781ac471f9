import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0

Dialog {
    id: root
    property string headerText: ""
    property bool needReject: false
    property bool needReset: false
    property string acceptButtonText: qsTr("OK")
    property string resetButtonText: qsTr("Reset to default")
    signal reset()

    modal: true
    width: 350
    height: 365
    anchors.centerIn: parent
    background: Rectangle {
        color: GuiConfig.backgroundColorOfPageBlock()
        border.color: GuiConfig.backgroundColorOfDefaultItem()
        radius: GuiConfig.itemRadius()
    }
    header: Item {
        height: GuiConfig.headerHeight()
        Text {
            anchors.centerIn: parent
            text: root.headerText
            font.family: GuiConfig.itemTextFont()
            font.pixelSize: GuiConfig.itemTextSize()
            color: GuiConfig.textColorOfEnabledItem2()
        }
    }
    footer: Item {
        height: GuiConfig.itemHeightWithSpacings()
        Row {
            id: buttons
            layoutDirection: Qt.RightToLeft
            anchors.right: parent.right
            anchors.rightMargin: GuiConfig.itemSpacing()
            anchors.verticalCenter: parent.verticalCenter
            spacing: GuiConfig.itemSpacing()
            DefButton {
                buttonText: root.acceptButtonText
                width: 3 * GuiConfig.itemHeight()
                onClicked: root.accept()
            }
            DefButton {
                visible: root.needReject
                buttonText: qsTr("Cancel")
                width: 3 * GuiConfig.itemHeight()
                onClicked: root.reject()
            }
            DefButton {
                visible: root.needReset
                buttonText: root.resetButtonText
                width: 5 * GuiConfig.itemHeight()
                onClicked: root.reset()
            }
        }
    }
    Component.onCompleted: {
        var least = 11 * GuiConfig.itemHeight() + 4 * GuiConfig.itemSpacing() + GuiConfig.itemHeight()
        if (width < least)
            width = least
    }
}
