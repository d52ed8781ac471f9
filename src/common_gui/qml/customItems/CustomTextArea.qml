import QtQuick 2.15
import QtQuick.Controls 2.15
import "InputLogic.js" as InputLogic
import "ThemeLogic.js" as ThemeLogic

// A scrolling multi-line text field that refuses what a stored value can't hold (a quote, the
// separators), saying why.
ThemedScrollView {
    id: root
    // The prompt shown while the area is empty.
    property string placeholder: ""
    property alias text: area.text
    // The text's colour.
    property color textAreaFGColor: GuiConfig.style.textColorOfEnabledItem2
    property alias wrapMode: area.wrapMode
    property alias readOnly: area.readOnly
    property alias selectByMouse: area.selectByMouse
    property alias areaBackground: area.background
    property alias horizontalAlignment: area.horizontalAlignment
    property alias verticalAlignment: area.verticalAlignment
    // The text's size.
    property int pixelSize: TextRoles.body
    property alias textArea: area
    // The style's own prompt text, found once the area is made.
    property Item prompt: null
    // The last text and cursor the pattern accepted, restored on a refused input.
    property string lastAccepted: ""
    property int lastCursor: 0
    // The text an area may hold.
    readonly property var pattern: new RegExp(Utils.inputValidatorPattern(true), "i")

    // A stored text is shown as it is, so a save never changes what the user did not touch.
    function setText(value) {
        if (value === undefined)
            return
        lastAccepted = String(value)
        area.text = lastAccepted
    }
    // Why the last refused input was not taken; shown below the area.
    property string refusal: ""
    readonly property alias refusalTip: refused
    // Drops the selection.
    function deselect() { area.deselect() }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}

    height: 4 * GuiConfig.style.itemHeight
    width: parent ? parent.width - 2 * GuiConfig.style.itemSpacing : implicitWidth
    clip: true
    // Wrapped text is as wide as the view: the prompt's one-line width would otherwise let the
    // area scroll sideways over blank space.
    contentWidth: area.wrapMode === TextEdit.NoWrap ? area.implicitWidth : availableWidth
    // Nor is there a sideways bar then, whose room would narrow the text it scrolls.
    ScrollBar.horizontal.policy: area.wrapMode === TextEdit.NoWrap ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff

    TextArea {
        id: area
        placeholderText: root.placeholder
        // As a one-line field's: a prompt, not text the user typed.
        placeholderTextColor: ThemeLogic.quietText(GuiConfig.style.textColorOfEnabledItem2)
        color: root.textAreaFGColor
        font.family: TextRoles.family
        font.pixelSize: root.pixelSize
        wrapMode: TextEdit.Wrap
        selectByMouse: true
        background: CustomItemInputBackground {}
        // Refused input (a paste counts as one step) brings back the last accepted text.
        onTextChanged: {
            if (root.pattern.test(text) || !root.pattern.test(root.lastAccepted)) {
                root.lastAccepted = text
                return
            }
            root.refusal = qsTranslate("InputLogic", InputLogic.refusal(text, false))
            refused.showTooltip()
            var pos = root.lastCursor
            text = root.lastAccepted
            cursorPosition = Math.min(pos, text.length)
        }
        onCursorPositionChanged: if (root.pattern.test(text)) root.lastCursor = cursorPosition
        // The style's prompt is one elided line; in a box of several lines it wraps as the text does.
        Component.onCompleted: {
            for (var i = 0; i < children.length; ++i) {
                var c = children[i]
                if (c.elide !== undefined && c.wrapMode !== undefined) {
                    c.wrapMode = Qt.binding(function () { return area.wrapMode })
                    root.prompt = c
                }
            }
        }
        onPressAndHold: {
            if (text === "")
                return
            selectAll()
            copy()
            copied.showTooltip()
        }
    }
    CustomToolTip {
        id: refused
        objectName: "refusalTip"
        text: root.refusal
        backgroundOpacity: 1
        visible: false
    }
    CustomToolTip {
        id: copied
        text: qsTr("Copied")
        visible: false
    }
}
