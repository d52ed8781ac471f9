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
    titleFont.pixelSize: GuiConfig.style.itemTextSize
    titleFont.family: GuiConfig.style.itemTextFont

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
            labelFont.family: GuiConfig.style.itemTextFont
            labelFont.pixelSize: GuiConfig.style.itemTextSize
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
            labelFont.family: GuiConfig.style.itemTextFont
            labelFont.pixelSize: GuiConfig.style.itemTextSize
        }
    }
    Text {
        anchors.centerIn: parent
        text: root.valueText
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.itemTextSize
        color: GuiConfig.style.textColorOfEnabledItem2
    }
}
