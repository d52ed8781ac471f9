import QtQuick 2.15

// The program's root document (main.qml) in a window of the shell cases' size.
Item {
    width: 1400
    height: 900

    // The loaded root document.
    readonly property alias document: rootLoader.item

    Loader {
        id: rootLoader
        anchors.fill: parent
        source: "qrc:/qml/main.qml"
    }
}
