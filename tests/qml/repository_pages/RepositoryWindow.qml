import QtQuick 2.15
import QtQuick.Controls 2.15

// The window of a repository page document: the section's stack and what the pages told the
// user. Its RepositoryCase reads them through its parent.
Item {
    width: 1200
    height: 800

    property alias stack: stackView
    property alias errors: errorsTold
    property alias warnings: warningsTold
    property alias infos: infosTold

    StackView { id: stackView; anchors.fill: parent }
    QtObject {
        id: errorsTold
        property int count: 0
        function clear() { count = 0 }
    }
    QtObject {
        id: warningsTold
        property int count: 0
        property var details: ""
        property var messages: []
        function clear() { count = 0; details = ""; messages = [] }
    }
    QtObject {
        id: infosTold
        property var messages: []
        function clear() { messages = [] }
    }
    Connections {
        target: Notifier
        function onHasInfo(msg, details, context) { infosTold.messages = infosTold.messages.concat([String(msg)]) }
        function onHasError(msg, details, context) { errorsTold.count += 1 }
        function onHasWarning(msg, details, context) {
            warningsTold.count += 1
            warningsTold.details = details
            warningsTold.messages = warningsTold.messages.concat([String(msg)])
        }
    }
}
