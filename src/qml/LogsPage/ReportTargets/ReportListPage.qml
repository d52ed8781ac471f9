import QtQuick 2.15
import "../.."
import "../../AdminingPage"
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// A list of where logs are reported. The backup server changes its rows, at the super user's
// request only: Add opens the property page, Delete asks the server and the list reads again.
EditingTablePage {
    id: page
    // The translation context of the holding page, for the texts both lists share.
    property string context: ""
    property string removeQuestion: ""
    property int removeCommand: -1
    readonly property alias pageSources: sources
    // The grants name no command here: the server takes the change from the super user alone.
    superUserOnly: true
    addArgs: []

    function remove() {
        if (any)
            table.multiAction(removeQuestion, 0, removeCommand)
    }

    table.contextMenuList: [
        [qsTranslate(context, "Add"), add, addButton.enabled],
        [qsTranslate(context, "Delete"), remove, deleteButton.enabled]
    ]
    editButton.visible: false
    Connections {
        target: page.table.customTableDialog
        function onActionDone(action) { page.table.updateModel() }
    }
    PageSources { id: sources }
}
