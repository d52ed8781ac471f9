import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic

// A tinted image the user clicks (a clear mark, a list's arrow, a dialog's close mark): in the
// text's colour, in the theme's default colour while hovered, faded while disabled.
CustomImage {
    id: root
    // How far beyond the image a press still counts.
    property real reach: 0
    // The colour while not hovered.
    property color restColor: GuiConfig.style.textColorOfEnabledItem2
    property alias cursorShape: area.cursorShape
    readonly property alias hovered: area.containsMouse
    signal clicked()

    color: !enabled ? ThemeLogic.disabledText(restColor) : hovered ? GuiConfig.style.backgroundColorOfDefaultItem : restColor
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -root.reach
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
