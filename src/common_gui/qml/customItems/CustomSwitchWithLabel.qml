import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "ThemeLogic.js" as ThemeLogic
import "LayoutLogic.js" as LayoutLogic

// A switch with its label, in a form's column or in a table's header.
SwitchDelegate {
    id: root
    property string label: ""
    // The help text behind the label's info button.
    property string promt: ""
    // Sized for a table's toolbar instead of a form row.
    property bool inTableHeader: false
    // Set by a toolbar like its buttons'; a switch keeps its label.
    property bool isSmall: false
    // Why the switch is greyed, as a toolbar button says it: `refusal` where the role may not use
    // it (who may), `reason` for anything else (nothing chosen yet). A toolbar shows it while the
    // pointer rests on the greyed switch, and a refusal over the table's rows too.
    property string refusal: ""
    property string reason: ""
    readonly property string greyedWhy: enabled ? "" : refusal !== "" ? refusal : reason
    // Set by the toolbar: a disabled switch has no hover of its own.
    property bool hoveredWhileDisabled: false
    // Sets the state without the user's toggle.
    function setChecked(value) { checked = value }
    function getWidthWithLabel() { return width }
    function getLabelLength() { return itemLabel.textExtent }
    function setLabelWidth(width) { labelWidth = width }
    // The form's label column: the knob starts the field column, where the form's fields start.
    // Outside a form (no column given) it stands at the row's right end.
    property real labelWidth: 0
    readonly property real knobX: inTableHeader ? leftPadding + itemLabel.textWidth + itemLabel.leftMargin + 2 * GuiConfig.style.itemSpacing
                                : labelWidth > 0 ? LayoutLogic.shownLabelWidth(labelWidth, width, GuiConfig.style.itemHeight)
                                : width - pill.width

    // The one-line height of the knob's row; a form label wrapped to two lines makes it taller.
    readonly property real lineHeight: inTableHeader ? 0.8 * GuiConfig.style.itemHeight : GuiConfig.style.itemHeight
    readonly property real knobRowHeight: inTableHeader ? lineHeight : itemLabel.rowHeight
    // In a form, why the switch is greyed stands under its knob in quiet text; the row grows by it.
    // Taken once the line has settled: its wrap follows the width a layout gives the switch after
    // its height, which would otherwise loop.
    readonly property real reasonRoom: reasonHeight > 0 ? reasonHeight + GuiConfig.style.itemSpacing / 2 : 0
    property real reasonHeight: 0
    Timer {
        id: reasonFit
        interval: 0
        onTriggered: root.reasonHeight = reasonText.visible ? reasonText.height : 0
    }
    height: knobRowHeight + reasonRoom
    // Also what a loader holding it takes: a row laid out for one line under a label on two
    // would run over the next row.
    implicitHeight: knobRowHeight + reasonRoom
    Layout.preferredHeight: height
    width: inTableHeader ? label.length * GuiConfig.style.itemTextSize * 0.7 + 3 * height
                         : (parent ? parent.width : implicitWidth)
    // In a form column the switch takes the row; on a narrow one its label elides (the whole
    // text in its tooltip) before the knob, so a long label never pushes the form past the edge.
    implicitWidth: leftPadding + itemLabel.leftMargin + itemLabel.textWidth + 2 * GuiConfig.style.itemSpacing + pill.width
                   + (itemLabel.buttonShown ? GuiConfig.style.itemHeight : 0)
    Layout.fillWidth: !inTableHeader
    Layout.minimumWidth: inTableHeader ? -1 : pill.width + 2 * GuiConfig.style.itemHeight
    // Outside a table header the label starts where the other labels of its column start.
    leftPadding: inTableHeader ? 1.5 * GuiConfig.style.itemSpacing : 0
    // In a form the label ends before the knob; where the row is too narrow it elides.
    rightPadding: inTableHeader ? 0 : width - knobX + GuiConfig.style.itemSpacing
    topPadding: 0
    bottomPadding: reasonRoom
    background: Item {}
    contentItem: CustomItemLabel {
        id: itemLabel
        text: root.label
        promt: root.inTableHeader ? "" : root.promt
        anchors.left: undefined
        height: root.knobRowHeight
        enabled: root.enabled
        elided: !root.inTableHeader
        // A form's label ends in a colon; a toolbar's switch names what it shows.
        colon: !root.inTableHeader
    }
    ThemedText {
        id: reasonText
        objectName: "fieldReason"
        visible: !root.inTableHeader && text !== ""
        onVisibleChanged: reasonFit.restart()
        onHeightChanged: reasonFit.restart()
        Component.onCompleted: reasonFit.restart()
        x: root.knobX
        y: root.knobRowHeight + GuiConfig.style.itemSpacing / 2
        width: Math.max(0, root.width - root.knobX)
        text: root.greyedWhy
        wrapMode: Text.WordWrap
        font.pixelSize: TextRoles.small
        // It stands under a greyed switch: read at 4.5:1 all the same.
        color: ThemeLogic.fadedOn(GuiConfig.style.textColorOfEnabledItem2, GuiConfig.style.backgroundColorOfPageBlock, 4.5)
    }
    readonly property alias tip: tip
    CustomToolTip {
        id: tip
        text: root.greyedWhy
        visible: root.hoveredWhileDisabled && root.greyedWhy !== ""
        toolTipOpacityTimer: false
        y: root.height
    }
    indicator: Rectangle {
        id: pill
        readonly property real h: root.lineHeight - 4 * GuiConfig.style.itemBorderWidth
        height: h
        width: 2 * h
        radius: h / 2
        x: root.knobX
        y: (root.knobRowHeight - h) / 2
        // A locked switch that is on keeps a faded on colour: grey with the knob at the on end
        // read as neither on nor off.
        readonly property color onColor: GuiConfig.style.backgroundColorOfDefaultItem
        color: !root.checked ? GuiConfig.style.backgroundColorOfDisabledItem
             : root.enabled ? onColor : Qt.rgba(onColor.r, onColor.g, onColor.b, 0.45)
        // Disabled, the frame and the knob take the greyed icons' grey: at full brightness they
        // read as a live switch in the dark theme, faded they vanished on the light page.
        border.color: root.enabled ? GuiConfig.style.frameColorOfItem : ThemeLogic.disabledIcon(GuiConfig.style)
        Rectangle {
            readonly property real d: 0.8 * pill.h
            width: d
            height: d
            radius: d / 2
            y: (pill.h - d) / 2
            x: (root.checked ? 0.95 * pill.width - d : 0.05 * pill.width)
            color: root.enabled ? GuiConfig.style.textColorOfEnabledItem1 : ThemeLogic.disabledIcon(GuiConfig.style)
        }
    }
}
