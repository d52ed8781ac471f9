import QtQuick 2.15
import customItems 1.0

// The header of a dashboard block: item text four points larger, elided with the whole text on hover.
ThemedText {
    id: root
    readonly property alias tip: tip
    font.pixelSize: TextRoles.heading
    font.bold: true
    color: GuiConfig.style.textColorOfEnabledItem2
    elide: Text.ElideRight

    HoverHandler { id: hover }
    CustomToolTip {
        id: tip
        text: root.text
        visible: hover.hovered && root.truncated
        toolTipOpacityTimer: false
        y: root.height
    }
}
