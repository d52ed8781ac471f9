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

    CustomTabBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        Repeater {
            model: root.tabPages
            CustomTabButton { text: modelData[0] }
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
