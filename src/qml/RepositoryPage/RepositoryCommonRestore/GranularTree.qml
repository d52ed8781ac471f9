import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import customItems 1.0
import modelsView 1.0

// A mail tree of a granular restore: a check box per row in the first column, or, in show-only
// mode, the chosen rows (the mail proxy) without boxes. Rows expand and collapse on a click.
CustomTreeView {
    id: tree
    property string name: ""
    property string mailType: ""
    property bool hasChosenElement: false
    property bool onlyForShowingChosenOnes: false
    readonly property bool mailion: mailType === "Mailion"

    modelApi: TreeModel
    model: null
    isAutoUpdateRunning: false
    headerVisible: true
    selectionMode: C1.SelectionMode.SingleSelection

    // Columns share the view's width (it never scrolls sideways), so contents do not resize them.
    function resizeColumnsToContents() {}
    function boxPressed(index) {
        if (!onlyForShowingChosenOnes)
            modelApi.updateStatus(index)
    }

    // The chosen rows are few: shown opened, so the ticked objects themselves are visible.
    function expandAll(parent) {
        if (!model)
            return
        var count = parent ? model.rowCount(parent) : model.rowCount()
        for (var r = 0; r < count; ++r) {
            var index = parent ? model.index(r, 0, parent) : model.index(r, 0)
            expand(index)
            expandAll(index)
        }
    }
    onModelChanged: if (onlyForShowingChosenOnes) Qt.callLater(expandAll, null)

    onClicked: isExpanded(index) ? collapse(index) : expand(index)

    // Ticks land on the model's own thread; its signal says when the statuses are settled.
    Connections {
        target: tree.onlyForShowingChosenOnes ? null : tree.model
        ignoreUnknownSignals: true
        function onUpdateFinished() { tree.hasChosenElement = tree.modelApi.hasChosenElement() }
    }

    headerDelegate: ModelHeaderDelegate {}
    rowDelegate: ModelRowDelegateDefault {}
    itemDelegate: CustomTreeViewItem {
        id: cell
        parentTree: tree
        readonly property bool hasBox: styleData.column === 0 && !tree.onlyForShowingChosenOnes
        // The status is a property of the cell value, so the box follows every tick and reset.
        readonly property int status: styleData.value && styleData.value.status !== undefined ? styleData.value.status : 0
        readonly property real boxSize: 0.6 * GuiConfig.style.tableViewRowHeight
        textLeftMargin: hasBox ? boxSize + GuiConfig.style.itemSpacing : GuiConfig.style.itemSpacing / 2
        mouseAreaVisible: text !== ""
        Rectangle {
            objectName: "statusBox"
            visible: cell.hasBox && cell.text !== ""
            anchors.verticalCenter: parent.verticalCenter
            x: GuiConfig.style.itemSpacing / 4
            width: cell.boxSize
            height: width
            radius: 2
            color: GuiConfig.style.backgroundColorOfPageBlock
            border.color: GuiConfig.style.backgroundColorOfDefaultItem
            border.width: 1
            readonly property int status: cell.status
            ThemedText {
                anchors.centerIn: parent
                visible: cell.status === 2
                text: "\u2713"
                font.pixelSize: parent.height
                color: GuiConfig.style.backgroundColorOfDefaultItem
            }
            Rectangle {
                anchors.centerIn: parent
                visible: cell.status === 1
                width: parent.width / 2
                height: width
                color: GuiConfig.style.backgroundColorOfDefaultItem
            }
            MouseArea {
                anchors.fill: parent
                onPressed: tree.boxPressed(styleData.index)
            }
        }
    }

    C1.TableViewColumn {
        role: "col0"
        title: qsTr("Email")
        width: tree.viewport.width * (tree.mailion ? 0.34 : tree.mailType === "RuPost" ? 0.6 : 1) - 1
    }
    C1.TableViewColumn {
        role: "col1"
        title: tree.mailion ? qsTr("From") : qsTr("Group name")
        visible: tree.mailType === "Mailion" || tree.mailType === "RuPost"
        width: tree.viewport.width * (tree.mailion ? 0.22 : 0.4) - 1
    }
    C1.TableViewColumn {
        role: "col2"
        title: qsTr("To")
        visible: tree.mailion
        width: tree.viewport.width * 0.22 - 1
    }
    C1.TableViewColumn {
        role: "col3"
        title: qsTr("Theme of letter")
        visible: tree.mailion
        width: tree.viewport.width * 0.22 - 1
    }
}
