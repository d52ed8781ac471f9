import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The scrolling list of a parameter dialog's rows.
ListView {
    objectName: "parameterList"
    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    spacing: GuiConfig.style.itemSpacing
    ScrollBar.vertical: ThemedScrollBar {}
}
