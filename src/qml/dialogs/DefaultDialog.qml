import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0

// A plain OK/Cancel dialog of the shell.
Dialog {
    id: root
    property string headerText: ""
    readonly property alias okButton: okButton
    readonly property alias cancelButton: cancelButton

    visible: false
    modal: true
    implicitWidth: 380
    implicitHeight: 300
    anchors.centerIn: parent
    background: Rectangle {
        color: GuiConfig.backgroundColorOfPageBlock()
        border.color: GuiConfig.backgroundColorOfDefaultItem()
        radius: GuiConfig.itemRadius()
    }
    header: Item {
        height: GuiConfig.headerHeight()
        Text {
            anchors.fill: parent
            anchors.leftMargin: GuiConfig.itemSpacing()
            anchors.rightMargin: GuiConfig.itemSpacing()
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.headerText
            font.bold: true
            font.family: GuiConfig.itemTextFont()
            font.pixelSize: GuiConfig.itemTextSize()
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: GuiConfig.textColorOfEnabledItem2()
        }
    }
    footer: Item {
        height: GuiConfig.itemHeightWithSpacings()
        Row {
            anchors.centerIn: parent
            spacing: GuiConfig.itemSpacing()
            DefButton {
                id: okButton
                width: 3 * GuiConfig.itemHeight()
                height: GuiConfig.itemHeight()
                buttonText: qsTr("OK")
                onClicked: root.accept()
            }
            DefButton {
                id: cancelButton
                width: 3 * GuiConfig.itemHeight()
                height: GuiConfig.itemHeight()
                buttonText: qsTr("Cancel")
                onClicked: root.reject()
            }
        }
    }
}
