import QtQuick 2.15
import QtQuick.Controls 2.15
import "TimeLogic.js" as TimeLogic

// The item component of one tumbler; items below the minimum are drawn disabled.
QtObject {
    id: root
    // The least item that is drawn enabled.
    property int minimum: 0
    // The item's height.
    property int size: 25
    property Component delegate: Text {
        text: TimeLogic.formatText(Tumbler.tumbler.count, modelData)
        width: root.size
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: TextRoles.family
        font.pixelSize: TextRoles.body
        color: modelData < root.minimum ? GuiConfig.style.textColorOfDisabledItem2 : GuiConfig.style.textColorOfEnabledItem2
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2)
    }
}
