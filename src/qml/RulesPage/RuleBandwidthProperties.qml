import QtQuick 2.15
import KSDb 1.0
import ".."

// One bandwidth window of a rule.
BandwidthWindowProperties {
    pageName: "Rule bandwidth properties"
    title: qsTr("Rule bandwidth properties")
    getCommand: KSDb.GetRuleBandwidth
    addCommand: KSDb.AddRuleBandwidth
    updateCommand: KSDb.UpdateRuleBandwidth
    ownerQuery: "SELECT name FROM global_schedule WHERE id = %1"
    ownerHeading: qsTr("Rule: %1")
}
