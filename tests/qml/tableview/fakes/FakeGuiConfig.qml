import QtQuick 2.15

// Stands in for the settings object: sizes, colours and the column settings, kept in memory.
QtObject {
    property bool hints: true
    property bool shader: false
    property var savedColumns: []
    property var storedColumns: ({})
    property var storedPositions: ({})
    property var savedPositions: []
    property int perPage: 20
    signal infoHintsChanged(bool value)
    signal themeChanged()
    signal busyIndicatorPercentChanged(int percent)

    function setInfoHints(v) { if (v !== hints) { hints = v; infoHintsChanged(v) } }
    function infoHints() { return hints }
    function isUseShader() { return shader }
    function saveColumnsViewParameters(name, values) {
        savedColumns.push([name, values])
        storedColumns[name] = values.slice()
    }
    function loadColumnsViewParameters(name) { return storedColumns[name] ? storedColumns[name].slice() : [] }
    function loadColumnsPositions(name) { return storedPositions[name] ? storedPositions[name] : ({}) }
    function saveColumnPosition(name, column, position) {
        savedPositions.push([name, column, position])
        if (!storedPositions[name]) storedPositions[name] = {}
        storedPositions[name]["col" + column] = position
    }
    function recordsPerPage() { return perPage }
    function updateTablePeriod() { return 1 }
    function timeZone() { return "Europe/Moscow" }
    function pagePlaceholderPath() { return "" }
    function tableViewRowHeight() { return 30 }
    function tableViewRowColor() { return "#404040" }
    function tableViewSelectedRowColor() { return "#007C68" }
    function tableViewHeaderColor() { return "#505050" }
    function textColorStatus() { return "black" }

    function itemHeight() { return 30 }
    function itemHeightWithSpacings() { return 40 }
    function itemSpacing() { return 5 }
    function itemRadius() { return 5 }
    function itemBorderWidth() { return 1 }
    function itemTextSize() { return 14 }
    function itemTextFont() { return "DejaVu Sans" }
    function blockRadius() { return 5 }
    function spacingOfPageBlock() { return 10 }
    function marginsSizeOfPageBlock() { return 15 }
    function widthOfPageGridColumn() { return 700 }
    function scrollWidth() { return 2 }
    function headerHeight() { return 50 }
    function menuButtonHeight() { return 40 }
    function menuWidth() { return 280 }

    function textColorOfEnabledItem1() { return "#E4E4E4" }
    function textColorOfDisabledItem1() { return "#E4E4E4" }
    function textColorOfEnabledItem2() { return "#E4E4E4" }
    function textColorOfDisabledItem2() { return "#606060" }
    function textColorOfEnabledItem4() { return "#E4E4E4" }
    function textColorOfBlockHeader() { return "#E4E4E4" }
    function frameColorOfItem() { return "#D9D9D9" }
    function backgroundColorOfDefaultItem() { return "#009B82" }
    function backgroundColorOfDisabledItem() { return "#606060" }
    function backgroundColorOfHoverItem() { return "#007C68" }
    function backgroundColorOfClickedItem() { return "#006252" }
    function backgroundColorOfItemInput() { return "transparent" }
    function backgroundColorOfItemLabel() { return "transparent" }
    function backgroundColorOfPage() { return "#303030" }
    function backgroundColorOfPageBlock() { return "#404040" }
    function backgroundColorOfHoverTableButton() { return "#606060" }
    function backgroundColorOfClickedTableButton() { return "#404040" }
    function backgroundColorOfScrollbarTrack() { return "#606060" }
    function backgroundColorOfScrollbarHandle() { return "#303030" }
    function frameColorOfScrollbar() { return "#7F7F7F" }
    function backgroundColorOfScrollbarArrow() { return "#303030" }
    function tableViewRowBorderColor() { return "#D9D9D9" }
    function menuWarningColor() { return "#BF3B24" }
    function menuButtonDefaultColor() { return "transparent" }
    function menuButtonUnderMouseColor() { return "#009B82" }
    function menuButtonPressColor() { return "#006252" }
    function defaultTextColorOfEnabledItem1() { return "white" }
    function defaultTextColorOfEnabledItem2() { return "black" }
    function defaultTextColorOfDisabledItem2() { return "#D9D9D9" }
    function defaultFrameColorOfItem() { return "#D9D9D9" }
    function defaultBackgroundColorOfDefaultItem() { return "#00757A" }
    function defaultBackgroundColorOfPageBlock() { return "white" }
}
