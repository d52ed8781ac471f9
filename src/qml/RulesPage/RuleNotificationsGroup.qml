import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// Whom a rule's outcomes are sent to: a user group and copies per outcome, the same group on
// every rule editor.
CustomGroup {
    id: root
    property alias headerText: column.headerText
    // The script fields of the page that a stored rule fills along with these.
    property Item normalScript: null
    property Item exceptionScript: null
    readonly property var boxes: [normalBox, exceptionBox, verifyBox, validityBox, capacityBox]
    readonly property var ccs: [normalCC, exceptionCC, verifyCC, validityCC, capacityCC]
    function group(i) { return boxes[i].currentText }
    function cc(i) { return ccs[i].text }
    function setGroups(names) { for (var i = 0; i < boxes.length; ++i) boxes[i].setModel(names) }
    // Positions 24 to 35 of a stored rule, in column order.
    function load(v) {
        normalBox.setCurrentText(v[0]); normalCC.text = v[1] || ""; normalScript.text = v[2] || ""
        exceptionBox.setCurrentText(v[3]); exceptionCC.text = v[4] || ""
        exceptionScript.text = v[5] || ""
        verifyBox.setCurrentText(v[6]); verifyCC.text = v[7] || ""
        validityBox.setCurrentText(v[8]); validityCC.text = v[9] || ""
        capacityBox.setCurrentText(v[10]); capacityCC.text = v[11] || ""
    }

    CustomColumnLayout {
        id: column
        headerText: qsTr("Notifications")
        CustomComboBoxWithLabel { id: normalBox; label: qsTr("Normal execution"); Layout.fillWidth: true }
        CustomTextFieldWithLabel { id: normalCC; label: qsTr("E-mail CC"); Layout.fillWidth: true }
        CustomComboBoxWithLabel { id: exceptionBox; label: qsTr("Execution with exceptions"); Layout.fillWidth: true }
        CustomTextFieldWithLabel { id: exceptionCC; label: qsTr("E-mail CC"); Layout.fillWidth: true }
        CustomComboBoxWithLabel { id: verifyBox; label: qsTr("Verify copy"); Layout.fillWidth: true }
        CustomTextFieldWithLabel { id: verifyCC; label: qsTr("E-mail CC"); Layout.fillWidth: true }
        CustomComboBoxWithLabel { id: validityBox; label: qsTr("Finish rule validity"); Layout.fillWidth: true }
        CustomTextFieldWithLabel { id: validityCC; label: qsTr("E-mail CC"); Layout.fillWidth: true }
        CustomComboBoxWithLabel { id: capacityBox; label: qsTr("Finish pool capacity"); Layout.fillWidth: true }
        CustomTextFieldWithLabel { id: capacityCC; label: qsTr("E-mail CC"); Layout.fillWidth: true }
    }
}
