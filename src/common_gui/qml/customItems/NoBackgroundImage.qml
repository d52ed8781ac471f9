import QtQuick 2.15

// An image on a plain rectangle, placed among form fields.
Rectangle {
    // The rectangle's fill; none by default.
    property color backgroundColor: "transparent"
    // The image itself.
    property alias imageData: image
    color: backgroundColor
    CustomImage {
        id: image
        anchors.fill: parent
    }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
