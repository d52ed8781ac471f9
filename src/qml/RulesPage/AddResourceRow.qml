import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The big add button that puts the resource of the fields above on the editor's list, under the
// fields and starting where they start.
Item {
    id: row
    readonly property alias button: button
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
        width: implicitWidth
        opacity: enabled ? 1 : 0.4
        x: LayoutLogic.shownLabelWidth(row.labelWidth, row.width, GuiConfig.style.itemHeight)
        onClicked: if (enabled) row.clicked()
    }
}
