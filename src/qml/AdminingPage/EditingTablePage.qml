import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import "AdminPagesLogic.js" as Logic

// The buttons of an admin list, in the order every list shows them: Add, the hosts waiting to be
// authorised, Edit, a button of the page's own, the local log settings, and Delete after a
// separator. A list shows those it has; a double click on a row edits it where Edit is allowed.
AdminTablePage {
    id: page
    // The property page, its title and arguments for adding, and its title for editing with the
    // row's name (column 1) as %1.
    property string editor: ""
    property string addTitle: ""
    property var addArgs: ["add"]
    property string editTitle: ""
    // The column whose cell names the row to the property page.
    property int keyColumn: 0
    // The commands that add, change and delete the rows: what the role may run decides what the
    // page offers, and a refused one says why on its button.
    property int addCommand: -1
    property int editCommand: -1
    property int deleteCommand: -1
    // Rows no command's grants decide on: the catalogue's super user alone changes them, and the
    // buttons say so to everyone else.
    property bool superUserOnly: false
    readonly property bool superUser: Authorizer.isSuperUser()
    readonly property string superUserRefusal: LayoutLogic.roleRefusal(0x10, superUser)
    property bool addAllowed: superUserOnly ? superUser : addCommand >= 0 && allowed(addCommand)
    property bool editAllowed: superUserOnly ? superUser : editCommand >= 0 && allowed(editCommand)
    property bool deleteAllowed: superUserOnly ? superUser : deleteCommand >= 0 && allowed(deleteCommand)
    readonly property alias addButton: addButton
    readonly property alias unauthorisedButton: unauthorisedButton
    readonly property alias editButton: editButton
    readonly property alias ownButton: ownButton
    readonly property alias logsButton: logsButton
    readonly property alias deleteButton: deleteButton

    function add() { seted(editor, addTitle, addArgs) }
    function edit() { seted(editor, editTitle.arg(table.getCurrent(1)), ["edit", table.getCurrent(keyColumn)]) }
    function unauthorised() {}
    function logsSettings() {}
    function remove() {}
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
        function onDoubleSelected(row) { if (editButton.visible && editButton.enabled) page.edit() }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.addAllowed
        refusal: page.superUserOnly ? page.superUserRefusal : page.refusal(page.addCommand)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: unauthorisedButton
        visible: false
        onClicked: page.unauthorised()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.editAllowed && page.one
        refusal: page.superUserOnly ? page.superUserRefusal : page.refusal(page.editCommand)
        onClicked: page.edit()
    }
    CustomIconedButtonWithLabel {
        id: ownButton
        visible: false
    }
    CustomIconedButtonWithLabel {
        id: logsButton
        state: "LogsSettingsButton"
        visible: false
        enabled: page.allowed(KSDb.UpdateLogSettings) && page.one
        refusal: page.refusal(KSDb.UpdateLogSettings)
        onClicked: page.logsSettings()
    }
    CustomSeparatorOfTableButtons { wanted: deleteButton.visible }
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.deleteAllowed && page.any && !page.table.isSelectedRestrictedElement
        refusal: page.superUserOnly ? page.superUserRefusal : page.refusal(page.deleteCommand)
        onClicked: page.remove()
    }
}
