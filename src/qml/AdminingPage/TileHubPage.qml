import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."

// A hub page: titled groups of tiles, each opening its page, with a list of the groups beside
// them when the window has room for it.
CustomPageInStackView {
    id: page
    // Each group: { title, mark, visible, tiles: [{ name, page, args... }] }.
    property var groups: []
    // The logo goes on the first group the role sees.
    readonly property int firstShownGroup: {
        for (var i = 0; i < groups.length; ++i)
            if (shows(i))
                return i
        return -1
    }
    readonly property alias tabView: tabView
    readonly property alias groupRepeater: groupRepeater
    // The widest tile of the shown groups.
    readonly property real widestTile: {
        var widest = 0
        for (var i = 0; i < groupRepeater.count; ++i) {
            var g = groupRepeater.itemAt(i)
            if (g && g.groupShown)
                widest = Math.max(widest, g.ownTileWidth)
        }
        return widest
    }

    function shows(group) { return groups[group].visible }
    function buildTabs() {
        var t = [], m = [], d = []
        for (var i = 0; i < groupRepeater.count; ++i) {
            var g = groupRepeater.itemAt(i)
            if (!g.groupShown)
                continue
            t.push(g.groupTitle)
            m.push(g.groupMark)
            d.push(g)
        }
        tabView.tabs = t
        tabView.marks = m
        tabView.tabsData = d
    }
    // Opens a tile's page; a tile without arguments of its own opens it with none.
    function open(tile, title) {
        seted(pageSources[tile.page], title, tile.args !== undefined ? tile.args : [])
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
        CustomVerticalTabView {
            id: tabView
            visible: showAllTabsData && !closedByUser
                     && row.width > width + column.naturalWidth + GuiConfig.style.marginsSizeOfPageBlock
        }
        CustomScrollView {
            id: scroll
            anchors.fill: undefined
            anchors.margins: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The groups with the page block's room above and below them: the view scrolls over
            // all of it, and shows its bar whenever that is taller than the view.
            ScrollContent {
                id: content
                width: scroll.viewport.width
                column: column
                extra: 2 * GuiConfig.style.spacingOfPageBlock
                ColumnLayout {
                    id: column
                    readonly property real minWidth: GuiConfig.prefMainWindowWidth() - GuiConfig.style.menuWidth
                    readonly property real naturalWidth: Math.max(minWidth, row.width - tabView.Layout.preferredWidth)
                                                         - 4 * GuiConfig.style.spacingOfPageBlock
                    // In the middle of the visible area, whose width the groups share out alike.
                    x: Math.max(0, (scroll.viewport.width - width) / 2)
                    y: GuiConfig.style.spacingOfPageBlock
                    // Within the visible area, so a narrow window never scrolls sideways and
                    // the groups stay clear of the vertical scroll bar.
                    width: Math.min(naturalWidth, scroll.viewport.width - 4 * GuiConfig.style.spacingOfPageBlock)
                    spacing: 2 * GuiConfig.style.itemSpacing
                    Repeater {
                        id: groupRepeater
                        model: page.groups
                        ServiceGroup {
                            readonly property bool groupShown: page.shows(index)
                            // One tile width for all groups: each its own gave three tiles a row
                            // in one group and two in the next.
                            commonTileWidth: page.widestTile
                            groupTitle: qsTranslate("ShellLogic", modelData.title)
                            groupMark: modelData.mark
                            itemsModel: modelData.tiles
                            visible: groupShown
                            withLogo: index === page.firstShownGroup || tabView.visible
                            onItemClicked: page.open(modelData.tiles[itemIndex], title)
                        }
                    }
                }
            }
        }
    }
    Component.onCompleted: buildTabs()
}
