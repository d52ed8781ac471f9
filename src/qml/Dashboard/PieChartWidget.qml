import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtCharts 2.15
import customItems 1.0

// A ring chart with the total in its centre and a legend; optionally a selector and a three-dot
// button in the title row.
DashboardBlock {
    id: root
    property var pieChartModel: ({ title: "", totalName: "", totalValue: "-", slices: [] })
    property string unit: ""
    property bool selectable: false
    property var comboModel: []
    property var untranslatedComboModel: comboModel
    property int comboInitialIndex: 0
    property string comboLabel: ""
    property real legendSpacing: GuiConfig.style.itemSpacing
    property bool legendBeside: width > 2 * chartSize
    readonly property real chartSize: 7 * GuiConfig.style.itemHeight
    readonly property alias combo: combo
    signal selected(string currentText, int currentIndex)
    signal threeDotClicked()

    title: pieChartModel.title

    function unitText(v) { return root.unit === "" || v === "-" ? String(v) : v + " " + root.unit }
    function redraw() {
        series.clear()
        var slices = pieChartModel.slices || []
        for (var i = 0; i < slices.length; ++i) {
            var s = series.append(slices[i].label, slices[i].value)
            s.color = slices[i].color
            s.borderColor = "transparent"
        }
    }
    onPieChartModelChanged: redraw()
    Component.onCompleted: {
        combo.currentIndex = comboInitialIndex
        redraw()
    }

    titleItems: RowLayout {
        visible: root.selectable
        spacing: GuiConfig.style.itemSpacing
        Text {
            text: root.comboLabel
            font.family: GuiConfig.style.itemTextFont
            font.pixelSize: GuiConfig.style.itemTextSize
            color: GuiConfig.style.textColorOfEnabledItem2
        }
        CustomComboBox {
            id: combo
            Layout.preferredWidth: 4 * GuiConfig.style.itemHeight
            Layout.preferredHeight: GuiConfig.style.itemHeight
            model: root.comboModel
            onActivated: root.selected(currentText, currentIndex)
        }
        ThreeDotButton {
            onClicked: root.threeDotClicked()
        }
    }

    GridLayout {
        width: parent.width
        columns: root.legendBeside ? 2 : 1
        columnSpacing: root.legendSpacing
        rowSpacing: root.legendSpacing
        Item {
            Layout.preferredWidth: root.chartSize
            Layout.preferredHeight: root.chartSize
            Layout.alignment: Qt.AlignHCenter
            ChartView {
                id: chart
                anchors.fill: parent
                anchors.margins: -GuiConfig.style.itemSpacing
                legend.visible: false
                antialiasing: true
                backgroundColor: "transparent"
                margins { top: 0; bottom: 0; left: 0; right: 0 }
                PieSeries {
                    id: series
                    size: 1.0
                    holeSize: 0.8
                }
            }
            Column {
                anchors.centerIn: parent
                width: 0.7 * root.chartSize
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.unitText(root.pieChartModel.totalValue)
                    // The total shrinks inside the ring rather than being elided.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 0.7 * GuiConfig.style.itemTextSize
                    font.family: GuiConfig.style.itemTextFont
                    font.pixelSize: 1.4 * GuiConfig.style.itemTextSize
                    font.bold: true
                    color: GuiConfig.style.textColorOfEnabledItem2
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.pieChartModel.totalName
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: GuiConfig.style.itemTextFont
                    font.pixelSize: 0.9 * GuiConfig.style.itemTextSize
                    color: GuiConfig.style.textColorOfEnabledItem2
                }
            }
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: root.legendSpacing
            Repeater {
                model: root.pieChartModel.slices
                PieChartInfoItem {
                    width: parent.width
                    name: modelData.label
                    value: root.unitText(modelData.shown)
                    percentValue: modelData.percent
                    markerColor: modelData.color
                }
            }
        }
    }
}
