import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// A group of its own with the button that opens the module's common settings (`settings`, the
// page's dialog of them), usable while the module has any.
CustomGroup {
    property var settings: null
    CustomColumnLayout {
        headerText: qsTranslate("PolicyRuleProperties", "Settings")
        FormButton {
            buttonText: qsTranslate("PolicyRuleProperties", "Common module settings")
            enabled: settings !== null && settings.listModel.count > 0
            onClicked: settings.open()
        }
    }
}
