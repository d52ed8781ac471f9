import QtQuick 2.15
import ".."

// The "Disaster recovery plan" section: a page stack whose first page is the plan table.
CustomStackView {
    id: root
    readonly property string title: qsTr("Disaster recovery plans")

    PageSources { id: registry }
    Component.onCompleted: push(registry.disasterRecoveryPlanTableView, title, [])
}
