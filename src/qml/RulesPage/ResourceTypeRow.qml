import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The resource type of a rule; the "⋮" inside its box opens the module's settings, so the box
// ends where the fields below it end.
CustomComboBoxWithLabel {
    id: box
    readonly property alias box: box
    property alias choosable: box.enabled
    // Whether the modules are listed in the system's own order.
    property alias moduleSorting: box.specialModuleSorting
    property alias settingsAvailable: box.menuEnabled
    signal moduleChanged()
    signal settingsClicked()

    label: qsTranslate("RuleProperties", "Resource type")
    specialModuleSorting: true
    hasMenu: true
    Layout.fillWidth: true
    onCurrentTextChanged: box.moduleChanged()
    onMenuClicked: box.settingsClicked()
}
