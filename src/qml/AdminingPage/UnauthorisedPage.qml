import QtQuick 2.15
import customItems 1.0
import dialogs 1.0
import "AdminPagesLogic.js" as Logic

// Hosts that asked to join and wait for an administrator: Authorise asks first and authorises the
// selected rows at once, Delete drops their requests.
AdminTablePage {
    id: page
    // The translation context of the holding page, for the texts both lists share.
    property string context: ""
    property string authoriseQuestion: ""
    property int authoriseCommand: -1
    // The columns an authorisation sends of each row.
    property var authorisationColumns: []
    property string deleteQuestion: ""
    property int deleteCommand: -1
    // The column whose cells a deletion sends.
    property int deleteColumn: 0
    onlineColumn: 2

    function authorise() { confirm.showDialog(authoriseQuestion) }
    function doAuthorise() {
        var args = Logic.authorisationArgs(selectedRows(), authorisationColumns,
                                           function (row, column) { return page.table.modelApi.get(row, column) })
        commands.run(authoriseCommand, args)
        table.selection.clear()
    }
    function remove() { table.multiAction(deleteQuestion, deleteColumn, deleteCommand) }

    table.contextMenuList: [
        [qsTranslate(context, "Authorise"), authorise, authoriseButton.enabled],
        [qsTranslate(context, "Delete"), remove, deleteButton.enabled]
    ]

    CustomDialog {
        id: confirm
        onAccepted: page.doAuthorise()
    }
    CustomIconedButtonWithLabel {
        id: authoriseButton
        state: "AuthorizeButton"
        enabled: page.allowed(page.authoriseCommand) && page.any
        onClicked: page.authorise()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(page.deleteCommand) && page.any
        onClicked: page.remove()
    }
}
