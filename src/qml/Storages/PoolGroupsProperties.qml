import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import ".."
import "../EditorState.js" as EditorState

// A dynamic pool group: its name, selection policy and load limits.
EditorPage {
    id: page
    pageName: "Pool group properties"
    title: qsTr("Pool group properties")
    property string groupId: ""
    addCommand: KSDb.AddDynamicPoolGroup
    updateCommand: KSDb.UpdateDynamicPoolGroup
    readonly property alias name: name
    readonly property alias policy: policy
    readonly property alias poolTasks: poolTasks

    function set(args) {
        if (openAs(EditorState.addOrEdit(args, 1, 2, function (m, a) { return m === "add" || (a[1] !== undefined && Number(a[1]) !== 0) }), args) === "edit") {
            groupId = String(args[1])
            var r = commands.lookUpRow("SELECT * FROM dynamic_pool_groups WHERE id=" + Number(groupId),
                                       ["name", "max_pool_tasks", "max_media_server_tasks", "max_cpu_usage",
                                        "max_in_block_operations", "max_out_block_operations", "calculation_period",
                                        "description", "pool_selection_policy"])
            name.text = String(r.name)
            poolTasks.setValue(Number(r.max_pool_tasks))
            msTasks.setValue(Number(r.max_media_server_tasks))
            cpu.setValue(Number(r.max_cpu_usage))
            inOps.setValue(Number(r.max_in_block_operations))
            outOps.setValue(Number(r.max_out_block_operations))
            period.setValue(Number(r.calculation_period))
            description.setText(textOf(r.description))
            policy.setCurrentIndex(Number(r.pool_selection_policy) - 1)
        }
    }
    function values() {
        return [name.text, poolTasks.getValue(), msTasks.getValue(), cpu.getValue(), inOps.getValue(), outOps.getValue(),
                period.getValue(), description.text, policy.getCurrentIndex() + 1]
    }
    function save() {
        if (name.text.trim() === "") {
            Notifier.showWarning(qsTr("Pool group name can't be empty!"))
            return
        }
        send(groupId, values())
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            id: main
            headerText: qsTr("Main")
            CustomTextFieldWithLabel { id: name; label: qsTr("Name"); isRequiredField: true; Layout.fillWidth: true }
            CustomComboBoxWithLabel {
                id: policy; label: qsTr("Pool selection policy"); Layout.fillWidth: true
                model: [qsTr("By first match"), qsTr("By free space"), qsTr("By net load")]
                Component.onCompleted: setCurrentIndex(0)
            }
            CustomTextAreaWithLabel { id: description; label: qsTr("Description"); Layout.fillWidth: true }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            id: tasks
            headerText: qsTr("Tasks")
            CustomSpinBoxWithLabel { id: poolTasks; label: qsTr("Maximum tasks in the pool in the moment"); min: 0; max: 100000; value: 10; Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: msTasks; label: qsTr("Maximum tasks at the media server in the moment"); min: 0; max: 100000; value: 10; Layout.fillWidth: true }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            id: server
            headerText: qsTr("Media server")
            CustomSpinBoxWithLabel { id: cpu; label: qsTr("Maximum CPU usage at the media server"); mark: "%"; min: 0; max: 100; value: 80; Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: inOps; label: qsTr("Maximum IN operation at the media server"); mark: "*1000"; min: 0; max: 100000; value: 0; Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: outOps; label: qsTr("Maximum OUT operation at the media server"); mark: "*1000"; min: 0; max: 100000; value: 0; Layout.fillWidth: true }
            CustomSpinBoxWithLabel { id: period; label: qsTr("Calculation period"); mark: qsTr("min"); min: 0; max: 100000; value: 10; Layout.fillWidth: true }
        }
    }
}
