import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0

// Developer page: the input controls enabled and disabled, on two stacked copies of one page.
CustomStackView {
    id: root

    Component {
        id: samplePage
        CustomPageInStackView {
            id: page
            pageName: "Demo"
            readonly property alias defButton: defButton
            readonly property alias calendarDialog: calendarDialog

            CustomGroup {
                x: GuiConfig.style.spacingOfPageBlock
                y: GuiConfig.style.spacingOfPageBlock
                width: Math.min(page.width - 2 * GuiConfig.style.spacingOfPageBlock, GuiConfig.style.widthOfPageGridColumn)
                CustomColumnLayout {
                    headerText: qsTr("Controls")
                    CustomComboBoxWithLabel { label: qsTr("Combo box"); model: ["First", "Second", "Third"]; Layout.fillWidth: true }
                    CustomComboBoxWithLabel { label: qsTr("Disabled combo box"); model: ["First"]; enabled: false; Layout.fillWidth: true }
                    CustomSpinBoxWithLabel { label: qsTr("Spin box"); min: 0; max: 100; value: 10; Layout.fillWidth: true }
                    CustomSpinBoxWithLabel { label: qsTr("Disabled spin box"); min: 0; max: 100; value: 10; enabled: false; Layout.fillWidth: true }
                    CustomSwitchWithLabel { label: qsTr("Switch"); checked: true; Layout.fillWidth: true }
                    CustomSwitchWithLabel { label: qsTr("Disabled switch"); enabled: false; Layout.fillWidth: true }
                    CustomTextFieldWithLabel { label: qsTr("Text field"); text: "text"; Layout.fillWidth: true }
                    CustomTextFieldWithLabel { label: qsTr("Disabled text field"); text: "text"; enabled: false; Layout.fillWidth: true }
                    DefButton {
                        id: defButton
                        buttonText: "DefButton"
                        Layout.alignment: Qt.AlignHCenter
                        onClicked: calendarDialog.open()
                    }
                }
            }
            CustomCalendarDialog { id: calendarDialog }
        }
    }

    Component.onCompleted: {
        push(samplePage, "auth1")
        push(samplePage, "auth2")
    }
}
