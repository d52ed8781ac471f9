import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtCharts 2.15
import customItems 1.0

// One line and one dot series per model series on a date axis; the page sets the axes' spans
// and formats, and may replace the hover hint.
DashboardBlock {
    id: root
    property var chartModel: []
    property bool selectable: false
    property var comboModel: []
    property var untranslatedComboModel: comboModel
    property int comboInitialIndex: 0
    property string comboLabel: ""
    readonly property alias xAxis: xAxis
    readonly property alias yAxis: yAxis
    readonly property alias combo: combo
    readonly property alias chart: chart
    // Turns a hovered point (date, value) into the hint's text.
    property var hint: function (date, value) { return Qt.formatDate(date, "dd.MM.yyyy") + "\n" + value }
    property string hintText: ""
    signal selected(string currentText, int currentIndex)

    function redraw() {
        chart.removeAllSeries()
        for (var i = 0; i < chartModel.length; ++i) {
            var m = chartModel[i]
            var line = chart.createSeries(ChartView.SeriesTypeLine, m.title, xAxis, yAxis)
            line.color = m.color
            line.width = 1.5
            var dots = chart.createSeries(ChartView.SeriesTypeScatter, m.title + " ", xAxis, yAxis)
            dots.color = m.color
            dots.borderColor = m.color
            dots.markerSize = 10
            dots.hovered.connect(function (point, state) {
                root.hintText = state ? root.hint(new Date(point.x), point.y) : ""
            })
            for (var j = 0; j < m.data.length; ++j) {
                line.append(m.data[j][0], m.data[j][1])
                dots.append(m.data[j][0], m.data[j][1])
            }
        }
    }
    onChartModelChanged: redraw()
    Component.onCompleted: {
        combo.currentIndex = comboInitialIndex
        redraw()
    }

    titleItems: RowLayout {
        visible: root.selectable
        spacing: GuiConfig.style.itemSpacing
        Text {
            text: root.comboLabel
            visible: text !== ""
            font.family: GuiConfig.style.itemTextFont
            font.pixelSize: GuiConfig.style.itemTextSize
            color: GuiConfig.style.textColorOfEnabledItem2
        }
        CustomComboBox {
            id: combo
            Layout.preferredWidth: 5 * GuiConfig.style.itemHeight
            Layout.preferredHeight: GuiConfig.style.itemHeight
            model: root.comboModel
            onActivated: root.selected(currentText, currentIndex)
        }
    }

    ChartView {
        id: chart
        width: parent.width
        height: 7 * GuiConfig.style.itemHeight
        legend.visible: false
        antialiasing: true
        backgroundColor: "transparent"
        margins { top: 0; bottom: 0; left: 0; right: 0 }
        DateTimeAxis {
            id: xAxis
            format: "<br>dd.MM"
            tickCount: 7
            labelsColor: GuiConfig.style.textColorOfEnabledItem2
            labelsFont.family: GuiConfig.style.itemTextFont
            labelsFont.pixelSize: 0.8 * GuiConfig.style.itemTextSize
            gridLineColor: GuiConfig.style.tableViewRowBorderColor
            color: GuiConfig.style.tableViewRowBorderColor
        }
        ValueAxis {
            id: yAxis
            tickCount: 4
            labelFormat: "%.2f<br>"
            labelsColor: GuiConfig.style.textColorOfEnabledItem2
            labelsFont.family: GuiConfig.style.itemTextFont
            labelsFont.pixelSize: 0.8 * GuiConfig.style.itemTextSize
            gridLineColor: GuiConfig.style.tableViewRowBorderColor
            color: GuiConfig.style.tableViewRowBorderColor
        }
        CustomToolTip {
            visible: root.hintText !== ""
            text: root.hintText
            x: hover.mouseX + GuiConfig.style.itemSpacing
            y: hover.mouseY - height - GuiConfig.style.itemSpacing
            backgroundOpacity: 1
        }
        MouseArea {
            id: hover
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
        }
    }
}
