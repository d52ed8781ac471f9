import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// Whom a schedule's outcomes are sent to: per outcome a user group and the copies, in the order
// of `outcomes` (the outcomes' labels), which is the order a stored schedule keeps them in.
CustomColumnLayout {
    id: root
    property var outcomes: []
    readonly property var boxes: rows.map(function (r) { return r.box })
    readonly property var ccs: rows.map(function (r) { return r.cc })
    property var rows: []
    function setGroups(names) { boxes.forEach(function (b) { b.setNames(names) }) }
    // Each group followed by its copies.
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

    Repeater {
        model: root.outcomes
        onItemAdded: {
            var r = root.rows.slice()
            r[index] = item
            root.rows = r
        }
        // Labelled as the page's own rows are: the page lines their labels up with the rest.
        CustomColumnLayout {
            readonly property alias box: box
            readonly property alias cc: cc
            Layout.fillWidth: true
            CustomComboBoxWithLabel { id: box; label: modelData; Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: cc; label: qsTr("E-mail CC"); Layout.fillWidth: true }
        }
    }
}
