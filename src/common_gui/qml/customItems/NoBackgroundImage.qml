import QtQuick 2.15

Rectangle {
    property color backgroundColor: "transparent"
    property alias imageData: image
    color: backgroundColor
    CustomImage {
        id: image
        anchors.fill: parent
    }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
