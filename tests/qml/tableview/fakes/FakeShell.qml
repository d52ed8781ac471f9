import QtQuick 2.15

// The shell objects the controls call, recording what they get.
QtObject {
    property var notifier: QtObject {
        property var infos: []
        function showInfo(title, text) { infos.push([title, text]) }
        property var warnings: []
        property var warningDetails: []
        property var errors: []
        function showError(m, d) { errors.push(m) }
        function showWarning(m, d) { warnings.push(m); warningDetails.push(d) }
    }
    property var asserts: QtObject {
        property var failures: []
        function withInterrupt(expr, msg, stack) {
            if (!expr) { failures.push(msg); throw new Error("ASSERT failure in : " + msg) }
        }
        function withStackPop(expr, msg, stack, dev) {
            if (!expr) { failures.push(msg); throw new Error("ASSERT failure in : " + msg) }
        }
    }
}
