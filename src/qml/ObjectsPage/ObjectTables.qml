import QtQuick 2.15
import QtQuick.Controls 2.15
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

    // Every tab keeps its whole name: where they do not all fit, the bar scrolls sideways,
    // follows the current tab and fades at an edge that has more tabs beyond it.
    TabBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: GuiConfig.style.itemHeight
        contentHeight: height
        background: CustomTabBarBackground {}
        contentItem: ListView {
            model: bar.contentModel
            currentIndex: bar.currentIndex
            spacing: bar.spacing
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.AutoFlickIfNeeded
            snapMode: ListView.SnapToItem
            clip: true
            // A short slide, so the user sees the bar move rather than the tabs jump.
            highlightMoveDuration: 150
            highlightMoveVelocity: -1
            highlightRangeMode: ListView.ApplyRange
            // The neighbour of the current tab stays partly in sight, so the user sees there is more.
            preferredHighlightBegin: GuiConfig.style.itemHeight
            preferredHighlightEnd: width - GuiConfig.style.itemHeight
        }
        Repeater {
            model: root.tabPages
            CustomTabButton { text: modelData[0] }
        }
    }
    Repeater {
        model: [Qt.LeftEdge, Qt.RightEdge]
        Rectangle {
            readonly property bool atLeft: modelData === Qt.LeftEdge
            readonly property color solid: GuiConfig.style.backgroundColorOfPageBlock
            readonly property color clear: Qt.rgba(solid.r, solid.g, solid.b, 0)
            anchors.top: bar.top
            anchors.bottom: bar.bottom
            anchors.margins: GuiConfig.style.itemBorderWidth
            x: atLeft ? bar.x : bar.x + bar.width - width
            width: GuiConfig.style.itemHeight
            visible: atLeft ? !bar.contentItem.atXBeginning : !bar.contentItem.atXEnd
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: atLeft ? solid : clear }
                GradientStop { position: 1; color: atLeft ? clear : solid }
            }
            // An arrow says there are more tabs that way, and slides the bar by half its width;
            // the fade alone was easy to miss.
            objectName: atLeft ? "moreTabsLeft" : "moreTabsRight"
            ControlTriangle {
                anchors.verticalCenter: parent.verticalCenter
                x: parent.atLeft ? -width / 4 : parent.width - 3 * width / 4
                width: parent.height
                isHorizontal: true
                directedRightOrDown: !parent.atLeft
                triangleColor: GuiConfig.style.backgroundColorOfDefaultItem
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    var view = bar.contentItem
                    var step = view.width / 2
                    view.contentX = parent.atLeft ? Math.max(view.originX, view.contentX - step)
                                                  : Math.min(view.originX + view.contentWidth - view.width, view.contentX + step)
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
