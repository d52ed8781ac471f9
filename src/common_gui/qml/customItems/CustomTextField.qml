import QtQuick 2.15
import QtQuick.Controls 2.15
import "InputLogic.js" as InputLogic
import "ThemeLogic.js" as ThemeLogic

// The themed one-line text field: clear mark, password eye, copy on long press, and a tip saying why a character was refused.
TextField {
    id: root
    // Shows the clear mark while the field has text.
    property bool needClearAll: true
    // A password: hidden behind the eye mark and never copied.
    property bool isPassword: false
    // A secret is taken as typed, apostrophes included (the catalogue layer quotes every value);
    // other fields refuse them.
    property bool quotesAccepted: false
    // A JSON value is shown laid out in a tooltip on click.
    property bool tfToolTipJSON: false
    // Uses the fixed login-window colours instead of the theme's.
    property bool defaultColors: false
    // The password is hidden; the eye mark toggles it.
    property bool masked: true
    // A form with a "Show password" switch of its own binds `masked` to it: the field then has no
    // eye mark, so one control shows the password.
    property bool hasEye: true
    property alias clearAllImage: clearImage
    readonly property alias passwordMark: eye
    // The marks inside the field read on its fill: a field kept light in the dark theme keeps
    // dark marks.
    readonly property color markColor: defaultColors ? GuiConfig.style.defaultTextColorOfEnabledItem2
                                                     : GuiConfig.style.textColorOfEnabledItem2
    readonly property alias copiedTooltip: copiedLoader.item
    readonly property alias refusalTip: refusalLoader.item
    // The user edited the text.
    signal changed()

    // A stored text is shown as it is, so a save never changes what the user did not touch.
    function setText(value) {
        if (value === undefined)
            return
        lastAccepted = String(value)
        text = lastAccepted
    }

    property string lastAccepted: ""
    // Why the last refused input was not taken; shown beside the field.
    property string refusal: ""
    validator: RegularExpressionValidator {
        id: inputValidator
        regularExpression: new RegExp(root.quotesAccepted ? InputLogic.secretPattern(Utils.inputValidatorPattern())
                                                          : Utils.inputValidatorPattern(), "i")
    }
    // Shows why a typed or pasted text was refused, if it was.
    function refuse(input, controls) {
        var why = InputLogic.refusal(input, controls, quotesAccepted)
        if (why === "" || validator !== inputValidator)
            return
        refusal = qsTranslate("InputLogic", why)
        refusalLoader.active = true
        refusalLoader.item.showTooltip()
    }
    // The validator lets a refused character through as "intermediate" input; the default
    // validator has no intermediate state worth keeping, so such text is taken back, and the
    // field says why. A text that was refused already (a stored one) stays editable.
    onTextChanged: {
        if (validator !== inputValidator || acceptableInput || text === ""
                || InputLogic.refusal(lastAccepted, true, quotesAccepted) !== "") {
            lastAccepted = text
            return
        }
        refuse(text, true)
        var pos = Math.max(cursorPosition - (text.length - lastAccepted.length), 0)
        text = lastAccepted
        cursorPosition = Math.min(pos, text.length)
    }
    // A key the validator refuses outright never changes the text: say why here (Enter and Tab
    // have their own work).
    Keys.onPressed: if (!readOnly && event.text !== "") refuse(event.text, false)
    implicitHeight: GuiConfig.style.itemHeight
    height: GuiConfig.style.itemHeight
    font.family: TextRoles.family
    font.pixelSize: TextRoles.body
    color: defaultColors ? GuiConfig.style.defaultTextColorOfEnabledItem2
         : enabled ? GuiConfig.style.textColorOfEnabledItem2 : ThemeLogic.disabledText(GuiConfig.style.textColorOfEnabledItem2)
    placeholderTextColor: ThemeLogic.quietText(defaultColors ? GuiConfig.style.defaultTextColorOfEnabledItem2
                                                                   : GuiConfig.style.textColorOfEnabledItem2)
    selectByMouse: true
    echoMode: isPassword && masked ? TextInput.Password : TextInput.Normal
    rightPadding: (clearImage.visible || eye.visible) ? GuiConfig.style.itemHeight : GuiConfig.style.itemSpacing
    background: CustomItemInputBackground {
        border.color: root.activeFocus ? (root.defaultColors ? GuiConfig.style.defaultBackgroundColorOfDefaultItem
                                                             : GuiConfig.style.backgroundColorOfDefaultItem)
                                       : (root.defaultColors ? GuiConfig.style.defaultFrameColorOfItem : GuiConfig.style.frameColorOfItem)
    }
    onTextEdited: changed()

    ClickableImage {
        id: clearImage
        visible: root.text !== "" && root.needClearAll && !root.readOnly && (root.activeFocus || root.hovered)
                 && !root.isPassword
        anchors.right: parent.right
        anchors.rightMargin: GuiConfig.style.itemHeight / 3
        anchors.verticalCenter: parent.verticalCenter
        height: GuiConfig.style.itemHeight / 3
        width: height
        source: imageSource.closeSource
        restColor: root.markColor
        reach: GuiConfig.style.itemSpacing
        cursorShape: Qt.ArrowCursor
        onClicked: { root.clear(); root.changed() }
    }
    ClickableImage {
        id: eye
        visible: root.isPassword && root.hasEye
        anchors.right: parent.right
        anchors.rightMargin: GuiConfig.style.itemHeight / 3
        anchors.verticalCenter: parent.verticalCenter
        height: GuiConfig.style.itemHeight / 2
        width: height
        source: root.masked ? imageSource.eyeCloseSource : imageSource.eyeOpenSource
        restColor: root.markColor
        cursorShape: Qt.ArrowCursor
        onClicked: root.masked = !root.masked
    }
    // The clipboard helper and the two tips are made when first used: otherwise every field of a
    // page would build a text document and two popups that it may never show.
    Loader {
        id: clipboardLoader
        active: false
        sourceComponent: Clipboard {}
    }
    Loader {
        id: copiedLoader
        active: false
        sourceComponent: CustomToolTip {
            text: qsTr("Copied")
            y: root.height
            visible: false
        }
    }
    Loader {
        id: refusalLoader
        active: false
        sourceComponent: CustomToolTip {
            objectName: "refusalTip"
            text: root.refusal
            backgroundOpacity: 1
            y: root.height
            visible: false
        }
    }
    Loader {
        id: jsonTipLoader
        active: false
        sourceComponent: CustomToolTip {
            toolTipOpacityTimer: false
            backgroundOpacity: 1
            toolTipTextHAlignment: Text.AlignLeft
            y: root.height
            visible: false
        }
    }
    // A password is never put on the clipboard.
    onPressAndHold: {
        if (text === "" || isPassword)
            return
        selectAll()
        clipboardLoader.active = true
        clipboardLoader.item.copyText(text)
        copiedLoader.active = true
        copiedLoader.item.showTooltip()
    }
    onReleased: {
        if (tfToolTipJSON && Utils.isJSON(text)) {
            jsonTipLoader.active = true
            jsonTipLoader.item.text = InputLogic.jsonLines(text)
            jsonTipLoader.item.visible = true
        }
    }
    onActiveFocusChanged: if (!activeFocus && jsonTipLoader.item) jsonTipLoader.item.visible = false
}
