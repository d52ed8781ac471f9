import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import dialogs 1.0

// A table's dialogs, each made the first time it is asked for and null before: a table page
// opens without dialogs it may never show. An item at the table's corner, as the dialogs open
// over the table.
Item {
    id: root
    // The table they belong to.
    property Item view: null
    // The confirmation that runs actions on the selected rows.
    readonly property alias confirmDialog: confirmLoader.item
    // The "Export table to file" dialog.
    readonly property alias exportDialog: exportLoader.item
    // The column settings, and their list: one row per column, with whether it is shown.
    readonly property alias settingsDialog: settingsLoader.item
    readonly property ListModel columnsModel: ListModel {}

    function madeConfirm() {
        confirmLoader.active = true
        return confirmLoader.item
    }
    function madeExport() {
        exportLoader.active = true
        return exportLoader.item
    }
    function madeSettings() {
        settingsLoader.active = true
        return settingsLoader.item
    }

    Loader {
        id: confirmLoader
        active: false
        sourceComponent: CustomDialog {
            onActionDone: {
                root.view.selection.clear()
                var text = typeof root.view.__doneText === "function" ? root.view.__doneText(succeededRuns) : root.view.__doneText
                if (text !== "" && allSucceeded)
                    Notifier.showInfo(text)
                root.view.__doneText = ""
            }
        }
    }
    Loader {
        id: settingsLoader
        active: false
        sourceComponent: TableSettingsDialog {
            settingsModel: root.columnsModel
            tableName: root.view.name
            multiselectionEnabled: root.view.multiSelectionAllowed
            multiselectionChecked: root.view.selectionMode !== C1.SelectionMode.SingleSelection
            onDelegateClicked: root.view.__setColumnVisible(id, checked)
            onMultiselectionClicked: root.view.__toggleSelectionMode()
        }
    }
    Loader {
        id: exportLoader
        active: false
        sourceComponent: TableExportDialog {
            tableView: root.view
        }
    }
}
