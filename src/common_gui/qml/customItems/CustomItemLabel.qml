import QtQuick 2.15

Item {
    id: root
    property string text: parent && parent.label !== undefined ? parent.label : ""
    property color textColor: enabled ? GuiConfig.textColorOfEnabledItem2() : GuiConfig.textColorOfDisabledItem2()
    property bool infoButtonVisible: GuiConfig.infoHints()
    property string promt: ""
    property string promtSpecialBeginning: "#"
    property int textFormat: Text.AutoText
    readonly property real leftMargin: (GuiConfig.itemHeight() - GuiConfig.itemTextSize()) / 2
    readonly property real textWidth: label.implicitWidth
    // An untranslated prompt still begins with "#": no button for it.
    readonly property bool buttonShown: infoButtonVisible && promt !== "" && text !== ""
                                        && promt.indexOf(promtSpecialBeginning) !== 0
    property alias infoButton: info

    anchors.left: parent ? parent.left : undefined
    height: parent ? parent.height : GuiConfig.itemHeight()
    implicitWidth: getLabelLength()

    Text {
        id: label
        x: root.leftMargin
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textFormat: root.textFormat
        font.family: GuiConfig.itemTextFont()
        font.pixelSize: GuiConfig.itemTextSize()
        color: root.textColor
    }
    CustomIconedButton {
        id: info
        state: "PromtInfoButton"
        visible: root.buttonShown
        anchors.left: label.right
        anchors.leftMargin: GuiConfig.itemSpacing()
        anchors.verticalCenter: parent.verticalCenter
        iconColor: enabled ? GuiConfig.backgroundColorOfDefaultItem() : GuiConfig.textColorOfDisabledItem2()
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
    function getLabelLength() {
        return label.implicitWidth + leftMargin + (buttonShown ? info.width + GuiConfig.itemSpacing() : 0)
    }
    function setLabelWidth(width) {}
}
