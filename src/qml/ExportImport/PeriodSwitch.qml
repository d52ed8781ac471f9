import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0

// A switch and the period it turns on, one under the other; both labels stand in the form's
// label column.
ColumnLayout {
    id: block
    property alias label: sw.label
    readonly property alias switchItem: sw
    readonly property alias period: period
    // The page's commands, which read the period units.
    property var commands
    Layout.fillWidth: true
    spacing: GuiConfig.style.itemSpacing

    function units(args) {
        if (!commands)
            return []
        var r = commands.run(KSDb.GetPeriodList, args)
        return r.ok && r.value ? r.value : []
    }
    function getLabelLength() { return Math.max(sw.getLabelLength(), period.getLabelLength()) }
    function setLabelWidth(width) { period.setLabelWidth(width) }

    CustomSwitchWithLabel {
        id: sw
        checked: false
    }
    CustomPeriodWithLabel {
        id: period
        Layout.fillWidth: true
        enabled: sw.checked
        periodList: block.units([true])
        untranslatedPeriodList: block.units([])
    }
}
