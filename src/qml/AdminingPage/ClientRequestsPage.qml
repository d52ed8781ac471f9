import QtQuick 2.15
import customItems 1.0
import dialogs 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// A list of clients' requests about their rules: Approve and Decline each ask first, and a
// double click approves where the selection allows it.
AdminTablePage {
    id: page
    // The translation context of the holding page, for the texts both lists share.
    property string context: ""
    // What the selection allows: { approve, decline }.
    property var actions: ({ approve: false, decline: false })
    // Why the role may not approve or decline, said on the greyed buttons; "" when it may.
    property string approveRefusal: ""
    property string declineRefusal: ""
    // What to choose before Approve, said over the rows while it is greyed for that alone.
    property string approveReason: LayoutLogic.chooseRowsFirst(true)
    property alias confirm: confirm
    property var onConfirmed: null

    function cell(row) { return function (column) { return Model.get(row, column) } }
    function ask(message, then) {
        onConfirmed = then
        confirm.showDialog(message)
    }
    function approve() {}
    function decline() {}

    table.filterPresence: true
    table.contextMenuList: [
        [qsTranslate(context, "Approve"), page.approve, actions.approve],
        [qsTranslate(context, "Decline"), page.decline, actions.decline]
    ]
    table.onDoubleSelected: if (actions.approve) page.approve()

    Component.onCompleted: {
        Model.setModelType(2)
        table.setSQLFilter([])
    }

    CustomDialog {
        id: confirm
        onAccepted: {
            var then = page.onConfirmed
            page.onConfirmed = null
            if (typeof then === "function")
                then()
        }
        onRejected: page.onConfirmed = null
    }

    CustomIconedButtonWithLabel {
        state: "ApproveButton"
        enabled: page.actions.approve
        refusal: page.approveRefusal
        reason: page.approveReason
        onClicked: page.approve()
    }
    CustomIconedButtonWithLabel {
        state: "DeclineButton"
        enabled: page.actions.decline
        refusal: page.declineRefusal
        onClicked: page.decline()
    }
}
