import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic

// Adds or changes a notification group; the built-in groups keep their names.
AddEditPropertyPage {
    id: page
    pageName: "Notification group properties"
    title: adding ? qsTranslate("UsersGroups", "Add notification group") : qsTr("Notification group properties")
    property int groupId: 0
    addCommand: KSDb.AddUsersGroups
    updateCommand: KSDb.UpdateUsersGroups
    logName: "UsersGroupProperties"

    function load(id) {
        groupId = Number(id)
        var r = commands.run(KSDb.GetUsersGroups, [id])
        if (!r.ok || !r.value)
            return
        nameField.setText(r.value[0])
        fontField.setText(r.value[1])
        backgroundField.setText(r.value[2])
        descriptionField.setText(r.value[3])
    }
    function typed() {
        return { name: nameField.text, font: fontField.text, background: backgroundField.text,
                 description: descriptionField.text }
    }
    function apply() {
        var f = typed()
        if (f.name === "") {
            Notifier.showWarning(qsTr("Notification group name field can't be empty!"), "", [])
            return
        }
        var values = Logic.usersGroupValues(f)
        save(values, [groupId, values])
    }

    CustomTextFieldWithLabel {
        id: nameField
        Layout.fillWidth: true
        label: qsTr("Notification group's name:")
        isRequiredField: true
        enabled: page.groupId < 1 || page.groupId > 4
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
