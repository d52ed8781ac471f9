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

    // The theme's values as QML binds to them.
    readonly property QtObject style: QtObject {
        readonly property string pagePlaceholderPath: ""
        readonly property int tableViewRowHeight: 30
        readonly property color tableViewRowColor: "#404040"
        readonly property color tableViewSelectedRowColor: "#007C68"
        readonly property color tableViewHeaderColor: "#505050"
        readonly property color textColorStatus: "black"
        readonly property int itemHeight: 30
        readonly property int itemHeightWithSpacings: 40
        readonly property int itemSpacing: 5
        readonly property int itemRadius: 5
        readonly property int itemBorderWidth: 1
        readonly property int itemTextSize: 14
        readonly property string itemTextFont: "DejaVu Sans"
        readonly property int blockRadius: 5
        readonly property int spacingOfPageBlock: 10
        readonly property int marginsSizeOfPageBlock: 15
        readonly property int widthOfPageGridColumn: 700
        readonly property int scrollWidth: 2
        readonly property int headerHeight: 50
        readonly property int menuButtonHeight: 40
        readonly property int menuWidth: 280
        readonly property color textColorOfEnabledItem1: "#E4E4E4"
        readonly property color textColorOfDisabledItem1: "#E4E4E4"
        readonly property color textColorOfEnabledItem2: "#E4E4E4"
        readonly property color textColorOfDisabledItem2: "#606060"
        readonly property color textColorOfEnabledItem4: "#E4E4E4"
        readonly property color textColorOfBlockHeader: "#E4E4E4"
        readonly property color frameColorOfItem: "#D9D9D9"
        readonly property color backgroundColorOfDefaultItem: "#009B82"
        readonly property color backgroundColorOfDisabledItem: "#606060"
        readonly property color backgroundColorOfHoverItem: "#007C68"
        readonly property color backgroundColorOfClickedItem: "#006252"
        readonly property color backgroundColorOfItemInput: "transparent"
        readonly property color backgroundColorOfItemLabel: "transparent"
        readonly property color backgroundColorOfPage: "#303030"
        readonly property color backgroundColorOfPageBlock: "#404040"
        readonly property color backgroundColorOfHoverTableButton: "#606060"
        readonly property color backgroundColorOfClickedTableButton: "#404040"
        readonly property color backgroundColorOfScrollbarTrack: "#606060"
        readonly property color backgroundColorOfScrollbarHandle: "#303030"
        readonly property color frameColorOfScrollbar: "#7F7F7F"
        readonly property color backgroundColorOfScrollbarArrow: "#303030"
        readonly property color tableViewRowBorderColor: "#D9D9D9"
        readonly property color menuWarningColor: "#BF3B24"
        readonly property color menuButtonDefaultColor: "transparent"
        readonly property color menuButtonUnderMouseColor: "#009B82"
        readonly property color menuButtonPressColor: "#006252"
        readonly property color defaultTextColorOfEnabledItem1: "white"
        readonly property color defaultTextColorOfEnabledItem2: "black"
        readonly property color defaultTextColorOfDisabledItem2: "#D9D9D9"
        readonly property color defaultFrameColorOfItem: "#D9D9D9"
        readonly property color defaultBackgroundColorOfDefaultItem: "#00757A"
        readonly property color defaultBackgroundColorOfPageBlock: "white"
    }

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
}
