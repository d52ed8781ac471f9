import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import ".."
import "RmpLogic.js" as Logic

// Chooses targets to add to a maintenance plan; targets already in it are skipped by the command.
AdminTablePage {
    id: page
    property var planId: undefined
    property int addCommand: -1
    readonly property alias applyButton: apply
    // While nothing is chosen Apply stays greyed: the line over the list says what to choose.
    hintShown: hint !== "" && table.rowCount > 0 && table.selectionCount === 0

    function set(args) {
        if (!args || args.length !== 1) {
            console.warn(page.pageName + ": wrong arguments", JSON.stringify(args))
            page.closed()
            return
        }
        planId = args[0]
    }
    function save() {
        var ids = table.getSelected(0)
        if (ids.length === 0)
            return
        if (commands.run(addCommand, [Logic.tuples(planId, ids)]).ok)
            page.closed()
    }
    // A child of the page, not of the button row that takes the page's children: it sits in the
    // title bar as on the property pages.
    property Item applyItem: ApplyButton {
        id: apply
        parent: page.contentItem
        enabled: page.table.selectionCount > 0
        onClicked: page.save()
    }
    Component.onCompleted: table.setSQLFilter([])
}
