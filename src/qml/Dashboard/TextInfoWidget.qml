import QtQuick 2.15
import customItems 1.0

// A row of figures with a separator between them. Each figure is as wide as its caption's longest
// word and the caption's insets need, and the room left is shared
// evenly, so that a long word ("Неавторизованы") keeps its size beside short ones; without room
// for every word the widths follow the words.
DashboardBlock {
    id: root
    property var itemsModel: []
    // The room a caption keeps on each side, clear of the separators. The outer figures' insets
    // lie in the block's margins: their captions still start and end where the title does.
    readonly property real captionInset: 1.5 * GuiConfig.style.itemSpacing
    readonly property real room: width - 2 * GuiConfig.style.marginsSizeOfPageBlock + 2 * captionInset
    // Read with the metrics' font, so that the widths are measured again when the font comes.
    readonly property var needs: !words.font ? [] : itemsModel.map(function (m) {
        var longest = String(m.name).split(/\s+/).reduce(function (a, b) { return words.advanceWidth(b) > words.advanceWidth(a) ? b : a }, "")
        return Math.max(words.advanceWidth(longest), 2 * GuiConfig.style.itemHeight) + 2 * captionInset + GuiConfig.style.itemSpacing
    })
    readonly property real needed: needs.reduce(function (a, b) { return a + b }, 0)
    function widthOf(i) {
        if (needs.length === 0 || i >= needs.length)
            return 0
        return needed <= room ? needs[i] + (room - needed) / needs.length : room * needs[i] / needed
    }
    // The captions' font at full size (TextInfoItem draws them at 0.9 of the item text).
    FontMetrics {
        id: words
        font.family: TextRoles.family
        font.pixelSize: TextRoles.caption
    }

    Row {
        x: -root.captionInset
        width: root.room
        Repeater {
            model: root.itemsModel
            TextInfoItem {
                width: root.widthOf(index)
                captionInset: root.captionInset
                name: modelData.name
                value: modelData.value
                textColor: modelData.color !== undefined ? modelData.color : GuiConfig.style.textColorOfEnabledItem2
                valueColor: textColor
                visibleSeparator: index < root.itemsModel.length - 1
            }
        }
    }
}
