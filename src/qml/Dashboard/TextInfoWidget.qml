import QtQuick 2.15

// A row of figures with a separator between them. Each figure is as wide as its caption's longest
// word needs, and the room left is shared evenly, so that a long word ("Неавторизованы") keeps its
// size beside short ones; without room for every word the widths follow the words.
DashboardBlock {
    id: root
    property var itemsModel: []
    readonly property real room: width - 2 * GuiConfig.style.marginsSizeOfPageBlock
    // Read with the metrics' font, so that the widths are measured again when the font comes.
    readonly property var needs: !words.font ? [] : itemsModel.map(function (m) {
        var longest = String(m.name).split(/\s+/).reduce(function (a, b) { return words.advanceWidth(b) > words.advanceWidth(a) ? b : a }, "")
        return Math.max(words.advanceWidth(longest), 2 * GuiConfig.style.itemHeight) + 2 * GuiConfig.style.itemSpacing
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
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: 0.9 * GuiConfig.style.itemTextSize
    }

    Row {
        width: parent.width
        Repeater {
            model: root.itemsModel
            TextInfoItem {
                width: root.widthOf(index)
                name: modelData.name
                value: modelData.value
                textColor: modelData.color !== undefined ? modelData.color : GuiConfig.style.textColorOfEnabledItem2
                valueColor: textColor
                visibleSeparator: index < root.itemsModel.length - 1
            }
        }
    }
}
