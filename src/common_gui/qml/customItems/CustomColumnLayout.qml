import QtQuick 2.15
import QtQuick.Layouts 1.15
import "LayoutLogic.js" as LayoutLogic
import "ThemeLogic.js" as ThemeLogic

// A column of form fields that aligns its children's labels to one width, with an optional heading.
ColumnLayout {
    id: root
    // The column's heading; none when empty.
    property string headerText: ""
    width: parent ? parent.width : implicitWidth
    spacing: GuiConfig.style.itemSpacing
    // A headed column among another column's fields (a schedule in a report) starts as far below
    // them as the next group would below its own.
    property real groupGap: 0
    Layout.topMargin: groupGap

    function gapAsAGroup() {
        if (headerText === "" || !parent || typeof parent.alignLabels !== "function" || parent.headerText === undefined)
            return 0
        // The first child is the outer column's own heading: a column right under it needs no gap.
        if (Array.prototype.indexOf.call(parent.children, root) <= 1)
            return 0
        for (var p = parent; p; p = p.parent) {
            if (p.contentItem !== undefined && p.topPadding !== undefined && p.bottomPadding !== undefined)
                return p.bottomPadding + GuiConfig.style.spacingOfPageBlock + p.topPadding - parent.spacing
        }
        return 0
    }

    // A column takes no part in its parent's label alignment; it aligns its own children.
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
    // Gives every labelled child the same label width, and its numbers one end.
    function alignLabels() {
        LayoutLogic.alignNumbers([root])
        return LayoutLogic.alignColumn(root.children, GuiConfig.style.itemHeight, GuiConfig.style.itemTextSize, root.width)
    }

    ThemedText {
        visible: root.headerText !== ""
        Layout.fillWidth: true
        Layout.preferredHeight: GuiConfig.style.itemHeight
        Layout.topMargin: -0.5 * GuiConfig.style.marginsSizeOfPageBlock
        text: root.headerText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.enabled ? GuiConfig.style.textColorOfBlockHeader : ThemeLogic.disabledText(GuiConfig.style.textColorOfBlockHeader)
    }

    Component.onCompleted: {
        groupGap = gapAsAGroup()
        alignLabels()
    }
    // The labels take a share of the column: a column laid out later, or resized, aligns again
    // once the layout settles, unless a property page aligns its columns as one form.
    property bool alignedByPage: false
    function alignAlone() {
        if (!alignedByPage && width > 0)
            alignLabels()
    }
    onWidthChanged: settled.restart()
    // Goes with the column, so a column torn down meanwhile is never aligned.
    Timer {
        id: settled
        interval: 0
        onTriggered: root.alignAlone()
    }
}
