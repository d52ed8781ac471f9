import QtQuick 2.15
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
        TileHubPage {
            id: page
            pageName: "Administration"
            groups: ShellLogic.hubGroups({
                perm: function (mask) { return Authorizer.checkUserPermission(mask) },
                table: function (name) { return KSDb.checkUsersPermissions(KSDb.Count, name) },
                experimental: GuiConfig.experimentalLogic(),
                msAd: GuiConfig.isUsedMsAd()
            })
            property bool techVisible: groups[groups.length - 1].visible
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
            function set(args) {
                if (!args || args.length !== 1)
                    return
                var index = tabView.marks.indexOf(args[0])
                if (index < 0)
                    return
                tabView.showAllTabsData = false
                tabView.selectTab(index)
            }
            // The last group, the technical one, follows the experimental switch.
            function shows(group) { return group === groups.length - 1 ? techVisible : groups[group].visible }
            Connections {
                target: GuiConfig
                ignoreUnknownSignals: true
                function onExperimentalLogicChanged(value) {
                    var tech = page.groups[page.groups.length - 1]
                    page.techVisible = value && page.checkChildrenVisibility(tech.tiles)
                    page.buildTabs()
                    page.tabView.close()
                }
            }
        }
    }
    Component.onCompleted: push(rootPage, "", loadParams)
}
