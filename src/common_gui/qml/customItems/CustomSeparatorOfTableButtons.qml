import QtQuick 2.15
import QtQuick.Layouts 1.15

// A gap of one button's width between groups of a table's toolbar buttons.
Rectangle {
    color: "transparent"
    width: GuiConfig.style.itemHeight
    height: GuiConfig.style.itemHeight
    Layout.preferredWidth: width
    Layout.preferredHeight: height
    // Set by the toolbar like its buttons'; the gap stays as it is.
    property bool isSmall: false
    function getWidthWithLabel() { return width }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
