import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The one group of fields of a storage property page, centred at the top, with Apply below.
CustomGroup {
    id: root
    property alias headerText: column.headerText
    property bool applyEnabled: true
    default property alias fields: column.data
    readonly property alias column: column
    signal apply()
    anchors.top: parent.top
    anchors.topMargin: GuiConfig.spacingOfPageBlock()
    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width - 2 * GuiConfig.spacingOfPageBlock(), 1.2 * GuiConfig.widthOfPageGridColumn())
    ColumnLayout {
        width: parent.width
        spacing: GuiConfig.itemSpacing()
        CustomColumnLayout {
            id: column
            Layout.fillWidth: true
        }
        DefButton {
            Layout.alignment: Qt.AlignRight
            buttonText: qsTr("Apply")
            enabled: root.applyEnabled
            onClicked: root.apply()
        }
    }
    Component.onCompleted: column.alignLabels()
}
