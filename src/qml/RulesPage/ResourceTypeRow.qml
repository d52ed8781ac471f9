import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The resource type of a rule; the "⋮" inside its box opens the module's settings, so the box
// ends where the fields below it end. The settings of a rule whose module is fixed stay open.
CustomComboBoxWithLabel {
    id: box
    readonly property alias box: box
    // Whether the modules are listed in the system's own order.
    property alias moduleSorting: box.specialModuleSorting
    // The module's settings dialog, which the "⋮" opens while it has settings.
    property var settings: null
    signal moduleChanged()

    label: qsTranslate("RuleProperties", "Resource type")
    specialModuleSorting: true
    hasMenu: true
    menuEnabled: settings !== null && settings.listModel.count > 0
    Layout.fillWidth: true
    onCurrentTextChanged: box.moduleChanged()
    onMenuClicked: settings.open()
}
