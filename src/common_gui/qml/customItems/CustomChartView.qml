import QtQuick 2.15
import QtCharts 2.15

ChartView {
    id: root
    property real storageUsedValue: 0
    property real storageFreeValue: 0
    property string storageUsedLabel: ""
    property string valueText: ""
    legend.visible: false
    antialiasing: true
    backgroundColor: GuiConfig.backgroundColorOfPageBlock()
    titleColor: GuiConfig.textColorOfEnabledItem2()
    titleFont.bold: true
    titleFont.pixelSize: GuiConfig.itemTextSize()
    titleFont.family: GuiConfig.itemTextFont()

    PieSeries {
        id: series
        size: 1.0
        holeSize: 0.7
        startAngle: 90
        endAngle: 450
        PieSlice {
            label: qsTr("Used")
            value: root.storageUsedValue
            color: GuiConfig.backgroundColorOfDefaultItem()
            borderColor: "transparent"
            borderWidth: GuiConfig.itemBorderWidth()
            labelVisible: true
            labelPosition: PieSlice.LabelOutside
            labelColor: GuiConfig.textColorOfEnabledItem2()
            labelFont.family: GuiConfig.itemTextFont()
            labelFont.pixelSize: GuiConfig.itemTextSize()
        }
        PieSlice {
            label: qsTr("Free")
            value: root.storageFreeValue
            color: GuiConfig.backgroundColorOfDisabledItem()
            borderColor: "transparent"
            borderWidth: GuiConfig.itemBorderWidth()
            labelVisible: true
            labelPosition: PieSlice.LabelOutside
            labelColor: GuiConfig.textColorOfEnabledItem2()
            labelFont.family: GuiConfig.itemTextFont()
            labelFont.pixelSize: GuiConfig.itemTextSize()
        }
    }
    Text {
        anchors.centerIn: parent
        text: root.valueText
        font.family: GuiConfig.itemTextFont()
        font.pixelSize: GuiConfig.itemTextSize()
        color: GuiConfig.textColorOfEnabledItem2()
    }
}
