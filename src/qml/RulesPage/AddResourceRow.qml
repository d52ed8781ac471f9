import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The big add button that puts what the fields above hold (a resource, a directory group) on the
// page's list of what Apply saves, under the fields and starting where they start; a wide one
// spans the field column.
Item {
    id: row
    readonly property alias button: button
    property alias text: button.buttonText
    property bool wide: false
    property real labelWidth: 3.5 * GuiConfig.style.itemHeight
    signal clicked()

    Layout.fillWidth: true
    implicitHeight: button.height
    function getLabelLength() { return 0 }
    function setLabelWidth(width) { labelWidth = width }

    AddBigResourceButton {
        id: button
        objectName: "addResource"
        buttonText: qsTranslate("ButtonPresets", "Add resource")
        width: row.wide ? row.width - x : implicitWidth
        opacity: enabled ? 1 : 0.4
        x: LayoutLogic.shownLabelWidth(row.labelWidth, row.width, GuiConfig.style.itemHeight)
        onClicked: if (enabled) row.clicked()
    }
}
