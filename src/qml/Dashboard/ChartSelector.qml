import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."

// The choice in a chart's title row: a label and a combo box; further controls follow them.
RowLayout {
    id: row
    property alias label: label.text
    property alias model: combo.model
    property real comboWidth: 4 * GuiConfig.style.itemHeight
    readonly property alias combo: combo
    signal selected(string currentText, int currentIndex)
    spacing: GuiConfig.style.itemSpacing
    PageText {
        id: label
        visible: text !== ""
    }
    CustomComboBox {
        id: combo
        // The box's own width follows its parent's; here that binding, run again when the window
        // is made anew in another language, stretched it under the controls after it.
        width: row.comboWidth
        Layout.preferredWidth: row.comboWidth
        Layout.preferredHeight: GuiConfig.style.itemHeight
        onActivated: row.selected(currentText, currentIndex)
    }
}
