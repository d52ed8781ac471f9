import QtQuick 2.15
import ".."

// The "Global Schedule" section: a page stack whose first page is the rule list.
CustomStackView {
    id: root
    readonly property string title: qsTr("Rules")

    PageSources { id: registry }
    Component.onCompleted: push(registry.rulesTableView, title, [])
}
