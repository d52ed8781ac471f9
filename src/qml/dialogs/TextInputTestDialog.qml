import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// Developer dialog for trying input controls; nothing opens it.
Dialog {
    id: root
    readonly property alias acceptButton: acceptButton

    title: qsTr("Settings")
    width: 600
    height: 400
    anchors.centerIn: parent
    modal: true

    ColumnLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing
        CustomComboBox { model: ["First", "Second", "Third"]; Layout.fillWidth: true }
        CustomComboBox { model: ["One", "Two", "Three"]; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        DefButton {
            id: acceptButton
            buttonText: qsTr("OK")
            Layout.alignment: Qt.AlignRight
            onClicked: root.accept()
        }
    }
}
