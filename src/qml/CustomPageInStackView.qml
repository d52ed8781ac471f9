import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/InputLogic.js" as InputLogic

// The base of every page pushed on a page stack.
Page {
    id: root
    property bool backTransitionAvailable: true
    property string pageName: ""
    property int stepNumber: 0
    property int maxSteps: 1
    // The step before a wizard page's title; a translation may word it for its language.
    property string stepName: qsTr("%1 / %2 :  ")
    property var applyButton: null
    // Runs the page's catalogue commands; a test may wrap its `exec` to see the arguments.
    readonly property Commands commands: Commands { who: root.pageName || root.title }

    signal seted(var page, string title, var args)
    signal closed()
    signal needShowInitialItem()

    function set(args) {}
    // Whether a shown number field under `form` refuses its text; then nothing may be saved, and
    // a warning names the field and the range it takes (the field shows it too).
    function numbersRefused(form) {
        var notice = InputLogic.refusedNumberNotice(form)
        if (notice !== "")
            Notifier.showWarning(notice, "", [])
        return notice !== ""
    }
    // Runs a page's Apply (`work`). A page that closes meanwhile after a catalogue command of
    // its went through has saved: `savedNow()` tells its stack, which says so.
    property bool applying: false
    property int commandsBeforeApply: 0
    function runApply(work) {
        commandsBeforeApply = commands.tally.succeeded
        applying = true
        try {
            work()
        } finally {
            applying = false
        }
    }
    function savedNow() { return applying && commands.tally.succeeded > commandsBeforeApply }
    function getApplyButtonWidth() {
        // A hidden button leaves the title the whole bar.
        return applyButton && applyButton.visible ? applyButton.width : 0
    }
    function findApplyButton(item, depth) {
        if (!item || depth > 6)
            return null
        if (item.visible && item.toString().indexOf("ApplyButton") === 0)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findApplyButton(item.children[i], depth + 1)
            if (found)
                return found
        }
        return null
    }

    background: Rectangle { color: GuiConfig.style.backgroundColorOfPage }

    Component.onCompleted: {
        for (var i = 0; i < contentChildren.length; ++i) {
            var found = findApplyButton(contentChildren[i], 0)
            if (found) {
                applyButton = found
                break
            }
        }
    }
}
