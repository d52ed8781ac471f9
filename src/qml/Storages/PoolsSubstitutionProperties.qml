import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import PoolSubstitutions 1.0
import ".."

// One new substitution: the pool to replace and the one used instead.
EditorPage {
    id: page
    applyEnabled: PoolSubstitutions.permitted() && page.names.length > 0
    pageName: "Pool substitution properties"
    title: qsTr("Pools substitution properties")
    property var ids: []
    property var names: []
    readonly property alias pool: pool
    readonly property alias substitution: substitution

    function set(args) {
        openAs(args && args.length === 1 && String(args[0]) === "add" ? "add" : "", args)
    }
    function idOf(name) {
        var i = names.indexOf(name)
        return i < 0 ? 0 : Number(ids[i])
    }
    function save() {
        if (PoolSubstitutions.add(idOf(pool.currentText), idOf(substitution.currentText)))
            closed()
    }
    StorageForm {
        id: form
        headerText: qsTr("Pools substitution")
        CustomComboBoxWithLabel { id: pool; label: qsTr("If this pool is unavailable: "); Layout.fillWidth: true }
        CustomComboBoxWithLabel { id: substitution; label: qsTr("Use this one instead: "); Layout.fillWidth: true }
    }
    Component.onCompleted: {
        var read = commands.lookUpColumns("SELECT id, pool_name FROM pool_list WHERE pool_type != 5 ORDER BY pool_name ASC",
                                          ["id", "pool_name"])
        ids = read.id
        names = read.pool_name.map(String)
        pool.setNames(names)
        substitution.setNames(names)
        pool.setCurrentIndex(0)
        substitution.setCurrentIndex(Math.min(1, names.length - 1))
        page.alignLabels()
    }
}
