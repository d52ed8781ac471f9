import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/qml/StrategiesPage"
import "qrc:/qml/StrategiesPage/PreparedRules"
import "qrc:/qml/RemoteReplication"
import "qrc:/qml/modelsView"

// The window-sized item of a policy page document: the run's tag, clients and policy, the warnings
// shown, and the pages the documents open (each at the item's size).
Item {
    // Not "top": inside a page that name is the page's own anchor line, and the pages would be 0×0.
    id: harness
    width: 1200
    height: 800

    readonly property string tag: "pp-" + processId
    property int source: 0
    property int destination: 0
    property int policyId: 0
    property var warnings: []

    Connections {
        target: Notifier
        function onHasWarning(msg, details) { harness.warnings = harness.warnings.concat([msg]) }
    }

    readonly property Component policyComp: Component {
        PolicyProperties { width: harness.width; height: harness.height }
    }
    readonly property Component policyListComp: Component {
        PolicyTableView { width: harness.width; height: harness.height }
    }
    readonly property Component adminsComp: Component {
        PolicyAdministratorsView { width: harness.width; height: harness.height }
    }
    readonly property Component rulesComp: Component {
        StrategyRulesTableView { width: harness.width; height: harness.height }
    }
    readonly property Component ruleComp: Component {
        PolicyRuleProperties { width: harness.width; height: harness.height }
    }
    readonly property Component preparedComp: Component {
        PreparedResourcesTableView { width: harness.width; height: harness.height }
    }
    readonly property Component clientsComp: Component {
        ClientsForPreparedResources { width: harness.width; height: harness.height }
    }
    readonly property Component modulesComp: Component {
        ModulesForPreparedResources { width: harness.width; height: harness.height }
    }
    readonly property Component multiComp: Component {
        MultiPolicyRuleProperties { width: harness.width; height: harness.height }
    }
    readonly property Component replicaComp: Component {
        RemoteReplicationProperties { width: harness.width; height: harness.height }
    }
    readonly property Component replicaListComp: Component {
        RemoteReplicationTableView { width: harness.width; height: harness.height }
    }
}
