import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic

// Adds or changes a notification group; the built-in groups keep their names.
AdminPropertyPage {
    id: page
    pageName: "Notification group properties"
    title: state === "Add" ? qsTranslate("UsersGroups", "Add notification group") : qsTr("Notification group properties")
    property int groupId: 0

    states: [State { name: "Add" }, State { name: "Edit" }]
    applyEnabled: allowed(state === "Add" ? KSDb.AddUsersGroups : KSDb.UpdateUsersGroups)

    function set(args) {
        if (args && args.length === 1 && args[0] === "add") {
            state = "Add"
        } else if (args && args.length === 2 && args[0] === "edit") {
            state = "Edit"
            load(args[1])
        } else {
            console.log("[Warn] UsersGroupProperties: unknown args:", JSON.stringify(args))
            closed()
        }
    }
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
        var r = state === "Add" ? commands.run(KSDb.AddUsersGroups, values) : commands.run(KSDb.UpdateUsersGroups, [groupId, values])
        if (r.ok)
            closed()
    }
    onApplyClicked: apply()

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
    CustomTextAreaWithLabel {
        id: descriptionField
        label: qsTr("Description")
        Layout.fillWidth: true
        Layout.preferredHeight: 3 * GuiConfig.style.itemHeight
        customTextArea.placeholder: qsTr("Enter description")
    }
}
