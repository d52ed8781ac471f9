import QtQuick 2.15
import KSDb 1.0
import "LogsLogic.js" as Logic

// The logging configuration of all media servers ([0]) or all clients ([1]).
LogsSettingsPage {
    id: page
    pageName: "General log settings"
    title: qsTr("General logs settings")
    applyAllShown: true
    applyEnabled: canEdit && typeAllowsApply

    function set(args) {
        kind = args && args.length > 0 && Number(args[0]) === 1 ? 1 : 0
        if (!loadLists())
            return
        loadValues(Logic.generalTables[kind], " ORDER BY id LIMIT 1")
    }
    function save() {
        // Applying to every machine drops the local settings in the same transaction as the update.
        if (commands.run(KSDb.UpdateLogSettings, ["1", Logic.generalValues(kind, currentValues()), applyAllSwitch.checked]).ok)
            closed()
    }
}
