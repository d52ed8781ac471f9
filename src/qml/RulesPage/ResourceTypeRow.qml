import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The resource type of a rule with the button of its module's settings; its label lines up with
// the labels of the rows above it.
RowLayout {
    id: row
    readonly property alias box: box
    property alias choosable: box.enabled
    // Whether the modules are listed in the system's own order.
    property alias moduleSorting: box.specialModuleSorting
    property bool settingsAvailable: false
    signal selected()
    signal moduleChanged()
    signal settingsClicked()

    spacing: GuiConfig.style.itemSpacing
    Layout.fillWidth: true
    function getLabelLength() { return box.getLabelLength() }
    function setLabelWidth(width) { box.setLabelWidth(width) }
    function labelRoom(width) { return width - row.width + box.width }

    CustomComboBoxWithLabel {
        id: box
        label: qsTranslate("RuleProperties", "Resource type")
        specialModuleSorting: true
        Layout.fillWidth: true
        Layout.preferredWidth: GuiConfig.style.itemHeight
        onSelected: row.selected()
        onCurrentTextChanged: row.moduleChanged()
    }
    ThreeDotButton {
        enabled: row.settingsAvailable
        Layout.preferredWidth: GuiConfig.style.itemHeight / 2
        onClicked: row.settingsClicked()
    }
}
