import QtQuick 2.15
import QtQuick.Layouts 1.15
import "ButtonPresets.js" as Presets
import "ThemeLogic.js" as ThemeLogic

// A square icon button, chosen by `state` from the button presets, with its tooltip.
Rectangle {
    id: root
    // `state` names the preset; a name needs no State of its own.
    readonly property var preset: Presets.iconedPreset(state)
    // The side of the square.
    property real size: GuiConfig.style.itemHeight
    // The image source; the preset's icon by default.
    property string icon: preset ? imageSource[preset.icon] : ""
    // Disabled, a grey of its own: the enabled hue faded only looked darker.
    readonly property color disabledIconColor: ThemeLogic.disabledIcon(GuiConfig.style)
    property color iconColor: enabled ? GuiConfig.style.backgroundColorOfDefaultItem : disabledIconColor
    property color backgroundColor: "transparent"
    property alias iconImage: image
    readonly property alias containsMouse: mouse.containsMouse
    readonly property alias containsPress: mouse.pressed
    readonly property string tooltipText: preset && preset.tooltip !== "" ? qsTranslate("ButtonPresets", preset.tooltip) : ""
    // Set by the toolbar; an icon button is small already.
    property bool isSmall: false
    signal clicked()

    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    radius: GuiConfig.style.itemRadius
    color: mouse.pressed ? GuiConfig.style.backgroundColorOfClickedTableButton
         : mouse.containsMouse ? GuiConfig.style.backgroundColorOfHoverTableButton : backgroundColor

    CustomImage {
        id: image
        anchors.centerIn: parent
        width: 0.6 * root.size
        height: width
        source: root.icon
        rotation: root.preset ? root.preset.rotation : 0
        color: root.iconColor
        // A colour of the page's own that stays when disabled still fades.
        opacity: root.enabled || Qt.colorEqual(root.iconColor, root.disabledIconColor) ? 1 : 0.6
    }
    // A press puts the tooltip away until the pointer leaves: what the click opens (a drop-down,
    // a page) must not lie under it.
    property bool tipDismissed: false
    MouseArea {
        id: mouse
        onPressed: root.tipDismissed = true
        // Also while the page goes with the pointer on the button, when the button is gone.
        onContainsMouseChanged: if (!containsMouse && root) root.tipDismissed = false
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
    CustomToolTip {
        id: tip
        text: root.tooltipText
        visible: root.tooltipText !== "" && mouse.containsMouse && !root.tipDismissed
        toolTipOpacityTimer: false
        x: root.width - width
        y: root.height
    }

    // A toolbar's width protocol: the button's width, and no label to align.
    function getWidthWithLabel() { return width }
    function getLabelLength() { return width }
    function setLabelWidth(width) {}
}
