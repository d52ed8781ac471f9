import QtQuick 2.15
import QtQuick.Controls 2.15

// The themed tooltip; by default it fades out a while after it is shown.
ToolTip {
    id: root
    // The frame's colour.
    property color borderColor: "transparent"
    // Opaque: a tooltip over a table row or a label must not let their text show through.
    property real backgroundOpacity: 1
    // The text's colour.
    property color toolTipTextColor: GuiConfig.style.textColorOfBlockHeader
    // Several lines are centred, one line is justified.
    property int toolTipTextHAlignment: String(text).indexOf("\n") !== -1 ? Text.AlignHCenter : Text.AlignJustify
    // Fades out by itself after a while; off for tips shown while something is hovered.
    property bool toolTipOpacityTimer: true
    // A longer text wraps.
    readonly property real maxTextWidth: 0.7 * GuiConfig.style.widthOfPageGridColumn

    TextMetrics {
        id: metrics
        font: label.font
        text: root.text
    }
    // Gone at once when put away: one fading out beside the next one shown made two tooltips
    // stand over each other.
    enter: null
    exit: null
    width: metrics.width > maxTextWidth ? maxTextWidth + 2 * GuiConfig.style.itemSpacing : implicitWidth
    contentItem: ThemedText {
        id: label
        text: root.text
        color: root.toolTipTextColor
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: root.toolTipTextHAlignment
    }
    background: Rectangle {
        color: GuiConfig.style.backgroundColorOfPageBlock
        opacity: root.backgroundOpacity
        radius: GuiConfig.style.itemRadius
        border.color: root.borderColor
    }

    // Shows the tip at once, starting the fade if it fades.
    function showTooltip() {
        fade.stop()
        opacity = 1
        visible = true
        if (toolTipOpacityTimer)
            fadeTimer.restart()
    }
    Timer {
        id: fadeTimer
        interval: 2000
        onTriggered: fade.start()
    }
    NumberAnimation {
        id: fade
        target: root
        property: "opacity"
        from: 1
        to: 0
        duration: 2000
        onFinished: root.visible = false
    }
}
