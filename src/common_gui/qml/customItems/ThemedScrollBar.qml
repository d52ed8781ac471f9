import QtQuick 2.15
import QtQuick.Controls 2.15

// The scroll bar of lists and text views, drawn with the tables' parts: the theme's track with its
// handle along the middle and a step button at each end. Shown while the content runs past the
// view, or as a view's policy says.
ScrollBar {
    id: bar
    // What a view leaves beside the bar, so that it covers no row button or last letters.
    readonly property real room: visible ? (horizontal ? height : width) : 0
    // The length of a step button.
    readonly property real step: GuiConfig.style.itemHeight / 2

    policy: ScrollBar.AsNeeded
    visible: policy === ScrollBar.AlwaysOn || (policy === ScrollBar.AsNeeded && size < 1.0)
    padding: 0
    // The handle runs between the step buttons, at least a row long.
    topPadding: vertical ? step : 0
    bottomPadding: vertical ? step : 0
    leftPadding: horizontal ? step : 0
    rightPadding: horizontal ? step : 0
    minimumSize: Math.min(1, GuiConfig.style.itemHeight / Math.max(1, horizontal ? availableWidth : availableHeight))
    contentItem: ScrollBarPart { part: "handle"; horizontal: bar.horizontal }
    background: Item {
        implicitWidth: bar.step
        implicitHeight: bar.step
        ScrollBarPart { part: "track"; anchors.fill: parent }
        Repeater {
            model: [false, true]
            ScrollBarPart {
                part: "step"
                horizontal: bar.horizontal
                forward: modelData
                x: bar.horizontal && forward ? parent.width - width : 0
                y: bar.vertical && forward ? parent.height - height : 0
                width: bar.step
                height: bar.step
                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.forward ? bar.increase() : bar.decrease()
                }
            }
        }
    }
}
