import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// Pool, validity period and transfer buffer of a rule: the same group on every rule editor.
CustomGroup {
    id: root
    property alias headerText: column.headerText
    property bool enableShown: true
    property alias validityStart: validity.start
    property alias validityEnd: validity.end
    // The size units as the catalogue lists them, from the page's own catalogue seam.
    property var sizeUnits: []
    property bool commonSettingsAvailable: false
    readonly property alias enableSwitch: enableSwitch
    readonly property alias poolBox: poolBox
    readonly property alias bufferField: bufferField
    signal poolChosen()
    signal commonSettingsClicked()

    CustomColumnLayout {
        id: column
        headerText: qsTr("Settings")
        CustomSwitchWithLabel {
            id: enableSwitch
            label: qsTr("Enable after creation")
            checked: true
            visible: root.enableShown
        }
        CustomComboBoxWithLabel {
            id: poolBox
            label: qsTr("Pool")
            Layout.fillWidth: true
            onSelected: root.poolChosen()
        }
        ValidityPeriod {
            id: validity
            startLabel: qsTr("Validity start period")
            endLabel: qsTr("Validity end period")
        }
        TransferBufferField {
            id: bufferField
            units: root.sizeUnits
        }
        FormButton {
            buttonText: qsTr("Common module settings")
            enabled: root.commonSettingsAvailable
            onClicked: root.commonSettingsClicked()
        }
    }
}
