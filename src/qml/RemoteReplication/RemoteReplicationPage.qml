import QtQuick 2.15
import ".."

// The "Remote Replication" section: a page stack whose first page is the replication rule list.
CustomStackView {
    id: root
    readonly property string title: qsTr("Remote replication")

    PageSources { id: registry }
    Component.onCompleted: push(registry.remoteReplicationTableView, title, [])
}
