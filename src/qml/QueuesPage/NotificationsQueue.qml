import QtQuick 2.15

// The queue of mail notifications about tasks.
QueueTablePage {
    pageName: "Notification queue"
    title: qsTranslate("ShellLogic", "Notifications Queue")
    tableName: "NotificationsTasksQueue"
    statusColumn: 1
    statusKinds: ({ "Delivered": "success", "Error": "error" })
    pickQuery: "SELECT status FROM notification_status"
    columns: [qsTr("ID"), qsTr("Status"), qsTr("Notification group"), qsTr("CC"), qsTr("Message"), qsTr("Created"),
        qsTr("Sent"), qsTr("Task")]
    fields: ["notifications.id",
        "(SELECT status FROM notification_status WHERE notification_status.id=notifications.status_id)",
        "(SELECT groupname FROM user_groups WHERE user_groups.id=notifications.user_group_id)",
        "notifications.cc", "notifications.message", table.convertSQLTimeField("notifications.created"),
        table.convertSQLTimeField("notifications.sent"), "notifications.ks_task"]
    sqlTables: ["notifications"]
    taskColumn: 7
}
