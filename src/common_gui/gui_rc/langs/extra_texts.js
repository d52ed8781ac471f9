// Read by lupdate only, never loaded: texts lupdate cannot take from the code itself.

// lupdate 5.15 unescapes QML string literals twice and misreads "domain\\user" from
// AuthPanel.qml; written here with doubled escapes they come out as the program's text.
var authPanel = [
    QT_TRANSLATE_NOOP("AuthPanel", "Incorrect format of username field: use pattern 'domain\\\\user'"),
    QT_TRANSLATE_NOOP("AuthPanel", "Enter domain\\\\user")
]
