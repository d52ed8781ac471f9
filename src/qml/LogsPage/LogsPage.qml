import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import ".."
import "../AdminingPage"
import "LogsLogic.js" as Logic

// The logs section: tiles of the journals, the logging settings and the report targets.
CustomStackView {
    id: hub
    property var loadParams: []

    PageSources { id: pageSources }
    Component {
        id: rootPage
        CustomPageInStackView {
            id: page
            pageName: "Logs"
            readonly property bool auditExists: {
                var res = ResourceContainer.createSqlQueryResource(Logic.auditExistsQuery)
                if (!res)
                    return false
                var exists = res.get("exists") === true
                ResourceContainer.remove(res.id())
                return exists
            }
            readonly property var groups: Logic.logGroups({
                perm: function (mask) { return Authorizer.checkUserPermission(mask) },
                experimental: GuiConfig.experimentalLogic(),
                purgeAllowed: KSDb.checkUsersPermissions(KSDb.DeleteLogsOlderThan, ""),
                superUser: Authorizer.isSuperUser(),
                developer: GuiConfig.isDeveloperMode(),
                auditExists: page.auditExists
            })
            readonly property alias groupRepeater: groupRepeater

            function open(group, index, title) {
                var tile = groups[group].tiles[index]
                if (!tile) {
                    console.log("Unknown item index in settings of log page")
                    return
                }
                seted(pageSources[tile.page], title, tile.args)
            }
            function buildTabs() {
                var t = [], m = [], d = []
                for (var i = 0; i < groupRepeater.count; ++i) {
                    var g = groupRepeater.itemAt(i)
                    if (!g.visible)
                        continue
                    t.push(g.groupTitle)
                    m.push(g.groupMark)
                    d.push(g)
                }
                tabView.tabs = t
                tabView.marks = m
                tabView.tabsData = d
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
                        width: Math.min(naturalWidth, scroll.viewport.width - 4 * GuiConfig.style.spacingOfPageBlock)
                        spacing: 2 * GuiConfig.style.itemSpacing
                        Repeater {
                            id: groupRepeater
                            model: page.groups
                            ServiceGroup {
                                readonly property int groupIndex: index
                                groupTitle: qsTranslate("ShellLogic", modelData.title)
                                groupMark: modelData.mark
                                itemsModel: modelData.tiles
                                visible: modelData.visible
                                withLogo: index === 0 || tabView.visible
                                onItemClicked: page.open(groupIndex, itemIndex, title)
                            }
                        }
                    }
                }
            }
            Component.onCompleted: buildTabs()
        }
    }
    Component.onCompleted: push(rootPage, qsTr("Logs"), loadParams)
}
