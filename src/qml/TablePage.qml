import QtQuick 2.15
import customItems 1.0
import modelsView 1.0

// A page of one catalogue table under its toolbar. A page puts its buttons into `tools` (after the
// ones of the page it derives from) and sets up `table`.
CustomPageInStackView {
    id: root

    readonly property alias table: view
    readonly property alias buttonRow: buttons
    // What the role may not change here, over a table with rows.
    readonly property alias refusalNotice: refusalNotice
    property alias tools: buttons.data
    // The table's SQL text, with %1 where the filter goes.
    property string query: ""
    // A double click on a row.
    property var doubleAction: function () {}
    // One line over a list to choose from, saying what to choose before the step's button; shown
    // while there are rows and none is chosen, as the button stays greyed until then.
    property string hint: ""
    readonly property bool hintShown: hint !== "" && !!view && view.rowCount > 0 && view.selectionCount === 0
    readonly property alias hintNotice: hintNotice

    function set(args) {
        view.setSQLFilter(args === undefined || args === null ? [] : args)
    }

    CustomContextMenuRowLayout {
        id: buttons
        table: view
    }
    PickHint {
        id: hintNotice
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        shown: root.hintShown
        notice: root.hint
    }
    RefusalNotice {
        id: refusalNotice
        anchors.top: hintNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // Edge to edge with the table under it. Not shown, it takes no room: the table's anchor
        // need not ask whether it shows.
        anchors.topMargin: shown ? GuiConfig.style.itemSpacing : 0
        height: shown ? implicitHeight : 0
        table: view
    }
    CustomTableView {
        id: view
        property string query: root.query
        anchors.top: refusalNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // The page's frame is the stack's: the table meets its edges.
        anchors.topMargin: GuiConfig.style.itemSpacing
        modelApi: typeof Model !== "undefined" ? Model : null
        onDoubleSelected: root.doubleAction()
    }
}
