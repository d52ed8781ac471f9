import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// One block of a page (a framed group of fields) in the page's grid.
Frame {
    id: root
    Layout.rowSpan: 1
    Layout.columnSpan: 1
    Layout.preferredWidth: parent && typeof parent.prefWidth === "function" ? parent.prefWidth(root) : implicitWidth
    Layout.fillHeight: true
    Layout.alignment: Qt.AlignTop
    background: Rectangle {
        color: GuiConfig.style.backgroundColorOfPageBlock
        radius: GuiConfig.style.blockRadius
    }
    function getLabelLength() { return width }
    function setLabelWidth(width) {}
}
