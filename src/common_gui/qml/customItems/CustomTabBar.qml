import QtQuick 2.15
import QtQuick.Controls 2.15
import "LayoutLogic.js" as LayoutLogic

// A row of tabs that keep their whole names on one row: where they do not all fit, the room
// beside the names shrinks (`tabPadding`), and where they still do not, the bar shows the tabs
// from the first that fit with the usual room and a "More" button at its end whose list holds
// the others; the current tab is always shown, in place of the last ones where it lies beyond
// them. Nothing scrolls and no tab is cut or hidden behind an arrow.
TabBar {
    id: bar
    readonly property real usualTabPadding: 5 * GuiConfig.style.itemSpacing
    // Less room than this and the names crowd one another.
    readonly property real leastTabPadding: 3 * GuiConfig.style.itemSpacing
    // Every tab's name width, by index. Read from the names alone, never from the tabs' widths,
    // so a bar without a width of its own does not measure itself.
    readonly property var nameWidths: {
        var out = []
        for (var i = 0; i < count; ++i) {
            var tab = itemAt(i)
            out.push(tab && tab.nameWidth !== undefined ? Math.ceil(tab.nameWidth) : 0)
        }
        return out
    }
    readonly property real namesWidth: nameWidths.reduce(function (a, b) { return a + b }, 0)
    readonly property real tabSpacings: Math.max(0, count - 1) * spacing
    // The room beside each name if every tab shared the bar's own width.
    readonly property real fittingRoom: count === 0 ? usualTabPadding : Math.floor((width - namesWidth - tabSpacings) / count)
    readonly property bool overflows: fittingRoom < leastTabPadding
    // The room beside each tab's name: where the names do not all fit with the usual room, it
    // shrinks first, down to the least; a bar that overflows keeps the usual room.
    readonly property real tabPadding: overflows ? usualTabPadding : Math.min(usualTabPadding, fittingRoom)
    // The tabs shown, by index; the others are in the "More" list.
    readonly property var shownTabs: {
        var all = []
        for (var i = 0; i < count; ++i)
            all.push(i)
        if (!overflows)
            return all
        // A tab not shown still has the row's spacing after it.
        return LayoutLogic.shownTabs(nameWidths, usualTabPadding, spacing, width - more.width - (count + 1) * spacing, currentIndex)
    }
    readonly property var moreTabs: {
        var out = []
        for (var i = 0; i < count; ++i)
            if (shownTabs.indexOf(i) < 0)
                out.push(i)
        return out
    }
    readonly property alias moreButton: more
    readonly property alias moreList: list
    implicitWidth: Math.max(implicitBackgroundWidth, namesWidth + count * usualTabPadding + tabSpacings)
    implicitHeight: GuiConfig.style.itemHeight
    contentHeight: height
    rightPadding: overflows ? more.width + spacing : 0
    background: CustomTabBarBackground {}
    contentItem: ListView {
        id: view
        model: bar.contentModel
        currentIndex: bar.currentIndex
        spacing: bar.spacing
        orientation: ListView.Horizontal
        interactive: false
        highlightFollowsCurrentItem: false
        clip: true
        // The row never scrolls: a tab chosen from the list, shown before the others are hidden,
        // must not leave it slid along.
        Connections {
            target: bar
            function onShownTabsChanged() { view.positionViewAtBeginning() }
        }
    }
    // Beside the tabs, and not one of them.
    property Item edges: Item {
        parent: bar
        anchors.fill: parent
        z: 1
        Item {
            id: more
            objectName: "moreTabs"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: moreText.implicitWidth + mark.width + 3 * GuiConfig.style.itemSpacing
            visible: bar.overflows
            CustomTabButtonText {
                id: moreText
                anchors.left: parent.left
                anchors.leftMargin: GuiConfig.style.itemSpacing
                anchors.verticalCenter: parent.verticalCenter
                checked: false
                text: qsTr("More")
            }
            ControlTriangle {
                id: mark
                anchors.left: moreText.right
                anchors.leftMargin: GuiConfig.style.itemSpacing
                anchors.verticalCenter: parent.verticalCenter
                width: GuiConfig.style.itemHeight / 2
                height: width
                isHorizontal: false
                directedRightOrDown: true
                triangleColor: GuiConfig.style.backgroundColorOfDefaultItem
            }
            MouseArea {
                anchors.fill: parent
                onClicked: list.opened ? list.close() : list.open()
            }
            EntriesPopup {
                id: list
                objectName: "moreTabsList"
                box: more
                x: more.width - width
                width: Math.max(more.width, widest + 2 * textIndent)
                readonly property real widest: bar.moreTabs.reduce(function (w, i) { return Math.max(w, bar.nameWidths[i]) }, 0)
                model: bar.moreTabs.map(function (i) { return bar.itemAt(i) ? bar.itemAt(i).text : "" })
                onChosen: {
                    var names = model
                    var k = names.indexOf(entry)
                    close()
                    if (k >= 0)
                        bar.currentIndex = bar.moreTabs[k]
                }
            }
        }
    }
}
