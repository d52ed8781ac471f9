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
    // In a bar that scrolls, a tab its edge cuts is not drawn: half a name ("Уд") read as a word
    // of its own. The arrow beside the room says more tabs are there. The current tab always is:
    // in a bar narrower than it, the user's click would have left nothing to see.
    readonly property Item view: TabBar.tabBar && TabBar.tabBar.scrolls ? TabBar.tabBar.contentItem : null
    readonly property bool wholeInSight: !view || (x >= view.contentX - 1 && x + width <= view.contentX + view.width + 1)
    opacity: wholeInSight || checked ? 1 : 0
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
            readonly property var bar: root.TabBar.tabBar
            visible: bar !== null && bar.tabPadding !== undefined && bar.tabPadding < bar.usualTabPadding
                     && root.TabBar.index < bar.count - 1 && !root.checked && bar.currentIndex !== root.TabBar.index + 1
            lineColor: buttonText.color
        }
    }
}
