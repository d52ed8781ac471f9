import QtQuick 2.15
import KSDb 1.0

// The holders of one role; rows are added on the role's property page and deleted here.
EditingTablePage {
    id: page
    // The question and command of a deletion, which passes the selected rows' cells of `deleteColumn`.
    property string deleteQuestion: ""
    property int deleteColumn: 0
    addArgs: []

    function remove() { table.multiAction(deleteQuestion, deleteColumn, deleteCommand) }

    table.filterPresence: true
    table.contextMenuList: [
        [qsTranslate("Administrators", "Add"), add, addButton.enabled],
        [qsTranslate("Administrators", "Delete"), remove, deleteButton.enabled]
    ]
    editButton.visible: false
}
