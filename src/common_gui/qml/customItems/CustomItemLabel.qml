import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic
import "LayoutLogic.js" as LayoutLogic

// A field's label with its optional info button, which shows `promt` as help.
Item {
    id: root
    // The label; the parent's `label` by default.
    property string text: parent && parent.label !== undefined ? parent.label : ""
    // A form's label ends in one colon, whether its text has it or not.
    property bool colon: true
    // Markup after the label and its colon (a required field's asterisk); styled text then.
    property string mark: ""
    readonly property string shownText: (colon ? LayoutLogic.withColon(text) : text) + mark
    property color textColor: enabled ? GuiConfig.style.textColorOfEnabledItem2 : ThemeLogic.disabledText(GuiConfig.style.textColorOfEnabledItem2)
    // Info buttons follow the user's setting for hints.
    property bool infoButtonVisible: GuiConfig.infoHints()
    // The help text behind the info button.
    property string promt: ""
    // A prompt starting with this is not yet translated and gets no button.
    property string promtSpecialBeginning: "#"
    property int textFormat: Text.AutoText
    // Set by a control that gives its label a fixed width: a longer text then wraps to a second
    // line, ends in an ellipsis before the field and shows whole in a tooltip while hovered.
    property bool elided: false
    readonly property real leftMargin: (GuiConfig.style.itemHeight - GuiConfig.style.itemTextSize) / 2
    readonly property real textWidth: measure.implicitWidth
    // How far the text reaches from the row's left edge: what a form's label column must hold
    // for the text to end a spacing before the field.
    readonly property real textExtent: leftMargin + textWidth
    // An untranslated prompt still begins with "#": no button for it.
    readonly property bool buttonShown: infoButtonVisible && promt !== "" && text !== ""
                                        && promt.indexOf(promtSpecialBeginning) !== 0
    property alias infoButton: info
    // The height the row needs: a label on two lines adds its second line to the one-line row,
    // so that it keeps the spacing of its neighbours.
    readonly property real rowHeight: GuiConfig.style.itemHeight
                                      + (elided && label.lineCount > 1 ? (label.lineCount - 1) * Math.ceil(fontInfo.height) : 0)

    anchors.left: parent ? parent.left : undefined
    height: parent ? parent.height : GuiConfig.style.itemHeight
    implicitWidth: getLabelLength()

    ThemedText {
        id: label
        x: root.leftMargin
        anchors.verticalCenter: parent.verticalCenter
        width: root.elided ? Math.max(0, Math.min(measure.implicitWidth, root.width - root.leftMargin - GuiConfig.style.itemSpacing
                                                      - (root.buttonShown ? info.width + GuiConfig.style.itemSpacing : 0)))
                           : measure.implicitWidth
        elide: root.elided ? Text.ElideRight : Text.ElideNone
        // A label too long for its column takes a second line (Russian runs a third longer)
        // before it ends in an ellipsis; its row grows by that line (rowHeight).
        wrapMode: root.elided ? Text.Wrap : Text.NoWrap
        maximumLineCount: 2
        lineHeightMode: root.elided ? Text.FixedHeight : Text.ProportionalHeight
        lineHeight: root.elided ? Math.ceil(fontInfo.height) : 1
        FontMetrics { id: fontInfo; font: label.font }
        text: root.shownText
        textFormat: root.mark !== "" ? Text.StyledText : root.textFormat
        color: root.textColor
        HoverHandler {
            id: hover
            enabled: root.elided
        }
        CustomToolTip {
            text: root.colon ? LayoutLogic.withColon(root.text) : root.text
            visible: hover.hovered && label.truncated
            toolTipOpacityTimer: false
            y: label.height
        }
    }
    // The one-line width, measured apart: a wrapping text's own implicit width follows its width.
    Text {
        id: measure
        visible: false
        text: label.text
        textFormat: label.textFormat
        font: label.font
    }
    CustomIconedButton {
        id: info
        state: "PromtInfoButton"
        visible: root.buttonShown
        anchors.left: label.right
        anchors.leftMargin: GuiConfig.style.itemSpacing
        anchors.verticalCenter: parent.verticalCenter
        // Disabled, the greyed icons' grey: faded, the hue read at 2:1 beside a greyed switch.
        iconColor: enabled ? GuiConfig.style.backgroundColorOfDefaultItem : disabledIconColor
        onClicked: Notifier.showInfo(root.text, root.promt)
        CustomToolTip {
            text: root.promt
            visible: info.containsMouse
            toolTipOpacityTimer: false
            y: info.height
        }
    }
    Connections {
        target: GuiConfig
        ignoreUnknownSignals: true
        function onInfoHintsChanged(value) { root.infoButtonVisible = value }
    }
    // The room the text needs, for its column's label alignment.
    function getLabelLength() {
        return textExtent + (buttonShown ? info.width + GuiConfig.style.itemSpacing : 0)
    }
    function setLabelWidth(width) {}
}
