import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import modelsView 1.0
import "../CatalogueNames.js" as CatalogueNames

// A table of devices the media server listed: rows are plain objects, columns pick their keys.
C1.TableView {
    id: view
    property string name: ""
    property var keys: []
    property var titles: []
    property var rows: []
    readonly property int selectedCount: selection.count
    frameVisible: false
    backgroundVisible: false
    style: ThemedTableViewStyle {}
    alternatingRowColors: false
    model: ListModel { id: list }

    function setRows(r) {
        selection.clear()
        rows = r
        list.clear()
        for (var i = 0; i < r.length; ++i) {
            var item = {}
            for (var k = 0; k < keys.length; ++k)
                item["k" + k] = String(r[i][keys[k]])
            list.append(item)
        }
        fitColumns()
    }
    // The text a cell shows: the listing's device types ("tape", "mediumx") read as words; the
    // rows keep them.
    function shownText(column, value) {
        return keys[column] === "deviceType" ? CatalogueNames.settingName("device", value) : TableViewLogic.cellText(value)
    }
    // Each column as wide as its title and the texts its cells show, measured rather than read
    // from cells the view has not laid out yet: a column sized before its rows cut every value.
    function fitColumns() {
        for (var k = 0; k < columnCount; ++k) {
            var need = metrics.advanceWidth(titles[k])
            for (var r = 0; r < rows.length; ++r)
                need = Math.max(need, metrics.advanceWidth(shownText(k, String(rows[r][keys[k]]))))
            getColumn(k).width = Math.ceil(need) + 4 * GuiConfig.style.itemSpacing
        }
    }
    FontMetrics {
        id: metrics
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.itemTextSize
    }
    function selectedRows() {
        var out = []
        selection.forEach(function (row) { out.push(rows[row]) })
        return out
    }

    headerDelegate: Rectangle {
        height: GuiConfig.style.tableViewRowHeight
        color: GuiConfig.style.backgroundColorOfDefaultItem
        Text {
            anchors.fill: parent
            // Where a cell's text starts: its badge's margin and padding.
            anchors.leftMargin: 2 * GuiConfig.style.itemSpacing
            verticalAlignment: Text.AlignVCenter
            text: styleData.value
            elide: Text.ElideRight
            font.family: GuiConfig.style.itemTextFont
            font.pixelSize: GuiConfig.style.itemTextSize
            color: GuiConfig.style.textColorOfEnabledItem1
        }
    }
    itemDelegate: ModelItemDelegate {
        convertedText: view.shownText(styleData.column, styleData.value)
    }
    rowDelegate: ModelRowDelegate {}

    Component {
        id: columnComponent
        C1.TableViewColumn {}
    }
    Component.onCompleted: {
        for (var k = 0; k < keys.length; ++k)
            addColumn(columnComponent.createObject(view, { role: "k" + k, title: titles[k] }))
        fitColumns()
    }
}
