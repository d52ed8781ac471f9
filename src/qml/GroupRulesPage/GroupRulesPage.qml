import QtQuick 2.15
import ".."

// The "Group rules" section: a page stack whose first page is the group rule list.
CustomStackView {
    id: root
    readonly property string title: qsTr("Group rules")

    PageSources { id: registry }
    Component.onCompleted: push(registry.groupRulesTableView, title, [])
}
