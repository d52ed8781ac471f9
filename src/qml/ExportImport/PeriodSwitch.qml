import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import ".."

// A switch and the period it turns on, on one row: the switch's label stands in the form's label
// column and the period follows its knob.
SwitchRow {
    id: block
    readonly property alias period: period
    // The page's commands, which read the period units.
    property var commands

    function units(args) {
        if (!commands)
            return []
        var r = commands.run(KSDb.GetPeriodList, args)
        return r.ok && r.value ? r.value : []
    }

    CustomPeriodWithLabel {
        id: period
        Layout.fillWidth: true
        periodList: block.units([true])
        untranslatedPeriodList: block.units([])
    }
}
