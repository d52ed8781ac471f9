import QtQuick 2.15
import customItems 1.0
import modelsView 1.0

// A table page with one fault the action sweep must fail on, chosen by the first argument: a row
// menu entry whose only effect is an error ("refuse"), one that changes another row whose status
// holds the chosen row's key ("other"), a click that forgets the chosen row ("forget"); "own"
// changes the chosen row alone, which is no fault; a drop-down entry greyed without a word of why
// ("greyed"), and one greyed with its refusal ("refused"), which is none; a plain button whose
// only effect is an error ("buttonRefuse"), one greyed without a word ("buttonGreyed"), one greyed
// with its refusal in a row that never shows it ("buttonMute"), and one that shows it on its
// toolbar ("buttonRefused"), which is none.
Item {
    id: page
    property string fault: ""
    property alias table: view
    function set(args) {
        fault = args && args.length > 0 ? String(args[0]) : ""
        view.setSQLFilter([])
    }
    // The chosen row's key and the statement that changes the rows other than it.
    function touch(others) {
        Catalogue.run("UPDATE sweep_fixture SET name = name || '!' WHERE id " + (others ? "<>" : "=") + " " + view.getCurrent(0))
    }
    readonly property var entries: ({
        refuse: [["Refuse", function () { Notifier.showWarning("Not allowed here") }, true]],
        other: [["Touch the other row", function () { page.touch(true) }, true]],
        own: [["Touch this row", function () { page.touch(false) }, true]],
        forget: []
    })

    readonly property var menus: ({
        greyed: [["Greyed", "", function () {}, false]],
        refused: [["Refused", "", function () {}, false, undefined, "Allowed for: someone else."]]
    })

    CustomIconedGroupButtonWithLabel {
        id: dropDown
        state: "ExtraInfoButton"
        visible: page.menus[page.fault] !== undefined
        contextMenuList: page.menus[page.fault] || []
    }
    // The plain buttons: on a table toolbar, and in a plain row of their own.
    Item {
        id: buttons
        anchors.top: dropDown.bottom
        width: parent.width
        height: GuiConfig.style.itemHeightWithSpacings
        visible: /^button/.test(page.fault)
        CustomContextMenuRowLayout {
            table: view
            hasDefaultButtonSet: false
            CustomIconedButtonWithLabel {
                state: "DeleteButton"
                visible: page.fault === "buttonRefuse"
                onClicked: Notifier.showWarning("Not allowed here")
            }
            CustomIconedButtonWithLabel { state: "EditButton"; visible: page.fault === "buttonGreyed"; enabled: false }
            CustomIconedButtonWithLabel {
                state: "EditButton"; visible: page.fault === "buttonRefused"; enabled: false
                refusal: "Allowed for: someone else."
            }
        }
    }
    Row {
        id: plainRow
        anchors.top: buttons.bottom
        height: visible ? GuiConfig.style.itemHeight : 0
        visible: page.fault === "buttonMute"
        CustomIconedButtonWithLabel { state: "EditButton"; enabled: false; refusal: "Allowed for: someone else." }
    }
    CustomTableView {
        id: view
        property string query: ""
        anchors.top: plainRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        modelApi: Model
        name: "SweepFixtureTableView"
        columns: ["Id", "Status", "Name"]
        fields: ["id", "status", "name"]
        sqlTables: ["sweep_fixture"]
        commonClauses: ["%1"]
        orderBy: "id"
        contextMenuList: page.entries[page.fault] || []
        // The forgetful table loses the row a click chose.
        onLeftClicked: if (page.fault === "forget") selection.clear()
    }
}
