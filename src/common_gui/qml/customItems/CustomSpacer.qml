import QtQuick 2.15
import QtQuick.Layouts 1.15

// Takes the free room of a row or column, pushing what follows to the far end.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
    // Set by a toolbar like its buttons'; a spacer has nothing to shrink.
    property bool isSmall: false
    function getLabelLength() { return 0 }
    function setLabelWidth(width) { return 0 }
    function getWidthWithLabel() { return 0 }
}
