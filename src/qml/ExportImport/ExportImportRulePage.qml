import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "../AdminingPage"
import "ExportImportLogic.js" as Logic

// The frame of the export and import rule editors: the rule's name and remote system, the
// editor's own fields, then whether the rule runs at once and its description. An editor opened
// without remote systems closes at once.
AdminPropertyPage {
    id: page
    default property alias ruleFields: own.data
    property var systems: ({ ids: [], data: [] })
    // The command listing the systems, the system box's label and what is said when there are none.
    property var systemsCommand
    property string systemLabel
    property string noSystemsText
    readonly property alias nameField: nameField
    readonly property alias systemBox: systemBox
    readonly property alias runSwitch: runSwitch
    readonly property alias descriptionField: descriptionField

    // An id/text list of a command, empty when it failed.
    function idList(command, args) {
        var r = commands.run(command, args)
        return r.ok && r.value && r.value.ids ? { ids: r.value.ids, data: r.value.data } : { ids: [], data: [] }
    }
    function set(args) {
        var s = Logic.stateOf(args, ["add", "clone", "edit"])
        if (!openAs(s, args))
            return
        systems = idList(systemsCommand, [])
        systemBox.setModel(systems.data)
        page.loadLists()
        if (s !== "add")
            load(args[1])
        noSystemCheck.start()
    }
    // Fills the editor's own choices before a stored rule is shown.
    function loadLists() {}
    // What every rule has, under the names its logic reads.
    function typedRule() {
        return { name: nameField.text.trim(), hasSystem: systems.ids.length > 0, fqdn: systemBox.currentText,
                 runAfterCreation: runSwitch.checked, description: descriptionField.text }
    }
    // Shows the status and description of a stored rule.
    function showRule(status, description) {
        if (editing)
            runSwitch.checked = Number(status) === Logic.RUN_STATUS
        descriptionField.setText(textOf(description))
    }

    EmptyChoiceCheck {
        id: noSystemCheck
        page: page
        empty: page.systems.ids.length === 0
        warning: page.noSystemsText
    }

    CustomTextFieldWithLabel {
        id: nameField
        Layout.fillWidth: true
        label: qsTranslate("ExportRuleProperties", "Rule name")
        isRequiredField: true
    }
    CustomComboBoxWithLabel {
        id: systemBox
        Layout.fillWidth: true
        label: page.systemLabel
        enabled: page.systems.ids.length > 0
    }
    CustomColumnLayout {
        id: own
        Layout.fillWidth: true
    }
    CustomSwitchWithLabel {
        id: runSwitch
        label: qsTranslate("ExportRuleProperties", "Run after creation")
        checked: true
        visible: !page.editing
    }
    DescriptionArea { id: descriptionField }
}
