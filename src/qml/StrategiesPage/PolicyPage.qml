import QtQuick 2.15
import ".."

// The "Strategies" section: a page stack whose first page is the policy list.
CustomStackView {
    id: root
    readonly property string title: qsTr("Policies")

    PageSources { id: registry }
    Component.onCompleted: push(registry.policyTableView, title, [])
}
