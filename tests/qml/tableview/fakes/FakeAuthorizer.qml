import QtQuick 2.15

QtObject {
    property bool allowed: true
    // The real session object, set by the driver: values reach SQL text through its quoting.
    property QtObject session: null
    function checkUserPermission(mask) { return allowed && (mask & 0x1e) !== 0 }
    function sqlQuoted(value) { return session.sqlQuoted(value) }
    function sqlLikeQuoted(value, contains) { return session.sqlLikeQuoted(value, contains) }
    // A tree's status refresh waits for the session's client timeout.
    function clientTimeout() { return 0 }
}
