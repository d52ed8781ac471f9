import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// One field of the login panel: label, input and the hint under it.
ColumnLayout {
    id: root
    property string name: ""
    property string fieldValue: ""
    property string placeholder: ""
    property bool hidden: false
    property color borderColor: "lightGrey"
    property int textPixelSize: TextRoles.login
    property int fieldWidth: 290
    property int fieldHeight: 30
    property alias text: plainField.text
    property alias iconSource: icon.source
    property alias promt: hint.text
    property alias promtVisible: hint.visible
    property alias validator: plainField.validator
    property var entries: []
    readonly property var input: state === "server name" ? entriesLoader.item : plainField
    signal needAuth()
    signal edited()

    function clearField() {
        input.text = ""
        edited()
    }
    function takeFocus() { input.forceActiveFocus() }

    spacing: 4

    Row {
        spacing: 4
        ThemedText {
            leftPadding: 5
            text: root.name
            // The theme's quiet text, which reads on its blocks (4.5:1 at least), as the hint.
            color: GuiConfig.style.textColorOfEnabledItem4
            font.family: TextRoles.loginFamily
            font.pixelSize: root.textPixelSize
        }
        Image {
            id: icon
            visible: source != ""
            height: root.textPixelSize
            width: height
        }
    }
    CustomTextField {
        id: plainField
        visible: root.state !== "server name"
        Layout.preferredWidth: root.fieldWidth
        Layout.preferredHeight: root.fieldHeight
        height: root.fieldHeight
        text: root.fieldValue
        placeholderText: root.placeholder
        isPassword: root.hidden
        font.pixelSize: root.textPixelSize - 2
        background: Rectangle {
            color: GuiConfig.style.backgroundColorOfItemInput
            radius: GuiConfig.style.itemRadius
            border.color: root.borderColor
            border.width: 1
        }
        onTextEdited: root.edited()
        Keys.onReturnPressed: root.needAuth()
        Keys.onEnterPressed: root.needAuth()
    }
    // Only the server name offers earlier entries: the other fields do without the list and its popup.
    Loader {
        id: entriesLoader
        active: root.state === "server name"
        visible: active
        Layout.preferredWidth: root.fieldWidth
        Layout.preferredHeight: root.fieldHeight
        sourceComponent: CustomTextFieldWithPossibleEntries {
            model: root.entries
            text: root.fieldValue
            placeholderText: root.placeholder
            validator: plainField.validator
            font.pixelSize: root.textPixelSize - 2
            background: Rectangle {
                color: GuiConfig.style.backgroundColorOfItemInput
                radius: GuiConfig.style.itemRadius
                border.color: root.borderColor
                border.width: 1
            }
            onTextChanged: plainField.text = text
            onTextEdited: root.edited()
            Keys.onReturnPressed: root.needAuth()
            Keys.onEnterPressed: root.needAuth()
        }
    }
    ThemedText {
        id: hint
        visible: root.text !== "" && text !== ""
        text: ""
        leftPadding: 5
        color: GuiConfig.style.textColorOfEnabledItem4
        font.family: TextRoles.loginFamily
        font.pixelSize: root.textPixelSize - 5
    }

    states: [ State { name: "server name" } ]
}
