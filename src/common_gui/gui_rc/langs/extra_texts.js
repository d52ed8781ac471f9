// Read by lupdate only, never loaded: texts lupdate cannot take from the code itself.

// lupdate 5.15 unescapes QML string literals twice and misreads "domain\\user" from
// AuthPanel.qml and AdminPagesLogic.js; written here with doubled escapes they come out as the
// program's text.
var domainUser = [
    QT_TRANSLATE_NOOP("AuthPanel", "Incorrect format of username field: use pattern 'domain\\\\user'"),
    QT_TRANSLATE_NOOP("AuthPanel", "Enter domain\\\\user"),
    QT_TRANSLATE_NOOP("AdminPagesLogic", "Incorrect format of username field: use pattern 'domain\\\\user'")
]

// The page hints of gui/rc/info/pages_info, shown through qsTranslate("PageHints", ...).
var pageHints = [
    QT_TRANSLATE_NOOP("PageHints", "Local configuration"),
    QT_TRANSLATE_NOOP("PageHints", "Settings of this workstation: language, theme, table paging and refresh period, connection security. Press Apply to keep them."),
    QT_TRANSLATE_NOOP("PageHints", "Dashboard"),
    QT_TRANSLATE_NOOP("PageHints", "The state of the backup system at a glance: tasks of the last day, storage use and the servers."),
    QT_TRANSLATE_NOOP("PageHints", "Tasks"),
    QT_TRANSLATE_NOOP("PageHints", "Running and finished tasks. Select a task to see its log, restart or kill it."),
    QT_TRANSLATE_NOOP("PageHints", "Pools"),
    QT_TRANSLATE_NOOP("PageHints", "Pools group the storages where backups are kept. A pool must exist before a rule can store into it.")
]

// The password rule comes from the common validators in English; the user page shows it through
// qsTranslate("AdminPagesLogic", ...).
var passwordRule = [
    QT_TRANSLATE_NOOP("AdminPagesLogic", "Password minimum length must be no shorter than 12 symbols and must contain at least 1 upper case letter, 1 special character, 1 digit")
]
