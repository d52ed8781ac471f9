import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/qml/RulesPage"
import "qrc:/qml/StrategiesPage"
import "qrc:/qml/modelsView"

// The window-sized item of a rule page document: the run's tag and client, and the pages the
// documents open (each at the item's size).
Item {
    // Not "top": inside a page that name is the page's own anchor line, and the pages would be 0×0.
    id: harness
    width: 1200
    height: 800

    readonly property string tag: "rp-" + processId
    property int clientId: 0
    readonly property string hw: tag + "-hw"

    readonly property Component propsComp: Component {
        RuleProperties { width: harness.width; height: harness.height }
    }
    readonly property Component listComp: Component {
        RulesTableView { width: harness.width; height: harness.height }
    }
    readonly property Component extraListComp: Component {
        RuleExtraScheduleTableView { width: harness.width; height: harness.height }
    }
    readonly property Component extraComp: Component {
        RuleExtraScheduleProperties { width: harness.width; height: harness.height }
    }
    readonly property Component bwListComp: Component {
        RuleBandwidthTableView { width: harness.width; height: harness.height }
    }
    readonly property Component bwComp: Component {
        RuleBandwidthProperties { width: harness.width; height: harness.height }
    }
    readonly property Component policyExtraComp: Component {
        PolicyExtraScheduleProperties { width: harness.width; height: harness.height }
    }
    readonly property Component policyExtraListComp: Component {
        PolicyExtraScheduleTableView { width: harness.width; height: harness.height }
    }
    readonly property Component clientBwListComp: Component {
        ClientBandwidthTableView { width: harness.width; height: harness.height }
    }
}
