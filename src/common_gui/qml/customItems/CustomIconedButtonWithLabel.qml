import QtQuick 2.15
import QtQuick.Layouts 1.15
import "ButtonPresets.js" as Presets
import "ThemeLogic.js" as ThemeLogic

Rectangle {
    id: root
    // `state` names the preset; a name needs no State of its own.
    readonly property var preset: Presets.labelledPreset(state)
    // The image source; the preset's icon by default.
    property string icon: preset ? imageSource[preset.icon] : ""
    // The caption; the preset's by default.
    property string label: preset ? qsTranslate("ButtonPresets", preset.label) : ""
    // Disabled, the icon turns grey and the label fades: the theme's disabled grey all but
    // vanishes on a toolbar.
    property color iconColor: enabled ? GuiConfig.style.backgroundColorOfDefaultItem : ThemeLogic.disabledIcon(GuiConfig.style)
    property color labelColor: enabled ? GuiConfig.style.textColorOfEnabledItem2
                                       : ThemeLogic.disabledText(GuiConfig.style.textColorOfEnabledItem2)
    property color backgroundColor: "transparent"
    // Why the action is unavailable (the role may not run it), shown while the pointer is on the
    // disabled button; empty when there is nothing to say.
    property string refusal: ""
    // Why it is unavailable for anything else (what to choose or make first), shown alike.
    property string reason: ""
    readonly property string greyedWhy: refusal !== "" ? refusal : reason
    // Set by the toolbar: a disabled button has no hover of its own.
    property bool hoveredWhileDisabled: false
    readonly property bool refusalShown: !enabled && greyedWhy !== "" && hoveredWhileDisabled
    // Icon only, the label as a tooltip (set by a toolbar).
    property bool isSmall: false
    property alias iconImage: image
    property alias buttonLabelText: labelText.text
    readonly property alias containsMouse: mouse.containsMouse
    readonly property alias containsPress: mouse.pressed
    // The Apply and Next buttons are wide, with their label kept beside the icon.
    readonly property bool isApply: state === "Apply"
    readonly property bool isNext: state === "Next"
    readonly property bool wide: isApply || isNext
    property real margin: wide ? 0 : GuiConfig.style.itemSpacing
    // The icon's side.
    property real iconSide: 0.6 * GuiConfig.style.itemHeight
    readonly property real s: GuiConfig.style.itemSpacing
    readonly property bool labelShown: !isSmall || isNext
    // Pressed by the user.
    signal clicked()
    // Set by a toolbar over a table: runs what a press does once the table holds its own rows
    // (LayoutLogic.actOnOwnRows); null acts at once.
    property var whenReady: null
    // A press: acted on at once, or once the rows are there, if the button is still on then.
    function press() {
        if (typeof whenReady !== "function")
            return clicked()
        whenReady(function () {
            if (root && root.enabled && root.visible)
                root.clicked()
        })
    }

    // The caption, for a toolbar's tooltip.
    function getLabel() { return label }
    // The width with the label shown, for a toolbar choosing between icons and labels.
    function getWidthWithLabel() {
        var iconLeft = wide ? 2 * s : s
        var labelRight = wide ? 2 * s : margin
        return iconSide + labelText.implicitWidth + iconLeft + labelRight + GuiConfig.style.itemRadius
    }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}

    readonly property real prefWidth: wide ? iconSide + (labelShown ? labelText.implicitWidth : 0) + 5 * s
                                    : isSmall ? iconSide + 2 * margin : iconSide + labelText.implicitWidth + 3 * margin
    height: GuiConfig.style.itemHeight
    width: prefWidth
    implicitWidth: prefWidth
    implicitHeight: height
    Layout.preferredWidth: prefWidth
    Layout.preferredHeight: height
    radius: GuiConfig.style.itemRadius
    color: mouse.pressed ? GuiConfig.style.backgroundColorOfClickedTableButton
         : mouse.containsMouse ? GuiConfig.style.backgroundColorOfHoverTableButton : backgroundColor

    CustomImage {
        id: image
        anchors.verticalCenter: parent.verticalCenter
        x: root.isNext ? labelText.x + labelText.implicitWidth + 2 * root.s
                       : (root.wide ? 2 * root.s : root.s)
        width: root.iconSide
        height: root.iconSide
        source: root.icon
        color: root.iconColor
    }
    ThemedText {
        id: labelText
        visible: root.labelShown
        anchors.verticalCenter: parent.verticalCenter
        x: root.isNext ? 2 * root.s : image.x + image.width + root.s
        text: root.label
        color: root.labelColor
    }
    // A press puts the tooltip away until the pointer leaves: what the click opens (a drop-down,
    // a page) must not lie under it.
    property bool tipDismissed: false
    MouseArea {
        id: mouse
        onPressed: root.tipDismissed = true
        // A button going with its page under the pointer (Apply that closed it) is left as it goes.
        onContainsMouseChanged: if (!containsMouse && root) root.tipDismissed = false
        x: 0
        width: root.isSmall ? image.x + image.width + root.margin : root.width
        height: root.height
        hoverEnabled: true
        onClicked: root.press()
    }
    readonly property alias tip: tip
    CustomToolTip {
        id: tip
        text: !root.refusalShown ? root.label : root.labelShown ? root.greyedWhy : root.label + "\n" + root.greyedWhy
        visible: root.refusalShown || root.isSmall && mouse.containsMouse && !root.tipDismissed
        toolTipOpacityTimer: false
        y: root.height
    }
}
