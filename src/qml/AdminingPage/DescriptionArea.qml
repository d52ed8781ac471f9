import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The free-text description of a catalogue row, three lines high.
CustomTextAreaWithLabel {
    label: qsTr("Description")
    Layout.fillWidth: true
    Layout.preferredHeight: 3 * GuiConfig.style.itemHeight
    customTextArea.placeholder: qsTr("Enter description")
}
