import QtQuick 2.15
import QtQuick.Controls 2.15

// One tab of a CustomTabBar, as wide as its name and the room the bar gives it; a tab the bar
// keeps in its "More" list is not drawn.
TabButton {
    id: root
    height: GuiConfig.style.itemHeight
    // The name's one-line width, which the bar measures to fit its tabs.
    readonly property real nameWidth: buttonText.implicitWidth
    readonly property var bar: TabBar.tabBar
    visible: !bar || bar.shownTabs === undefined || bar.shownTabs.indexOf(TabBar.index) >= 0
    // The name is centred in the room the bar gives the tab; the style's padding would cut it.
    horizontalPadding: 0
    width: visible ? Math.ceil(nameWidth) + (bar && bar.tabPadding !== undefined ? bar.tabPadding : 5 * GuiConfig.style.itemSpacing) : 0
    contentItem: CustomTabButtonText {
        id: buttonText
        text: root.text
        checked: root.checked
    }
    background: CustomTabButtonBackground {
        checked: root.checked
        // Where the bar gives its tabs less than the usual room, the names ran together as one
        // line ("Задания Правила Правила стратегий"): a faint line parts each from the next,
        // beside neither a current tab's fill.
        EdgeLine {
            objectName: "tabSeparator"
            visible: root.bar !== null && root.bar.tabPadding !== undefined && root.bar.tabPadding < root.bar.usualTabPadding
                     && root.TabBar.index < root.bar.count - 1 && !root.checked && root.bar.currentIndex !== root.TabBar.index + 1
            lineColor: buttonText.color
        }
    }
}
