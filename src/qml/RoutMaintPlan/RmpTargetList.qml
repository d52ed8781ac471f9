import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import dialogs 1.0
import "../AdminingPage"
import ".."
import "RmpLogic.js" as Logic

// The targets of one maintenance plan of one kind: add them through a picker, delete chosen ones.
AdminTablePage {
    id: page
    property var planId: undefined
    property string planName: ""
    // The statement with the plan id in %2 and the filter slot %1.
    property string queryTemplate: ""
    property int addCommand: -1
    property int deleteCommand: -1
    property string pickerSource: ""
    readonly property PageSources pageSources: PageSources {}
    property string pickerTitle: ""
    property string deleteQuestion: ""
    readonly property alias confirm: confirm

    function set(args) {
        if (!args || args.length !== 2) {
            console.warn(page.pageName + ": wrong arguments", JSON.stringify(args))
            page.closed()
            return
        }
        planId = args[0]
        planName = String(args[1])
        query = queryTemplate.replace("%2", String(Number(planId)))
        table.setSQLFilter([])
    }
    function add() { page.seted(pickerSource, pickerTitle.arg(planName), [planId]) }
    function remove() { confirm.showDialog(deleteQuestion) }
    function doRemove() {
        var ids = table.getSelected(0).map(function (x) { return Number(x) })
        if (commands.run(deleteCommand, [ids]).ok)
            table.selection.clear()
        table.updateModel()
    }
    table.filterPresence: true
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]

    CustomDialog {
        id: confirm
        onAccepted: page.doRemove()
    }
    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.allowed(page.addCommand)
        refusal: page.refusal(page.addCommand)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(page.deleteCommand) && page.table.selectionCount > 0
        refusal: page.refusal(page.deleteCommand)
        onClicked: page.remove()
    }
}
