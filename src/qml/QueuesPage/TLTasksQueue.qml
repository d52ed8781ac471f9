import QtQuick 2.15

// The tape library task queue.
QueueTablePage {
    pageName: "Tape library task queue"
    title: qsTranslate("ShellLogic", "Tape Libraries Tasks Queue")
    tableName: "TapeLibrariesTasksQueue"
    statusColumn: 3
    namedColumns: [1, statusColumn]
    argumentColumns: [6]
    statusKinds: ({ "Done": "success", "Error": "error", "Out of library": "warning", "In progress": "progress" })
    pickQuery: "SELECT type FROM tl_task_status_types"
    pickColumn: "type"
    columns: [qsTr("ID"), qsTr("Type"), qsTr("Task"), qsTr("Status"), qsTr("Cartridge"), qsTr("Priority"), qsTr("Argument")]
    fields: ["tl_task_queue.id", "(SELECT type FROM tl_task_types WHERE tl_task_types.id=tl_task_queue.type)",
        "tl_task_queue.ks_task",
        "(SELECT type FROM tl_task_status_types WHERE tl_task_status_types.id=tl_task_queue.status)",
        "(SELECT volume_tag FROM tape_cartriges WHERE tape_cartriges.tc_id=tl_task_queue.cartrige)",
        "tl_task_queue.priority", "tl_task_queue.argument"]
    sqlTables: ["tl_task_queue"]
    taskColumn: 2
}
