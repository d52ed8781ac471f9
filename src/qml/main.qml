import QtQuick 2.15

// An empty page until the login page and the main window arrive.
Rectangle {
    color: "white"
}
