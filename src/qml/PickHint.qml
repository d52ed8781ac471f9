import QtQuick 2.15
import customItems 1.0

// One line over a list to choose from, saying what to choose before the step's button. Not
// shown, it takes no room.
PageNotice {
    property bool shown: false
    objectName: "pickHint"
    anchors.topMargin: shown ? GuiConfig.style.itemSpacing : 0
    height: shown ? implicitHeight : 0
    visible: shown
}
