import QtQuick 2.15

// Stands in for the settings object: the sizes and the built-in dark theme's colours (no theme file installed).
QtObject {
    property bool hints: true
    property bool shader: false
    property var savedColumns: []
    signal infoHintsChanged(bool value)
    signal themeChanged()
    signal busyIndicatorPercentChanged(int percent)

    // The theme's values as QML binds to them.
    readonly property QtObject style: QtObject {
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
    function saveColumnsViewParameters(name, values) { savedColumns.push([name, values]) }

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
