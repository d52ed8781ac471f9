import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "../EditorState.js" as EditorState

// Adds or changes a group of clients or users: its name, the page's own fields, the colours the
// group lists draw it in (stored, not edited here) and its description.
AdminPropertyPage {
    id: page
    property var groupId: 0
    property alias nameLabel: nameField.label
    property alias nameEditable: nameField.enabled
    property string emptyNameText: ""
    // The fields between the name and the description.
    property alias ownFields: own.data
    // Where a stored group keeps its colours and description.
    property var storedAt: ({ font: 1, background: 2, description: 3 })
    readonly property alias nameField: nameField
    readonly property alias descriptionField: descriptionField

    // The page's own fields from a stored group, and into the typed group.
    function loadOwn(v) {}
    function typedOwn(f) { return f }
    // The stored group's values in the order the add and update commands take them.
    function valuesOf(f) { return [] }

    function set(args) {
        if (openAs(EditorState.addOrEdit(args, 1, 2), args) === "edit")
            load(args[1])
    }
    function load(id) {
        groupId = Number(id)
        var r = commands.run(getCommand, [id])
        if (!r.ok || !r.value)
            return
        var v = r.value
        nameField.setText(v[0])
        fontField.setText(v[storedAt.font])
        backgroundField.setText(v[storedAt.background])
        var description = v[storedAt.description]
        descriptionField.setText(description === undefined || description === null ? "" : description)
        loadOwn(v)
    }
    function typed() {
        return typedOwn({ name: nameField.text, font: fontField.text, background: backgroundField.text,
                          description: descriptionField.text })
    }
    function save() {
        var f = typed()
        if (f.name === "") {
            warn(emptyNameText)
            return
        }
        var values = valuesOf(f)
        send(groupId, values)
    }

    CustomTextFieldWithLabel {
        id: nameField
        Layout.fillWidth: true
        isRequiredField: true
    }
    CustomColumnLayout {
        id: own
        Layout.fillWidth: true
        // Only the heading it never shows: a page without fields of its own leaves no gap.
        visible: children.length > 1
    }
    CustomTextFieldWithLabel {
        id: fontField
        Layout.fillWidth: true
        visible: false
        label: qsTr("Font color:")
        text: "#000000"
    }
    CustomTextFieldWithLabel {
        id: backgroundField
        Layout.fillWidth: true
        visible: false
        label: qsTr("Background color:")
        text: "#FFFFFF"
    }
    DescriptionArea { id: descriptionField }
}
