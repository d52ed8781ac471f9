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
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.backgroundColorOfDefaultItem
        radius: GuiConfig.style.itemRadius
    }
    header: Item {
        height: GuiConfig.style.headerHeight
        Text {
            anchors.centerIn: parent
            text: root.headerText
            font.family: GuiConfig.style.itemTextFont
            font.pixelSize: GuiConfig.style.itemTextSize
            color: GuiConfig.style.textColorOfEnabledItem2
        }
    }
    footer: Item {
        height: GuiConfig.style.itemHeightWithSpacings
        Row {
            id: buttons
            layoutDirection: Qt.RightToLeft
            anchors.right: parent.right
            anchors.rightMargin: GuiConfig.style.itemSpacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: GuiConfig.style.itemSpacing
            DefButton {
                buttonText: root.acceptButtonText
                width: 3 * GuiConfig.style.itemHeight
                onClicked: root.accept()
            }
            DefButton {
                visible: root.needReject
                buttonText: qsTr("Cancel")
                width: 3 * GuiConfig.style.itemHeight
                onClicked: root.reject()
            }
            DefButton {
                visible: root.needReset
                buttonText: root.resetButtonText
                width: 5 * GuiConfig.style.itemHeight
                onClicked: root.reset()
            }
        }
    }
    Component.onCompleted: {
        var least = 11 * GuiConfig.style.itemHeight + 4 * GuiConfig.style.itemSpacing + GuiConfig.style.itemHeight
        if (width < least)
            width = least
    }
}
