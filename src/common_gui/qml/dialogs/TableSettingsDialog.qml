import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0

// The column settings of a table: a switch per column for whether it is shown, saved for the table on OK.
CustomBigDialog {
    id: root
    // One row per column: id, label and whether it is shown (value).
    property ListModel settingsModel: ListModel {}
    // Whether the table selects several rows, and whether it may; the switch is kept hidden.
    property bool multiselectionChecked: false
    property bool multiselectionEnabled: false
    // The name the settings are saved under.
    property string tableName: ""
    // A column was switched on or off.
    signal delegateClicked(int id, bool checked)
    // The hidden multi-selection switch was toggled.
    signal multiselectionClicked()

    parent: Overlay.overlay ? Overlay.overlay : null
    headerText: qsTr("Column settings")
    acceptButtonText: qsTr("Save")
    height: 15 * GuiConfig.style.itemHeight
    width: preferredWidth()

    // Wide enough for the longest column name.
    function preferredWidth() {
        var longest = 0
        for (var i = 1; i < settingsModel.count; ++i)
            longest = Math.max(longest, String(settingsModel.get(i).label).length)
        return Math.max(longest * GuiConfig.style.itemTextSize * 0.8 + 3 * GuiConfig.style.itemHeight, 10 * GuiConfig.style.itemHeight)
    }
    Connections {
        target: root.settingsModel
        function onCountChanged() { root.width = root.preferredWidth() }
    }
    onSettingsModelChanged: width = preferredWidth()
    onAccepted: {
        var values = []
        for (var i = 0; i < settingsModel.count; ++i)
            values.push(settingsModel.get(i).value)
        GuiConfig.saveColumnsViewParameters(tableName, values)
    }

    contentItem: ListView {
        id: list
        clip: true
        spacing: GuiConfig.style.itemSpacing
        model: root.settingsModel
        ScrollIndicator.vertical: CustomScrollIndicator {
            visible: list.count * (GuiConfig.style.itemHeight + list.spacing) > list.height
        }
        header: CustomSwitchWithLabel {
            visible: false
            height: 0
            label: qsTr("Multiselection")
            checked: root.multiselectionChecked
            enabled: root.multiselectionEnabled
            onClicked: root.multiselectionClicked()
        }
        delegate: CustomSwitchWithLabel {
            width: list.width
            label: model.label
            checked: model.value
            onClicked: {
                root.settingsModel.setProperty(index, "value", checked)
                root.delegateClicked(model.id, checked)
            }
        }
    }
}
