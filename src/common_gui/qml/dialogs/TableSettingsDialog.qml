import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0

CustomBigDialog {
    id: root
    property ListModel settingsModel: ListModel {}
    property bool multiselectionChecked: false
    property bool multiselectionEnabled: false
    property string tableName: ""
    signal delegateClicked(int id, bool checked)
    signal multiselectionClicked()

    parent: Overlay.overlay ? Overlay.overlay : null
    headerText: qsTr("Column settings")
    acceptButtonText: qsTr("Save")
    height: 15 * GuiConfig.style.itemHeight
    width: preferredWidth()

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
