import QtQuick 2.15
import ".."

// The repository section: the backup table with every page of record operations pushed above it.
CustomStackView {
    id: root
    property var loadParams: []
    Component { id: table; RepositoryTableView {} }
    Component.onCompleted: push(table, qsTr("Backups"), loadParams)
    function set(args) { setIntoItem(args) }
}
