import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import ".."

// The bandwidth windows of one owner (a rule or a client), filtered by [[owner, id]].
TablePage {
    id: root
    // The filter name that carries the owner's id.
    property string owner: ""
    property var ownerId: 0
    property string propertiesPage: ""
    property int addCommand: -1
    property int updateCommand: -1
    property int deleteCommand: -1
    property string addTitle: ""
    // Empty: the owner's windows cannot be cloned.
    property string cloneTitle: ""
    property string editTitle: ""
    property string deleteQuestion: ""
    // The columns of the window's start and end times.
    property var timeColumns: []
    property string tableName: ""
    property var columns: []
    readonly property bool mayAdd: KSDb.checkUsersPermissions(addCommand)
    readonly property bool mayClone: cloneTitle !== "" && mayAdd && table.selectionCount === 1
    readonly property bool mayEdit: KSDb.checkUsersPermissions(updateCommand) && table.selectionCount === 1
    readonly property bool mayDelete: KSDb.checkUsersPermissions(deleteCommand) && table.selectionCount > 0

    function set(args) {
        if (args && args.length > 0 && args[0] && args[0][0] === owner)
            ownerId = args[0][1]
        table.setSQLFilter(args === undefined || args === null ? [] : args)
    }
    function add() { root.seted(propertiesPage, addTitle, ["add", ownerId]) }
    function clone() { root.seted(propertiesPage, cloneTitle, ["clone", table.getCurrent(0), ownerId]) }
    function edit() { root.seted(propertiesPage, editTitle, ["edit", table.getCurrent(0)]) }
    function remove() { table.multiAction(deleteQuestion, 0, deleteCommand, ["%1", false]) }

    doubleAction: function () { if (root.mayEdit) root.edit() }

    tools: [
        CustomIconedButtonWithLabel {
            state: "AddButton"; enabled: root.mayAdd; refusal: KSDb.refusal(root.addCommand); onClicked: root.add()
        },
        CustomIconedButtonWithLabel {
            state: "CloneButton"
            visible: root.cloneTitle !== ""
            enabled: root.mayClone
            refusal: KSDb.refusal(root.addCommand)
            onClicked: root.clone()
        },
        CustomIconedButtonWithLabel {
            state: "EditButton"; enabled: root.mayEdit; refusal: KSDb.refusal(root.updateCommand); onClicked: root.edit()
        },
        CustomIconedButtonWithLabel {
            state: "DeleteButton"; enabled: root.mayDelete; refusal: KSDb.refusal(root.deleteCommand); onClicked: root.remove()
        }
    ]
    table {
        name: root.tableName
        columns: root.columns
        itemDelegate: ModelItemDelegate {
            convertedText: styleData.value instanceof Date ? Qt.formatTime(styleData.value, "hh:mm")
                         : root.timeColumns.indexOf(role) !== -1 && typeof styleData.value === "string"
                           ? String(styleData.value).substring(0, 5)
                         : defaultText()
        }
        contextMenuList: {
            var list = [[qsTr("Add"), root.add, root.mayAdd]]
            if (root.cloneTitle !== "")
                list.push([qsTr("Clone"), root.clone, root.mayClone])
            list.push([qsTr("Edit"), root.edit, root.mayEdit], [qsTr("Delete"), root.remove, root.mayDelete])
            return list
        }
    }
}
