import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0

// The base of the larger modal dialogs: a heading, the caller's content, and OK with optional Cancel and Reset.
FramedDialog {
    id: root
    // Shows the Cancel button.
    property bool needReject: false
    // Shows the Reset button.
    property bool needReset: false
    // The OK button's caption.
    property string acceptButtonText: qsTr("OK")
    // The Reset button's caption.
    property string resetButtonText: qsTr("Reset to default")
    // Reset was pressed: the caller restores its defaults.
    signal reset()

    width: 350
    height: 365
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
