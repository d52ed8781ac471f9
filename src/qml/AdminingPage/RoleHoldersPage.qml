import QtQuick 2.15
import KSDb 1.0
import customItems 1.0

// The holders of one role; rows are added on the role's property page and deleted here.
AdminTablePage {
    id: page
    // The role's property page, its title, and the question and command of a deletion, which
    // passes the selected rows' cells of `deleteColumn`.
    property string editor: ""
    property string addTitle: ""
    property string deleteQuestion: ""
    property int deleteCommand: -1
    property int deleteColumn: 0
    property bool addAllowed: false
    property bool deleteAllowed: false

    function add() { seted(editor, addTitle, []) }
    function remove() { table.multiAction(deleteQuestion, deleteColumn, deleteCommand) }

    table.filterPresence: true
    table.contextMenuList: [
        [qsTranslate("Administrators", "Add"), add, addButton.enabled],
        [qsTranslate("Administrators", "Delete"), remove, deleteButton.enabled]
    ]

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.addAllowed
        onClicked: page.add()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.deleteAllowed && page.table.selectionCount > 0 && page.table.rowCount > 0
        onClicked: page.remove()
    }
}
