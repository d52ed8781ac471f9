import QtQuick 2.15
import QtCharts 2.15
import customItems 1.0

// A value axis in the dashboard's colours and fonts.
ValueAxis {
    labelsColor: GuiConfig.style.textColorOfEnabledItem2
    labelsFont.family: TextRoles.family
    labelsFont.pixelSize: TextRoles.axis
    gridLineColor: GuiConfig.style.tableViewRowBorderColor
    color: GuiConfig.style.tableViewRowBorderColor
}
