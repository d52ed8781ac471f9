import QtQuick 2.15
import customItems 1.0

// A dashboard block whose title row may offer a choice for its chart, and a menu button.
DashboardBlock {
    id: root
    property bool selectable: false
    property var comboModel: []
    property var untranslatedComboModel: comboModel
    property int comboInitialIndex: 0
    property string comboLabel: ""
    property alias comboWidth: selector.comboWidth
    property bool hasMenu: false
    readonly property alias combo: selector.combo
    signal selected(string currentText, int currentIndex)
    signal threeDotClicked()

    titleItems: ChartSelector {
        id: selector
        visible: root.selectable
        label: root.comboLabel
        model: root.comboModel
        onSelected: root.selected(currentText, currentIndex)
        ThreeDotButton {
            width: implicitWidth // the room the row gives it, kept when the style is read again
            visible: root.hasMenu
            onClicked: root.threeDotClicked()
        }
    }
    Component.onCompleted: selector.combo.currentIndex = comboInitialIndex
}
