import QtQuick 2.15

// A text in the theme's font: the body size, or the size of the role a text names
// (font.pixelSize: TextRoles.caption).
Text {
    font.family: TextRoles.family
    font.pixelSize: TextRoles.body
}
