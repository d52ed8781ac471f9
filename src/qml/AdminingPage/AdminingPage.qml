import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import ".."
import "../ShellLogic.js" as ShellLogic

// The administration hub: groups of tiles for every list that is not a section of its own.
CustomStackView {
    id: hub
    property var loadParams: []

    Component {
        id: rootPage
        CustomPageInStackView {
            id: page
            pageName: "Administration"
            readonly property var groups: ShellLogic.hubGroups({
                perm: function (mask) { return Authorizer.checkUserPermission(mask) },
                table: function (name) { return KSDb.checkUsersPermissions(KSDb.Count, name) },
                experimental: GuiConfig.experimentalLogic(),
                msAd: GuiConfig.isUsedMsAd()
            })
            property bool techVisible: groups[groups.length - 1].visible
            // The logo goes on the first group the role sees.
            readonly property int firstShownGroup: {
                for (var i = 0; i < groups.length; ++i)
                    if (i === groups.length - 1 ? techVisible : groups[i].visible)
                        return i
                return -1
            }
            readonly property alias tabView: tabView
            readonly property alias groupRepeater: groupRepeater

            function checkChildrenVisibility(model) {
                for (var i = 0; i < model.length; ++i)
                    if (model[i].visibility)
                        return true
                return false
            }
            function shownGroups() {
                var out = []
                for (var i = 0; i < groupRepeater.count; ++i) {
                    var g = groupRepeater.itemAt(i)
                    if (g.visible)
                        out.push(g)
                }
                return out
            }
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
            function set(args) {
                if (!args || args.length !== 1)
                    return
                var index = tabView.marks.indexOf(args[0])
                if (index < 0)
                    return
                tabView.showAllTabsData = false
                tabView.selectTab(index)
            }

            RowLayout {
                id: row
                anchors.fill: parent
                spacing: 0
                CustomVerticalTabView {
                    id: tabView
                    visible: showAllTabsData && !closedByUser
                             && row.width > width + column.naturalWidth + GuiConfig.style.marginsSizeOfPageBlock
                    Layout.topMargin: GuiConfig.style.spacingOfPageBlock
                }
                CustomScrollView {
                    id: scroll
                    anchors.fill: undefined
                    anchors.margins: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: GuiConfig.style.spacingOfPageBlock
                    ColumnLayout {
                        id: column
                        readonly property real minWidth: GuiConfig.prefMainWindowWidth() - GuiConfig.style.menuWidth
                        readonly property real naturalWidth: Math.max(minWidth, row.width - tabView.Layout.preferredWidth)
                                                             - 4 * GuiConfig.style.spacingOfPageBlock
                        x: GuiConfig.style.spacingOfPageBlock
                        y: GuiConfig.style.spacingOfPageBlock
                        // Within the visible area, so a narrow window never scrolls sideways and
                        // the groups stay clear of the vertical scroll bar.
                        width: Math.min(naturalWidth, scroll.viewport.width - 4 * GuiConfig.style.spacingOfPageBlock)
                        spacing: 2 * GuiConfig.style.itemSpacing
                        Repeater {
                            id: groupRepeater
                            model: page.groups
                            ServiceGroup {
                                readonly property bool groupShown: index === page.groups.length - 1 ? page.techVisible
                                                                                                    : modelData.visible
                                groupTitle: qsTranslate("ShellLogic", modelData.title)
                                groupMark: modelData.mark
                                itemsModel: modelData.tiles
                                visible: groupShown
                                withLogo: index === page.firstShownGroup || tabView.visible
                                onItemClicked: {
                                    var tile = modelData.tiles[itemIndex]
                                    page.seted(pageSources[tile.page], title, [])
                                }
                            }
                        }
                    }
                }
            }
            Connections {
                target: GuiConfig
                ignoreUnknownSignals: true
                function onExperimentalLogicChanged(value) {
                    var tech = page.groups[page.groups.length - 1]
                    page.techVisible = value && page.checkChildrenVisibility(tech.tiles)
                    page.buildTabs()
                    tabView.close()
                }
            }
            Component.onCompleted: buildTabs()
        }
    }
    Component.onCompleted: push(rootPage, "", loadParams)
}
