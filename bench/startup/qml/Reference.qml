import QtQuick 2.15

// The smallest window worth comparing with: a filled rectangle and a line of text.
Rectangle {
    color: "white"
    Text {
        anchors.centerIn: parent
        text: "Kestrova manager"
    }
}
