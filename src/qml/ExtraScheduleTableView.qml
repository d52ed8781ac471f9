import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0

// The extra launch times of one schedule owner (a rule or a policy): its table with add, edit and
// delete. The owner names its commands, its editor, its column in the filter and its texts.
TablePage {
    id: root

    property var ownerId: 0
    property string ownerName: ""
    // The filter column that names the owner, and the owner as the log names it.
    property string ownerColumn: ""
    property string ownerKind: ""
    property int addCommand: -1
    property int updateCommand: -1
    property int deleteCommand: -1
    property string editor: ""
    // Titles of the editor, with %1 for the owner's name.
    property string addTitle: ""
    property string editTitle: ""
    property string tableName: ""
    property string emptyText: ""
    // The columns after the id, in the order of the query.
    property var valueColumns: []
    // The text of a cell of `role` holding `value`.
    property var cellText: function (role, value) { return value }

    readonly property bool mayAdd: KSDb.checkUsersPermissions(addCommand)
    readonly property bool mayEdit: KSDb.checkUsersPermissions(updateCommand) && table.selectionCount === 1
    readonly property bool mayDelete: KSDb.checkUsersPermissions(deleteCommand) && table.selectionCount > 0

    function set(args) {
        var f = args && args.length > 0 && args[0] && args[0].length > 0 ? args[0][0] : null
        if (!f || f[0] !== ownerColumn) {
            console.warn("[Warn] " + ownerKind + " extra schedule table: unknown args:", JSON.stringify(args))
            root.closed()
            return
        }
        ownerId = f[1]
        ownerName = args.length > 1 ? String(args[1]) : ""
        table.setSQLFilter(args[0])
    }
    function add() {
        root.seted(editor, addTitle.arg(ownerName), ["add", ownerId])
    }
    function edit() {
        root.seted(editor, editTitle.arg(ownerName), ["edit", table.getCurrent(0)])
    }
    function remove() {
        table.multiAction(qsTranslate("RuleExtraScheduleTableView", "Delete selected schedules?"), 0, deleteCommand,
                         ["%1", false])
    }

    doubleAction: function () { if (root.mayEdit) root.edit() }

    tools: [
        CustomIconedButtonWithLabel {
            state: "AddButton"; enabled: root.mayAdd; refusal: KSDb.refusal(root.addCommand); onClicked: root.add()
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
        emptyText: root.emptyText
        columns: [qsTranslate("RuleExtraScheduleTableView", "ID")].concat(root.valueColumns)
        itemDelegate: ModelItemDelegate {
            convertedText: root.cellText(role, styleData.value)
        }
        contextMenuList: [
            [qsTranslate("RuleExtraScheduleTableView", "Add"), root.add, root.mayAdd],
            [qsTranslate("RuleExtraScheduleTableView", "Edit"), root.edit, root.mayEdit],
            [qsTranslate("RuleExtraScheduleTableView", "Delete"), root.remove, root.mayDelete]
        ]
    }
}
