import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4
import "ThemeLogic.js" as ThemeLogic

// A month grid with month and year boxes, for picking a date.
C1.Calendar {
    id: root
    // The year box lists past years instead of coming ones.
    property bool forPast: false
    width: 6 * GuiConfig.style.itemHeight
    height: 6 * GuiConfig.style.itemHeight
    frameVisible: false
    style: CalendarStyle {
        gridVisible: false
        background: Rectangle { color: "transparent" }
        dayOfWeekDelegate: Item { height: 0 }
        navigationBar: Row {
            height: GuiConfig.style.itemHeight
            spacing: 0.05 * root.width
            CustomMonthComboBox {
                width: 0.6 * root.width
                currentIndex: root.visibleMonth
                onActivated: root.visibleMonth = index
            }
            CustomYearComboBox {
                width: 0.35 * root.width
                forPast: root.forPast
                currentIndex: Math.abs(root.visibleYear - startYear)
                onActivated: root.visibleYear = forPast ? startYear - index : startYear + index
            }
        }
        dayDelegate: Rectangle {
            radius: GuiConfig.style.itemRadius
            color: styleData.selected ? GuiConfig.style.backgroundColorOfDefaultItem : "transparent"
            ThemedText {
                anchors.right: parent.right
                anchors.rightMargin: GuiConfig.style.itemSpacing
                anchors.verticalCenter: parent.verticalCenter
                text: styleData.date.getDate()
                color: styleData.selected ? ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem)
                     : (styleData.visibleMonth && styleData.valid) ? GuiConfig.style.textColorOfEnabledItem2
                     : GuiConfig.style.textColorOfDisabledItem2
            }
        }
    }
}
