import QtQuick 2.15
import customItems 1.0

// Whom a schedule's outcomes are sent to: per outcome a user group and the copies. The page puts
// the rows in and names them in `boxes` and `ccs`, outcome by outcome.
CustomColumnLayout {
    property var boxes: []
    property var ccs: []
    function setGroups(names) { boxes.forEach(function (b) { b.setModel(names) }) }
    // Each group followed by its copies, in the order of `boxes`.
    function values() {
        var out = []
        for (var i = 0; i < boxes.length; ++i)
            out.push(boxes[i].currentText, ccs[i].text)
        return out
    }
    function load(v) {
        for (var i = 0; i < boxes.length; ++i) {
            boxes[i].setCurrentText(v[2 * i])
            ccs[i].text = v[2 * i + 1] === null || v[2 * i + 1] === undefined ? "" : v[2 * i + 1]
        }
    }
}
