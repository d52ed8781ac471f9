import QtQuick 2.15
import customItems 1.0

// One figure: the value large over its name; a hint shows beside the value on hover.
Item {
    id: root
    property string name: ""
    property string value: "-"
    property string hint: ""
    property color textColor: GuiConfig.style.textColorOfEnabledItem2
    property color valueColor: textColor
    property bool visibleSeparator: false
    signal clicked()

    implicitHeight: valueText.height + nameText.height + GuiConfig.style.itemSpacing
    implicitWidth: Math.max(valueText.implicitWidth, 4 * GuiConfig.style.itemHeight)

    Text {
        id: valueText
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - GuiConfig.style.itemSpacing
        horizontalAlignment: Text.AlignHCenter
        text: root.value
        // A figure is never elided: in a narrow block it is drawn smaller instead.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 0.8 * GuiConfig.style.itemTextSize
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: 1.8 * GuiConfig.style.itemTextSize
        font.bold: true
        color: root.valueColor
    }
    Text {
        id: nameText
        anchors.top: valueText.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - GuiConfig.style.itemSpacing
        horizontalAlignment: Text.AlignHCenter
        text: root.name
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: 0.9 * GuiConfig.style.itemTextSize
        color: root.textColor
    }
    Rectangle {
        visible: root.visibleSeparator
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: parent.height
        color: GuiConfig.style.tableViewRowBorderColor
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
    CustomToolTip {
        visible: area.containsMouse && root.hint === "" && nameText.truncated
        text: root.name
        y: nameText.y + nameText.height
    }
    CustomToolTip {
        visible: area.containsMouse && root.hint !== ""
        text: root.hint
        x: parent.width / 2 + valueText.contentWidth / 2
        y: 0
        backgroundOpacity: 1
        borderColor: GuiConfig.style.frameColorOfItem
    }
}
