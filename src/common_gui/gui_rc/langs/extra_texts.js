// Read by lupdate only, never loaded: texts lupdate cannot take from the code itself.
//
// The shell's menu and hub tables (src/qml/ShellLogic.js) hold plain texts that the menus
// translate when shown, with qsTranslate("ShellLogic", text). Keep in step with those tables.

var sectionMenu = [
    QT_TRANSLATE_NOOP("ShellLogic", "Dashboard"),
    QT_TRANSLATE_NOOP("ShellLogic", "Tasks"),
    QT_TRANSLATE_NOOP("ShellLogic", "Backups"),
    QT_TRANSLATE_NOOP("ShellLogic", "Strategies"),
    QT_TRANSLATE_NOOP("ShellLogic", "Global Schedule"),
    QT_TRANSLATE_NOOP("ShellLogic", "Group rules"),
    QT_TRANSLATE_NOOP("ShellLogic", "Client requests"),
    QT_TRANSLATE_NOOP("ShellLogic", "Disaster recovery plan"),
    QT_TRANSLATE_NOOP("ShellLogic", "Remote Replication"),
    QT_TRANSLATE_NOOP("ShellLogic", "Repository"),
    QT_TRANSLATE_NOOP("ShellLogic", "Infrastructure"),
    QT_TRANSLATE_NOOP("ShellLogic", "Servers"),
    QT_TRANSLATE_NOOP("ShellLogic", "Clients"),
    QT_TRANSLATE_NOOP("ShellLogic", "Security"),
    QT_TRANSLATE_NOOP("ShellLogic", "Logs"),
    QT_TRANSLATE_NOOP("ShellLogic", "Users"),
    QT_TRANSLATE_NOOP("ShellLogic", "Secret strorages"),
    QT_TRANSLATE_NOOP("ShellLogic", "Roles associations"),
    QT_TRANSLATE_NOOP("ShellLogic", "Storages"),
    QT_TRANSLATE_NOOP("ShellLogic", "Pools"),
    QT_TRANSLATE_NOOP("ShellLogic", "Pool groups"),
    QT_TRANSLATE_NOOP("ShellLogic", "Pools substitution"),
    QT_TRANSLATE_NOOP("ShellLogic", "File systems"),
    QT_TRANSLATE_NOOP("ShellLogic", "Block devices"),
    QT_TRANSLATE_NOOP("ShellLogic", "Clouds"),
    QT_TRANSLATE_NOOP("ShellLogic", "Tape cartridges"),
    QT_TRANSLATE_NOOP("ShellLogic", "Tape libraries"),
    QT_TRANSLATE_NOOP("ShellLogic", "Client defined storages"),
    QT_TRANSLATE_NOOP("ShellLogic", "Administration"),
    QT_TRANSLATE_NOOP("ShellLogic", "System"),
    QT_TRANSLATE_NOOP("ShellLogic", "Export/import"),
    QT_TRANSLATE_NOOP("ShellLogic", "Maintenance plan"),
    QT_TRANSLATE_NOOP("ShellLogic", "Reports"),
    QT_TRANSLATE_NOOP("ShellLogic", "Connections"),
    QT_TRANSLATE_NOOP("ShellLogic", "Technical panel")
]

var oldMenu = [
    QT_TRANSLATE_NOOP("ShellLogic", "DashBoard"),
    QT_TRANSLATE_NOOP("ShellLogic", "Objects"),
    QT_TRANSLATE_NOOP("ShellLogic", "Task Queue"),
    QT_TRANSLATE_NOOP("ShellLogic", "Kestrova Servers")
]

// Hub tiles (name and, where it differs, the page title) and group titles.
var hub = [
    QT_TRANSLATE_NOOP("ShellLogic", "Notification groups"),
    QT_TRANSLATE_NOOP("ShellLogic", "Supervisors"),
    QT_TRANSLATE_NOOP("ShellLogic", "Maintainers"),
    QT_TRANSLATE_NOOP("ShellLogic", "Administrators"),
    QT_TRANSLATE_NOOP("ShellLogic", "Client group administrators"),
    QT_TRANSLATE_NOOP("ShellLogic", "Auditors"),
    QT_TRANSLATE_NOOP("ShellLogic", "Client groups"),
    QT_TRANSLATE_NOOP("ShellLogic", "Media servers"),
    QT_TRANSLATE_NOOP("ShellLogic", "Task queue"),
    QT_TRANSLATE_NOOP("ShellLogic", "Tape Libraries Tasks Queue"),
    QT_TRANSLATE_NOOP("ShellLogic", "Clouds Tasks Queue"),
    QT_TRANSLATE_NOOP("ShellLogic", "Notifications Queue"),
    QT_TRANSLATE_NOOP("ShellLogic", "Export/Import task queue"),
    QT_TRANSLATE_NOOP("ShellLogic", "Service tasks priorities setting"),
    QT_TRANSLATE_NOOP("ShellLogic", "Requests to add rule"),
    QT_TRANSLATE_NOOP("ShellLogic", "Requests to add new rules to global schedule"),
    QT_TRANSLATE_NOOP("ShellLogic", "Requests to delete rule"),
    QT_TRANSLATE_NOOP("ShellLogic", "Requests to delete rules from global schedule"),
    QT_TRANSLATE_NOOP("ShellLogic", "Connection settings"),
    QT_TRANSLATE_NOOP("ShellLogic", "Groups and roles associations"),
    QT_TRANSLATE_NOOP("ShellLogic", "System list"),
    QT_TRANSLATE_NOOP("ShellLogic", "Export and import system list"),
    QT_TRANSLATE_NOOP("ShellLogic", "Export rules"),
    QT_TRANSLATE_NOOP("ShellLogic", "Import rules"),
    QT_TRANSLATE_NOOP("ShellLogic", "Secret storages list"),
    QT_TRANSLATE_NOOP("ShellLogic", "Secret strorages list"),
    QT_TRANSLATE_NOOP("ShellLogic", "Secret methods list"),
    QT_TRANSLATE_NOOP("ShellLogic", "User access to secret methods"),
    QT_TRANSLATE_NOOP("ShellLogic", "Diagnostics"),
    QT_TRANSLATE_NOOP("ShellLogic", "Diagnostics panel"),
    QT_TRANSLATE_NOOP("ShellLogic", "Queues"),
    QT_TRANSLATE_NOOP("ShellLogic", "Plans"),
    QT_TRANSLATE_NOOP("ShellLogic", "Reports and notifications"),
    QT_TRANSLATE_NOOP("ShellLogic", "Domain controllers"),
    QT_TRANSLATE_NOOP("ShellLogic", "Export and import between instances"),
    QT_TRANSLATE_NOOP("ShellLogic", "Secret storages settings")
]

// lupdate 5.15 unescapes QML string literals twice and misreads "domain\\user" from
// AuthPanel.qml; written here with doubled escapes they come out as the program's text.
var authPanel = [
    QT_TRANSLATE_NOOP("AuthPanel", "Incorrect format of username field: use pattern 'domain\\\\user'"),
    QT_TRANSLATE_NOOP("AuthPanel", "Enter domain\\\\user")
]
