import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import ".."
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// A table page whose rows one editor page adds, clones and changes: Add, Clone and Edit open the
// editor, Delete removes the selected rows by the remove command, a double click edits. A page
// may put buttons of its own before Add and after Edit, and a Run switch before Delete.
AdminTablePage {
    id: page
    readonly property alias pageSources: sources
    // The editor's page source and what it is opened with.
    property string editor
    property string addTitle
    property string cloneTitle
    // "%1" is the current row's value in `titleColumn`.
    property string editTitle
    property int titleColumn: 1
    property string removeQuestion
    property var addCommand
    property var updateCommand
    property var removeCommand
    property bool cloneable: false
    // The selected rows may be removed beyond the role's right (a row the catalogue keeps).
    property bool removable: true
    // A button before Add, set off by a separator: its preset and whether it may be pressed;
    // `leadingClicked` is its press.
    property string leadingButton: ""
    property bool leadingEnabled: false
    // A button after Edit, the same way.
    property string extraButton: ""
    property bool extraEnabled: false
    // A Run switch before Delete, and whether it may be flipped.
    property bool hasRunSwitch: false
    property bool runEnabled: false
    // Why the role may not flip it (who may); "" where it may.
    property string runRefusal: ""
    readonly property alias runSwitchItem: runItem
    readonly property int selected: table.rowCount > 0 ? table.selectionCount : 0
    readonly property bool one: selected === 1
    readonly property bool any: selected > 0
    readonly property bool mayAdd: allowed(addCommand)
    readonly property bool mayEdit: allowed(updateCommand) && one
    readonly property bool mayRemove: allowed(removeCommand) && any && removable
    signal leadingClicked()
    signal extraClicked()
    // The Run switch was flipped by a press.
    signal runClicked(bool checked)

    function add() { seted(editor, addTitle, ["add"]) }
    function clone() { seted(editor, cloneTitle, ["clone", table.getCurrent(0)]) }
    function edit() { seted(editor, editTitle.arg(table.getCurrent(titleColumn)), ["edit", table.getCurrent(0)]) }
    function remove() { table.multiAction(removeQuestion, 0, removeCommand, ["%1", false]) }
    // A double-clicked row.
    function rowChosen() {
        if (mayEdit)
            edit()
    }

    table.contextMenuList: [
        [qsTranslate("EISystemTableView", "Add"), add, mayAdd],
        [qsTranslate("EISystemTableView", "Edit"), edit, mayEdit],
        [qsTranslate("EISystemTableView", "Delete"), remove, mayRemove]
    ]
    Connections {
        target: page.table
        function onDoubleSelected(row) { page.rowChosen() }
    }

    PageSources { id: sources }
    CustomIconedButtonWithLabel {
        state: page.leadingButton
        visible: page.leadingButton !== ""
        enabled: page.leadingEnabled
        onClicked: page.leadingClicked()
    }
    CustomSeparatorOfTableButtons { wanted: page.leadingButton !== "" }
    CustomIconedButtonWithLabel {
        state: "AddButton"
        enabled: page.mayAdd
        refusal: page.refusal(page.addCommand)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        state: "CloneButton"
        visible: page.cloneable
        enabled: page.mayAdd && page.one
        refusal: page.refusal(page.addCommand)
        onClicked: page.clone()
    }
    CustomIconedButtonWithLabel {
        state: "EditButton"
        enabled: page.mayEdit
        refusal: page.refusal(page.updateCommand)
        onClicked: page.edit()
    }
    CustomIconedButtonWithLabel {
        state: page.extraButton
        visible: page.extraButton !== ""
        enabled: page.extraEnabled
        onClicked: page.extraClicked()
    }
    CustomSeparatorOfTableButtons {}
    CustomSwitchWithLabel {
        id: runItem
        label: qsTranslate("ExportRulesTableView", "Run")
        inTableHeader: true
        visible: page.hasRunSwitch
        enabled: page.runEnabled
        refusal: page.runRefusal
        reason: LayoutLogic.chooseRowsFirst(true)
        onClicked: page.runClicked(checked)
    }
    CustomIconedButtonWithLabel {
        state: "DeleteButton"
        enabled: page.mayRemove
        refusal: page.refusal(page.removeCommand)
        onClicked: page.remove()
    }
}
