import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// A titled group of hub tiles.
CustomColumnLayout {
    id: root
    property string groupTitle: ""
    property string groupMark: ""
    property var itemsModel: []
    property bool withLogo: false
    // At most this many tiles in a row; 0 for as many as fit.
    property int maxColumns: 0
    // The tile width the hub's groups share, so that every group lays as many tiles a row; its
    // own widest tile's width when alone.
    property real commonTileWidth: 0
    readonly property real ownTileWidth: grid.ownTileWidth
    readonly property alias tiles: tileRepeater
    signal itemClicked(int itemIndex, string title)

    function visibleTileNames() {
        var names = []
        for (var i = 0; i < tileRepeater.count; ++i)
            if (tileRepeater.itemAt(i).visible)
                names.push(tileRepeater.itemAt(i).name)
        return names
    }

    Layout.preferredWidth: parent ? parent.width - 5 * GuiConfig.style.spacingOfPageBlock : implicitWidth
    Layout.maximumWidth: Layout.preferredWidth
    // Narrower than its column: the middle of it, as the column is of the page.
    Layout.alignment: Qt.AlignHCenter
    width: Layout.preferredWidth

    Item {
        Layout.fillWidth: true
        // The logo sits on the card's top edge, beside the title, and covers none of the card.
        Layout.preferredHeight: Math.max(title.implicitHeight, root.withLogo ? logo.height : 0)
        ThemedText {
            id: title
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            text: root.groupTitle
            font.pixelSize: TextRoles.groupTitle
            color: GuiConfig.style.textColorOfBlockHeader
        }
        Image {
            id: logo
            visible: root.withLogo
            anchors.right: parent.right
            anchors.rightMargin: 4 * GuiConfig.style.itemSpacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -root.spacing
            height: 1.5 * title.implicitHeight
            fillMode: Image.PreserveAspectFit
            source: GuiConfig.style.serviceImagePath
        }
    }
    CustomGroup {
        id: group
        Layout.fillWidth: true
        Layout.minimumWidth: GuiConfig.style.widthOfPageGridColumn / 2
        Layout.preferredWidth: root.width
        Grid {
            id: grid
            // As wide as the widest shown tile needs for its name on one line, up to a fixed
            // width beyond which names wrap: short names leave room for more tiles in a row.
            readonly property real tileWidth: Math.max(ownTileWidth, root.commonTileWidth)
            readonly property real ownTileWidth: {
                var widest = 0
                for (var i = 0; i < tileRepeater.count; ++i) {
                    var tile = tileRepeater.itemAt(i)
                    // The role's tiles, shown or not: a hidden page's tiles keep their places.
                    if (tile && root.itemsModel[i].visibility)
                        widest = Math.max(widest, tile.implicitWidth)
                }
                return Math.min(9.3 * GuiConfig.style.itemHeight, Math.max(widest, 4 * GuiConfig.style.itemHeight))
            }
            readonly property int fitting: Math.max(1, Math.floor(group.availableWidth / (tileWidth + columnSpacing)))
            columns: root.maxColumns > 0 ? Math.min(root.maxColumns, fitting) : fitting
            // The tiles share the room of a row, so a long name wraps only when the row is full.
            readonly property real cellWidth: Math.max(tileWidth, (group.availableWidth - (columns - 1) * columnSpacing) / columns)
            columnSpacing: 4 * GuiConfig.style.spacingOfPageBlock
            // Tiles of one row are as tall as their names: a shorter one stands in the row's middle.
            verticalItemAlignment: Grid.AlignVCenter
            rowSpacing: 2 * GuiConfig.style.spacingOfPageBlock
            Repeater {
                id: tileRepeater
                model: root.itemsModel
                ServiceGridItem {
                    width: grid.cellWidth
                    name: qsTranslate("ShellLogic", modelData.name)
                    image: imageSource[modelData.image]
                    itemIndex: index
                    visible: modelData.visibility
                    onClicked: root.itemClicked(index, qsTranslate("ShellLogic", modelData.title))
                }
            }
        }
    }
}
