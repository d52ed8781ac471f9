import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/TasksPage"
import "qrc:/qml/QueuesPage"
import "qrc:/qml/DisasterRecoveryPlan"
import "qrc:/qml/DRPSettings"
import "qrc:/qml/RoutMaintPlan"
import "qrc:/qml/modelsView"

// The window of a task page document and the pages its TaskCase makes, each at the window's size.
Item {
    // Not "top": inside a page that name is the page's own anchor line, and the pages would be 0×0.
    id: harness
    width: 1200
    height: 800

    property int clientId: 0
    // The table page on screen: the pages share one model, and as in the shell's page stack only
    // the page on screen takes its loads.
    property var shownPage: null

    readonly property Component tasksComp: Component { TasksTableView { width: harness.width; height: harness.height } }
    readonly property Component logComp: Component { TaskLogsView { width: harness.width; height: harness.height } }
    readonly property Component prioComp: Component { TasksPrioritiesSetting { width: harness.width; height: harness.height } }
    readonly property Component cloudComp: Component { CloudTasksQueue { width: harness.width; height: harness.height } }
    readonly property Component tlComp: Component { TLTasksQueue { width: harness.width; height: harness.height } }
    readonly property Component notifComp: Component { NotificationsQueue { width: harness.width; height: harness.height } }
    readonly property Component drpListComp: Component { DisasterRecoveryPlanTableView { width: harness.width; height: harness.height } }
    readonly property Component drpComp: Component { DisasterRecoveryPlanProperties { width: harness.width; height: harness.height } }
    readonly property Component drpSettingsComp: Component { DRPSettingsProperties { width: harness.width; height: harness.height } }
    readonly property Component rmpListComp: Component { RoutMaintPlanTableView { width: harness.width; height: harness.height } }
    readonly property Component rmpComp: Component { RoutMaintPlanProperties { width: harness.width; height: harness.height } }
    readonly property Component rmpGroupsPickerComp: Component { RoutMaintPlanAllClientGroupsTableView { width: harness.width; height: harness.height } }
    readonly property Component rmpTypesPickerComp: Component { RoutMaintPlanAllResourceTypesTableView { width: harness.width; height: harness.height } }
    readonly property Component rmpClientsPickerComp: Component { RoutMaintPlanAllClientsTableView { width: harness.width; height: harness.height } }
    readonly property Component spyComp: Component { SignalSpy {} }
}
