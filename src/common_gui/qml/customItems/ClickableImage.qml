import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic

// A tinted image the user clicks (a clear mark, a list's arrow, a dialog's close mark): in the
// text's colour, in the theme's default colour while hovered, faded while disabled.
CustomImage {
    id: root
    // How far beyond the image a press still counts; at least as far as makes a target of 0.8
    // item heights (24 px) around a smaller image.
    property real reach: 0
    readonly property real leastSide: 0.8 * GuiConfig.style.itemHeight
    // The colour while not hovered.
    property color restColor: GuiConfig.style.textColorOfEnabledItem2
    property alias cursorShape: area.cursorShape
    readonly property alias hovered: area.containsMouse
    signal clicked()

    color: !enabled ? ThemeLogic.disabledText(restColor) : hovered ? GuiConfig.style.backgroundColorOfDefaultItem : restColor
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.leftMargin: -Math.max(root.reach, (root.leastSide - root.width) / 2)
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: -Math.max(root.reach, (root.leastSide - root.height) / 2)
        anchors.bottomMargin: anchors.topMargin
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
