import QtQuick 2.15
import customItems 1.0
import "AdminPagesLogic.js" as Logic

// A table page whose rows are added and changed on one property page: Add and Edit lead the
// button row, and a double click on a row edits it.
AdminTablePage {
    id: page
    // The property page, its title for adding, and for editing with the row's name (column 1) as %1.
    property string editor: ""
    property string addTitle: ""
    property string editTitle: ""
    // The column whose cell names the row to the property page.
    property int keyColumn: 0
    property bool addAllowed: false
    property bool editAllowed: false
    readonly property alias addButton: addButton
    readonly property alias editButton: editButton

    function add() { seted(editor, addTitle, ["add"]) }
    function edit() { seted(editor, editTitle.arg(table.getCurrent(1)), ["edit", table.getCurrent(keyColumn)]) }
    // Deletes the selected groups (by id) after asking `question`; while some still have members
    // (their `countColumn` above 0) it deletes none and names those in `details` (%1).
    function removeEmpty(countColumn, refusal, details, question, command) {
        var inUse = Logic.namesInUse(table.getSelected(1), table.getSelected(countColumn))
        if (inUse.length > 0) {
            Notifier.showWarning(refusal, details.arg(inUse.join(", ")), [])
            return
        }
        table.multiAction(question, 0, command, ["%1", false])
    }

    Connections {
        target: page.table
        function onDoubleSelected(row) { if (editButton.enabled) page.edit() }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.addAllowed
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.editAllowed && page.one
        onClicked: page.edit()
    }
}
