import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0
import "DialogLogic.js" as Logic

// The confirmation dialog: asks a question and, once confirmed, runs the action for one object or for each of several.
CustomSmallDialog {
    id: root
    property string buttonYesName: qsTr("Yes")
    property string buttonNoName: qsTr("No")
    property string buttonCancelName: qsTr("Cancel")
    property string buttonCascadeRemovingName: qsTr("Yes, but without archives")
    // Runs an action with its arguments; true when it succeeded.
    property var execAction: defaultExec
    // The arguments of each run of a multiple action; "%1" stands for the object.
    property var argTemplate: []
    // The command router, made on first use.
    property var shellFunctions: null
    property alias firstButton: first
    property alias secondButton: second
    property alias thirdButton: third
    property alias buttonRow: buttonRow
    // The buttons shown: "Common" (yes and cancel) or "Cascade" (with a second yes).
    property alias state: buttonStates.state
    // Whether every run of the last confirmed action succeeded (`execAction` returned true).
    property bool allSucceeded: false
    // The runs of the last confirmed action that succeeded, each {args, value}: the value what the
    // default runner's command answered, else undefined.
    property var succeededRuns: []
    property var __lastValue: undefined
    // The confirmed action ran (see allSucceeded).
    signal actionDone(int action)

    StateGroup {
        id: buttonStates
        states: [
            State { name: "Common" },
            State { name: "Cascade" }
        ]
    }

    // The shell's command router, made on first use so the dialog does not depend on it otherwise.
    function defaultExec(action, args) {
        if (shellFunctions === null) {
            var c = Qt.createComponent("qrc:/qml/SpecialFunctions.qml")
            if (c.status !== Component.Ready) {
                console.warn(c.errorString())
                return
            }
            // No parent: the dialog is no item, and an item made under it would warn that it is
            // in no scene. The property keeps it.
            shellFunctions = c.createObject(null)
        }
        var result = shellFunctions.run(action, args)
        __lastValue = result.value
        return result.ok
    }

    // Asks `message` and, once confirmed, runs `action` with `actionArgs`.
    function showDialog(message, action, actionArgs, state, details, context) {
        root.action = action === undefined ? -1 : action
        root.actionArgs = actionArgs === undefined ? [] : actionArgs
        root.state = state === undefined ? "Common" : state
        show(CustomSmallDialog.Type.Ques, message, details === undefined ? "" : details,
             context === undefined ? [] : context)
    }
    // Asks `message` and, once confirmed, runs `act` for each of `params`.
    function multi(message, params, act, arg, state, details, context) {
        isMultiAction = true
        root.params = params === undefined ? [] : params
        argTemplate = (arg === undefined || arg.length === 0) ? ["%1"] : arg
        showDialog(message, act, argTemplate, state, details, context)
    }
    // Runs the action for every argument list, counting the successes.
    function makeAction(isNeeded, remove) {
        var lists = Logic.runs(isMultiAction, params, argTemplate, actionArgs, isNeeded ? remove : undefined)
        var runs = []
        for (var i = 0; i < lists.length; ++i) {
            __lastValue = undefined
            if (execAction(action, lists[i]) === true)
                runs.push({ args: lists[i], value: __lastValue })
        }
        succeededRuns = runs
        allSucceeded = lists.length > 0 && runs.length === lists.length
        actionDone(action)
    }
    // Yes: runs the action and closes.
    function acceptAction() {
        buttonRow.enabled = false
        if (action !== -1)
            makeAction(false)
        accept()
        close()
        buttonRow.enabled = true
    }
    // Yes in the "Cascade" state: runs the action with its last argument set to the cascade flag.
    function cascadeAction(keepArchives) {
        buttonRow.enabled = false
        makeAction(true, !keepArchives)
        accept()
        close()
        buttonRow.enabled = true
    }
    // Cancel: closes without running anything.
    function rejectAction() {
        reject()
        close()
    }

    footer: Item {
        height: 1.5 * GuiConfig.style.itemHeight
        Row {
            id: buttonRow
            anchors.right: parent.right
            anchors.rightMargin: GuiConfig.style.itemHeight / 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: GuiConfig.style.itemHeight / 2
            spacing: GuiConfig.style.itemHeight / 2
            DefButton {
                id: first
                buttonText: root.buttonYesName
                width: getOptimalWidth(root.buttonWidth)
                onClicked: root.state === "Cascade" ? root.cascadeAction(false) : root.acceptAction()
            }
            DefButton {
                id: second
                visible: root.state === "Cascade"
                buttonText: root.buttonCascadeRemovingName
                width: visible ? getOptimalWidth(root.buttonWidth) : 0
                onClicked: root.cascadeAction(true)
            }
            DefButton {
                id: third
                buttonText: root.buttonCancelName
                width: getOptimalWidth(root.buttonWidth)
                onClicked: root.rejectAction()
            }
        }
    }
    Component.onCompleted: state = "Common"
    Component.onDestruction: if (shellFunctions !== null) shellFunctions.destroy()
}
