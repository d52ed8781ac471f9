import QtQuick 2.15

// The Apply button of a property page, placed at the right end of the stack's title bar.
DefButton {
    buttonText: qsTr("Apply")
    // The page starts a block spacing below the stack's title bar: centred in the bar, inside its
    // right end.
    anchors.bottom: parent ? parent.top : undefined
    anchors.bottomMargin: GuiConfig.style.spacingOfPageBlock + (GuiConfig.style.itemHeightWithSpacings - height) / 2
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: GuiConfig.style.spacingOfPageBlock + GuiConfig.style.itemSpacing
}
