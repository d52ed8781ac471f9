import QtQuick 2.15

// Copies a text to the clipboard through a hidden editor.
TextEdit {
    visible: false
    function copyText(value) {
        text = value
        selectAll()
        copy()
        text = ""
    }
}
