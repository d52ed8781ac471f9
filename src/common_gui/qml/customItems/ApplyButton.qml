import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic

// The iconed Apply button in a page's title bar.
CustomIconedButtonWithLabel {
    id: root
    state: "Apply"
    anchors.bottom: parent ? parent.top : undefined
    // The page starts this far below the stack's title bar: sit inside the bar, not on its edge.
    anchors.bottomMargin: GuiConfig.style.spacingOfPageBlock
    // The page is as wide as the bar: the button ends at the bar's end, as the back button
    // starts at its start.
    anchors.right: parent ? parent.right : undefined
    height: GuiConfig.style.itemHeightWithSpacings
    iconSide: 0.5 * height
    // Readable on the title bar in either theme; greyed, it fades towards the bar yet still reads
    // (the page's main action, looked for while it waits), and says why it waits.
    readonly property color onBar: ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem)
    iconColor: enabled ? onBar : ThemeLogic.fadedOn(onBar, GuiConfig.style.backgroundColorOfDefaultItem, 3.5)
    labelColor: iconColor
    // Said only while greyed: an enabled button carries no refusal.
    refusal: enabled ? "" : isNext ? qsTr("Not available yet: first choose what this step asks for.")
                                   : qsTr("Not available yet: the page lacks a value it needs, or your role may not save it.")
    hoveredWhileDisabled: waiting.containsMouse
    // A disabled button gets no hover of its own: an area under it, on its parent, tells when the
    // pointer rests on it.
    MouseArea {
        id: waiting
        parent: root.parent
        x: root.x
        y: root.y
        width: root.width
        height: root.height
        visible: root.visible && !root.enabled
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    isSmall: parent ? parent.width < GuiConfig.style.widthOfPageGridColumn / 2 : false
    color: containsPress ? GuiConfig.style.backgroundColorOfClickedItem
         : containsMouse ? GuiConfig.style.backgroundColorOfHoverItem : "transparent"
}
