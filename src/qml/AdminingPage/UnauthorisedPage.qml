import QtQuick 2.15
import dialogs 1.0
import "AdminPagesLogic.js" as Logic

// Hosts that asked to join and wait for an administrator: Authorise asks first and authorises the
// selected rows at once, Delete drops their requests.
EditingTablePage {
    id: page
    // The translation context of the holding page, for the texts both lists share.
    property string context: ""
    property string authoriseQuestion: ""
    property int authoriseCommand: -1
    // The columns an authorisation sends of each row.
    property var authorisationColumns: []
    property string deleteQuestion: ""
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
        [qsTranslate(context, "Authorise"), authorise, ownButton.enabled],
        [qsTranslate(context, "Delete"), remove, deleteButton.enabled]
    ]
    addButton.visible: false
    editButton.visible: false
    ownButton.visible: true
    ownButton.state: "AuthorizeButton"
    ownButton.enabled: allowed(authoriseCommand) && any
    ownButton.refusal: refusal(authoriseCommand)
    ownButton.onClicked: authorise()

    CustomDialog {
        id: confirm
        onAccepted: page.doAuthorise()
    }
}
