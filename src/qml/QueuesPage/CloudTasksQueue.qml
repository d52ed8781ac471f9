import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import dialogs 1.0

// The cloud task queue; its one action deletes the tasks that ended with an error.
QueueTablePage {
    id: page
    pageName: "Cloud task queue"
    title: qsTranslate("ShellLogic", "Clouds Tasks Queue")
    tableName: "CloudsTasksQueue"
    statusColumn: 2
    namedColumns: [1, statusColumn]
    statusKinds: ({ "Done": "success", "Error": "error", "In progress": "progress" })
    pickQuery: "SELECT status FROM s3_cloud_task_status"
    columns: [qsTr("ID"), qsTr("Type"), qsTr("Status"), qsTr("Cloud name"), qsTr("Record ID"), qsTr("Task"),
        qsTr("Priority")]
    fields: ["s3_cloud_task_queue.task_id",
        "(SELECT type FROM s3_cloud_task_types WHERE s3_cloud_task_types.id=s3_cloud_task_queue.task_type)",
        "(SELECT status FROM s3_cloud_task_status WHERE s3_cloud_task_status.id=s3_cloud_task_queue.status)",
        "(SELECT name FROM s3_clouds WHERE s3_clouds.id=s3_cloud_task_queue.cloud)",
        "s3_cloud_task_queue.record", "s3_cloud_task_queue.ks_task", "s3_cloud_task_queue.priority"]
    sqlTables: ["s3_cloud_task_queue"]
    taskColumn: 5
    readonly property alias confirm: confirm

    // 4 is the cloud queue's error status.
    function deleteErrors() {
        commands.write("DELETE FROM s3_cloud_task_queue WHERE status=4")
        table.updateModel()
    }

    CustomIconedButtonWithLabel {
        state: "DeleteErrorsButton"
        visible: KSDb.checkUsersPermissions(KSDb.Count, "s3_cloud_task_queue")
        onClicked: confirm.showDialog(qsTr("Delete clouds tasks with errors?"))
    }
    CustomDialog {
        id: confirm
        onAccepted: page.deleteErrors()
    }
}
