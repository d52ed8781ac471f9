import QtQuick 2.15
import QtQuick.Controls 2.15

// One tab of a CustomTabBar, as wide as its name and the room the bar gives it.
TabButton {
    id: root
    height: GuiConfig.style.itemHeight
    // The name's one-line width, which the bar measures to fit its tabs.
    readonly property real nameWidth: buttonText.implicitWidth
    // The name is centred in the room the bar gives the tab; the style's padding would cut it.
    horizontalPadding: 0
    width: visible ? Math.ceil(nameWidth) + (TabBar.tabBar && TabBar.tabBar.tabPadding !== undefined
                                              ? TabBar.tabBar.tabPadding : 5 * GuiConfig.style.itemSpacing) : 0
    contentItem: CustomTabButtonText {
        id: buttonText
        text: root.text
        checked: root.checked
    }
    background: CustomTabButtonBackground {
        checked: root.checked
    }
}
