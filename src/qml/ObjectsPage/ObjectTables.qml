import QtQuick 2.15
import customItems 1.0
import ".."

// The tables of the selected tree node, one tab loaded at a time and filtered by the node.
CustomPageInStackView {
    id: root
    pageName: "Object tables"
    title: qsTr("Object tables")
    property var node: []
    readonly property alias tabs: bar
    readonly property alias loader: loader

    // The filters of a node: a group by its id, a client by its id, a module by its client and type.
    function filtersOf(node) {
        if (!node || node.length !== 3)
            return []
        if (node[0] === 1)
            return [["group", node[1]]]
        if (node[0] === 2)
            return [["client", node[1]]]
        if (node[0] === 0)
            return [["client", node[1]], ["resource_type", node[2]]]
        return []
    }
    function set(args) {
        if (!args || args.length !== 3) {
            console.log("ObjectTables received unknown arguments")
            return
        }
        node = args
        applyFilters()
    }
    function tableOf(item) {
        return item && item.table && typeof item.table.setSQLFilter === "function" ? item.table : null
    }
    function applyFilters() {
        if (!loader.item)
            return
        var table = tableOf(loader.item)
        if (!table) {
            console.log("Can't find table view for loader element")
            return
        }
        table.rmAllSQLFilters()
        table.setSQLFilter(filtersOf(node))
    }

    PageSources { id: pageSources }
    readonly property var tabPages: [
        [qsTr("Tasks"), "tasksTableView"],
        [qsTr("Rules"), "rulesTableView"],
        [qsTr("Strategy rules"), "strategyRulesTableView"],
        [qsTr("Repository"), "repositoryTableView"],
        [qsTr("Remote replication"), "remoteReplicationTableView"],
        [qsTr("Recovery plan"), "disasterRecoveryPlanTableView"]
    ]

    // The tabs stay on one line: where they do not all fit, the longest give way first and end in
    // an ellipsis, the whole name in a tooltip.
    function tabWidths(natural, room) {
        var sorted = natural.slice().sort(function (a, b) { return a - b })
        var left = room, cap = Infinity
        for (var i = 0; i < sorted.length; ++i) {
            var share = left / (sorted.length - i)
            if (sorted[i] > share) {
                cap = share
                break
            }
            left -= sorted[i]
        }
        return natural.map(function (w) { return Math.floor(Math.min(w, cap)) })
    }
    CustomTabBarBackground {
        anchors.fill: bar
    }
    Row {
        id: bar
        property int currentIndex: 0
        readonly property var widths: root.tabWidths(root.tabPages.map(function (t) {
            return Math.ceil(tabFont.advanceWidth(t[0])) + 5 * GuiConfig.style.itemSpacing
        }), width)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: GuiConfig.style.itemHeight
        // The tab's own font: the width each name needs on one line.
        FontMetrics {
            id: tabFont
            font.pixelSize: GuiConfig.style.itemTextSize
            font.family: GuiConfig.style.itemTextFont
        }
        Repeater {
            model: root.tabPages
            CustomTabButton {
                id: tab
                width: bar.widths[index]
                text: modelData[0]
                checkable: false
                hoverEnabled: true
                checked: bar.currentIndex === index
                onClicked: bar.currentIndex = index
                CustomToolTip {
                    text: tab.text
                    visible: tab.hovered && tab.contentItem.truncated
                    y: tab.height
                }
            }
        }
    }
    Loader {
        id: loader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: GuiConfig.style.itemSpacing
        source: bar.currentIndex >= 0 ? pageSources[root.tabPages[bar.currentIndex][1]] : ""
        onLoaded: {
            if (root.tabPages[bar.currentIndex][1] === "strategyRulesTableView"
                    && item.states.some(function (s) { return s.name === "Objects" }))
                item.state = "Objects"
            root.applyFilters()
        }
    }
    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onSeted(page, title, args) { root.seted(page, title, args) }
    }
}
