import QtQuick 2.15
import QtQuick.Controls 2.15
import "ThemeLogic.js" as ThemeLogic

// The themed drop-down list, as wide as its longest entry.
ComboBox {
    id: root
    // Uses the fixed login-window colours instead of the theme's.
    property bool defaultColors: false
    readonly property color textColor: defaultColors ? GuiConfig.style.defaultTextColorOfEnabledItem2 : GuiConfig.style.textColorOfEnabledItem2
    // The colour of the drop-down arrow; disabled, it and the text fade, as every disabled text
    // does (the theme's disabled grey all but vanishes on the field).
    property color indicatorColor: !enabled ? ThemeLogic.disabledText(textColor)
                                 : hovered ? GuiConfig.style.backgroundColorOfDefaultItem : textColor
    // Texts shown for the entries in place of the model's, the entries themselves staying as they
    // are: the units beside a number, in the form the number takes ("1 min", "5 mins").
    property var shownTexts: null
    function shownTextAt(i) {
        return shownTexts && shownTexts[i] !== undefined ? String(shownTexts[i]) : textAt(i)
    }
    displayText: shownTexts && currentIndex >= 0 && shownTexts[currentIndex] !== undefined ? String(shownTexts[currentIndex])
                                                                                          : currentText
    width: parent ? parent.width - 2 * GuiConfig.style.itemSpacing : implicitWidth
    height: GuiConfig.style.itemHeight
    implicitHeight: GuiConfig.style.itemHeight
    font.family: TextRoles.family
    font.pixelSize: TextRoles.body
    leftPadding: GuiConfig.style.itemHeight / 3
    // As wide as its longest entry and the indicator, so a short list (units, days) is never
    // shown blank or cut where the layout can give it that room.
    // The metrics' font is passed so that the width is measured again when the font comes.
    readonly property real longestEntryWidth: widestEntry(model, count, entryMetrics.font, shownTexts)
    implicitWidth: Math.ceil(longestEntryWidth) + 1 + leftPadding + rightPadding + shownText.rightPadding

    function widestEntry(entries, n) {
        var widest = 0
        for (var i = 0; i < n; ++i)
            widest = Math.max(widest, entryMetrics.advanceWidth(shownTextAt(i)))
        return widest
    }
    FontMetrics {
        id: entryMetrics
        font: root.font
    }

    delegate: ItemDelegate {
        id: entry
        width: root.popup.width - 2 * GuiConfig.style.itemBorderWidth
        height: GuiConfig.style.itemHeightWithSpacings
        highlighted: root.highlightedIndex === index
        contentItem: Text {
            id: entryText
            text: root.shownTexts && root.shownTexts[index] !== undefined ? String(root.shownTexts[index])
                : modelData !== undefined ? modelData : (model[root.textRole] !== undefined ? model[root.textRole] : "")
            font: root.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: entry.highlighted ? ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem)
                                     : GuiConfig.style.textColorOfEnabledItem2
            CustomToolTip {
                text: entryText.text
                visible: entry.hovered && entryText.truncated
                toolTipOpacityTimer: false
                // Not `parent`: a row being destroyed leaves its text without one.
                y: entry.height
            }
        }
        background: Rectangle {
            color: entry.highlighted ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.backgroundColorOfPageBlock
        }
    }
    indicator: CustomImage {
        x: root.width - width - GuiConfig.style.itemSpacing
        y: (root.height - height) / 2
        width: GuiConfig.style.itemHeight / 2
        height: GuiConfig.style.itemHeight / 4
        fillMode: Image.Stretch
        source: imageSource.comboBoxIndicatorSource
        color: root.indicatorColor
    }
    contentItem: Text {
        id: shownText
        text: root.displayText
        font: root.font
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        rightPadding: GuiConfig.style.itemHeight / 2 + GuiConfig.style.itemSpacing
        color: root.enabled ? root.textColor : ThemeLogic.disabledText(root.textColor)
    }
    background: CustomItemInputBackground {}
    CustomToolTip {
        text: root.displayText
        visible: root.hovered && shownText.truncated && !root.popup.visible
        toolTipOpacityTimer: false
        y: root.height
    }
    popup: EntriesPopup {
        box: root
        rows: root.count
        extraHeight: GuiConfig.style.itemSpacing
        radius: GuiConfig.style.itemRadius
        model: root.popup.visible ? root.delegateModel : null
        currentIndex: root.highlightedIndex
    }
}
