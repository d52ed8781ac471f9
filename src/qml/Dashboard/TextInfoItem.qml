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
    // The room a caption keeps on each side, clear of the separators.
    property real captionInset: 1.5 * GuiConfig.style.itemSpacing
    signal clicked()

    implicitHeight: valueText.height + nameText.height + GuiConfig.style.itemSpacing
    implicitWidth: Math.max(valueText.implicitWidth, 4 * GuiConfig.style.itemHeight)

    ThemedText {
        id: valueText
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - GuiConfig.style.itemSpacing
        horizontalAlignment: Text.AlignHCenter
        text: root.value
        // A figure is never elided: in a narrow block it is drawn smaller instead.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 0.8 * GuiConfig.style.itemTextSize
        font.pixelSize: TextRoles.figure
        font.bold: true
        color: root.valueColor
    }
    ThemedText {
        id: nameText
        anchors.top: valueText.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(0, parent.width - 2 * root.captionInset)
        horizontalAlignment: Text.AlignHCenter
        text: root.name
        // A caption is read whole: a word longer than the cell is drawn smaller until it fits,
        // and only below the least size is it broken over two lines.
        wrapMode: Text.Wrap
        font.pixelSize: Math.max(0.7 * nameSize, Math.min(nameSize, Math.floor(nameSize * width / Math.max(1, longestWord.width))))
        color: root.textColor
        readonly property real nameSize: TextRoles.caption
    }
    TextMetrics {
        id: longestWord
        font.family: nameText.font.family
        font.pixelSize: nameText.nameSize
        text: root.name.split(/\s+/).reduce(function (a, b) { return b.length > a.length ? b : a }, "")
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
        visible: area.containsMouse && root.hint !== ""
        text: root.hint
        x: parent.width / 2 + valueText.contentWidth / 2
        y: 0
        backgroundOpacity: 1
        borderColor: GuiConfig.style.frameColorOfItem
    }
}
