import QtQuick 2.15
import customItems 1.0
import KSDb 1.0
import PoolSubstitutions 1.0

// Which pool stands in for which when a pool is unavailable.
StorageTablePage {
    id: page
    pageName: "Pool substitution"
    title: qsTr("Pools substitution")
    tableName: "PoolsSubstitutionTableView"
    query: "SELECT id, (SELECT pool_name FROM pool_list WHERE pool_list.id=pool_substitution.pool), (SELECT pool_name FROM pool_list WHERE pool_list.id=pool_substitution.substitution) FROM pool_substitution %1"
    columns: [qsTr("ID"), qsTr("Pool name"), qsTr("Substitution")]
    rightAligned: [0]
    emptyText: qsTr("No substitutions yet")

    readonly property bool permitted: PoolSubstitutions.permitted()
    readonly property string denied: KSDb.refusal(KSDb.Count, "pool_substitution")
    function add() { if (permitted) seted(pageSources.poolsSubstitutionProperties, qsTr("Add pools substitution"), ["add"]) }
    function remove() {
        if (!permitted || selected === 0)
            return
        var list = ids()
        dialog.ask(qsTr("Delete"), qsTr("Delete selected substitutions?"), function () {
            if (PoolSubstitutions.remove(list))
                table.selection.clear()
            table.updateModel()
        })
    }
    menu: [[qsTr("Add"), page.add, page.permitted], [qsTr("Delete"), page.remove, page.permitted && page.selected > 0]]

    CustomIconedButtonWithLabel { state: "AddButton"; enabled: page.permitted; refusal: page.denied; onClicked: page.add() }
    CustomIconedButtonWithLabel {
        state: "DeleteButton"; enabled: page.permitted && page.selected > 0; refusal: page.denied; onClicked: page.remove()
    }
}
