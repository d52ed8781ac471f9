import QtQuick 2.15
import customItems 1.0

// The one line an empty table shows instead of a blank grid.
EmptyStateText {
    property var table: null
    anchors.centerIn: parent
    visible: table !== null && table.modelIsLoaded && table.rowCount === 0
}
