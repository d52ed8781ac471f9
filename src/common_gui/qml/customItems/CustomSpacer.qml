import QtQuick 2.15
import QtQuick.Layouts 1.15

Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
    property bool isSmall: false
    function getLabelLength() { return 0 }
    function setLabelWidth(width) { return 0 }
    function getWidthWithLabel() { return 0 }
}
