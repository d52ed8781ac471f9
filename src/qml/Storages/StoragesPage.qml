import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."
import "../AdminingPage"

// The storages hub: a tile for each storage list and for the repository, each opening its table.
CustomStackView {
    id: hub
    property var loadParams: []

    Component {
        id: rootPage
        CustomPageInStackView {
            id: page
            pageName: "Storages"
            readonly property alias group: group
            // Tile texts and titles are the shell's, so the hub and the menu read alike.
            function tile(name, image, key, title) {
                return { name: name, visibility: true, image: image, page: key, title: title === undefined ? name : title }
            }
            readonly property var tiles: [
                tile(QT_TRANSLATE_NOOP("ShellLogic", "Pools"), "poolSource", "poolTableView"),
                tile(QT_TRANSLATE_NOOP("ShellLogic", "Pools groups"), "poolGroupsSource", "poolGroupsTableView"),
                tile(QT_TRANSLATE_NOOP("ShellLogic", "Pools substitution"), "pollsSubstitutionSource", "poolsSubstitutionTableView"),
                tile(QT_TRANSLATE_NOOP("ShellLogic", "File systems"), "fileSystemsSource", "localFSTableView",
                     QT_TRANSLATE_NOOP("ShellLogic", "File system")),
                tile(QT_TRANSLATE_NOOP("ShellLogic", "Block devices"), "blockDevicesSource", "blockDevicesTableView"),
                tile(QT_TRANSLATE_NOOP("ShellLogic", "Clouds"), "cloudsSource", "cloudsTableView"),
                tile(QT_TRANSLATE_NOOP("ShellLogic", "Tape cartridges"), "tapeCartridgesSource", "tapeCartridgesTableView"),
                tile(QT_TRANSLATE_NOOP("ShellLogic", "Tape libraries"), "tapeLibrariesSource", "tapeLibrariesTableView"),
                tile(QT_TRANSLATE_NOOP("ShellLogic", "Repository"), "repositorySource", "repositoryTableView")
            ]

            CustomScrollView {
                id: scroll
                anchors.fill: parent
                ColumnLayout {
                    width: scroll.viewport.width - 4 * GuiConfig.style.spacingOfPageBlock
                    // In the middle of the visible area, as the other hubs' groups.
                    x: (scroll.viewport.width - width) / 2
                    y: GuiConfig.style.spacingOfPageBlock
                    ServiceGroup {
                        id: group
                        groupTitle: qsTr("Storages")
                        groupMark: "storages"
                        itemsModel: page.tiles
                        maxColumns: 4
                        withLogo: true
                        onItemClicked: page.seted(pageSources[page.tiles[itemIndex].page], title, [])
                    }
                }
            }
        }
    }
    Component.onCompleted: push(rootPage, "", loadParams)
}
