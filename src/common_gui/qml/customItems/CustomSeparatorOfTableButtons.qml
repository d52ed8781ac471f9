import QtQuick 2.15
import QtQuick.Layouts 1.15

Rectangle {
    color: "transparent"
    width: GuiConfig.style.itemHeight
    height: GuiConfig.style.itemHeight
    Layout.preferredWidth: width
    Layout.preferredHeight: height
    property bool isSmall: false
    function getWidthWithLabel() { return width }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
