import QtQuick 2.15
import QtCharts 2.15

// A value axis in the dashboard's colours and fonts.
ValueAxis {
    labelsColor: GuiConfig.style.textColorOfEnabledItem2
    labelsFont.family: GuiConfig.style.itemTextFont
    labelsFont.pixelSize: 0.8 * GuiConfig.style.itemTextSize
    gridLineColor: GuiConfig.style.tableViewRowBorderColor
    color: GuiConfig.style.tableViewRowBorderColor
}
