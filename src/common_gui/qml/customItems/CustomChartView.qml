import QtQuick 2.15
import QtCharts 2.15

// A ring chart of used against free storage, with a value in its middle.
ChartView {
    id: root
    property real storageUsedValue: 0
    property real storageFreeValue: 0
    property string storageUsedLabel: ""
    // The text in the ring's middle.
    property string valueText: ""
    legend.visible: false
    antialiasing: true
    backgroundColor: GuiConfig.style.backgroundColorOfPageBlock
    titleColor: GuiConfig.style.textColorOfEnabledItem2
    titleFont.bold: true
    titleFont.pixelSize: TextRoles.body
    titleFont.family: TextRoles.family

    PieSeries {
        id: series
        size: 1.0
        holeSize: 0.7
        startAngle: 90
        endAngle: 450
        PieSlice {
            label: qsTr("Used")
            value: root.storageUsedValue
            color: GuiConfig.style.backgroundColorOfDefaultItem
            borderColor: "transparent"
            borderWidth: GuiConfig.style.itemBorderWidth
            labelVisible: true
            labelPosition: PieSlice.LabelOutside
            labelColor: GuiConfig.style.textColorOfEnabledItem2
            labelFont.family: TextRoles.family
            labelFont.pixelSize: TextRoles.body
        }
        PieSlice {
            label: qsTr("Free")
            value: root.storageFreeValue
            color: GuiConfig.style.backgroundColorOfDisabledItem
            borderColor: "transparent"
            borderWidth: GuiConfig.style.itemBorderWidth
            labelVisible: true
            labelPosition: PieSlice.LabelOutside
            labelColor: GuiConfig.style.textColorOfEnabledItem2
            labelFont.family: TextRoles.family
            labelFont.pixelSize: TextRoles.body
        }
    }
    ThemedText {
        anchors.centerIn: parent
        text: root.valueText
        color: GuiConfig.style.textColorOfEnabledItem2
    }
}
