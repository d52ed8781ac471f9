import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0
import dialogs 1.0

// A plain OK/Cancel dialog of the shell; its heading is bold and wraps to a second line.
FramedDialog {
    id: root
    readonly property alias okButton: okButton
    readonly property alias cancelButton: cancelButton

    visible: false
    implicitWidth: 380
    implicitHeight: 300
    header: Item {
        height: GuiConfig.style.headerHeight
        ThemedText {
            anchors.fill: parent
            anchors.leftMargin: GuiConfig.style.itemSpacing
            anchors.rightMargin: GuiConfig.style.itemSpacing
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.headerText
            font.bold: true
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: GuiConfig.style.textColorOfEnabledItem2
        }
    }
    footer: Item {
        height: GuiConfig.style.itemHeightWithSpacings
        Row {
            anchors.centerIn: parent
            spacing: GuiConfig.style.itemSpacing
            DefButton {
                id: okButton
                width: 3 * GuiConfig.style.itemHeight
                height: GuiConfig.style.itemHeight
                buttonText: qsTr("OK")
                onClicked: root.accept()
            }
            DefButton {
                id: cancelButton
                width: 3 * GuiConfig.style.itemHeight
                height: GuiConfig.style.itemHeight
                buttonText: qsTr("Cancel")
                onClicked: root.reject()
            }
        }
    }
}
