import QtQuick 2.15
import QtQuick.Controls 2.15

// The spinning wait mark of a page or table, optionally with the percent done.
BusyIndicator {
    id: root
    // Shows the progress the backend reports, in percent, in the middle.
    property bool percentOn: false
    property string textPercent: "0%"
    width: 2 * GuiConfig.style.itemHeight
    height: width
    running: false
    // Show and stop the spinner.
    function start() { running = true }
    function stop() { running = false }

    Connections {
        target: GuiConfig
        ignoreUnknownSignals: true
        function onBusyIndicatorPercentChanged(percent) { root.textPercent = percent + "%" }
    }

    contentItem: Item {
        implicitWidth: root.width
        implicitHeight: root.height
        opacity: root.running ? 1 : 0
        Behavior on opacity { OpacityAnimator { duration: 250 } }
        Item {
            id: ring
            anchors.fill: parent
            RotationAnimator on rotation {
                running: root.visible && root.running
                from: 0
                to: 360
                loops: Animation.Infinite
                duration: 5000
            }
            Repeater {
                model: 8
                Rectangle {
                    readonly property real d: GuiConfig.style.itemHeight / 3
                    width: d
                    height: d
                    radius: d / 2
                    color: GuiConfig.style.backgroundColorOfDefaultItem
                    x: ring.width / 2 - d / 2 + (ring.width / 2 - d / 2) * Math.cos(index * Math.PI / 4)
                    y: ring.height / 2 - d / 2 + (ring.height / 2 - d / 2) * Math.sin(index * Math.PI / 4)
                }
            }
        }
        Text {
            anchors.centerIn: parent
            visible: root.percentOn && root.running
            text: root.textPercent
            font.family: GuiConfig.style.itemTextFont
            font.pixelSize: GuiConfig.style.itemTextSize - 1
            color: GuiConfig.style.textColorOfEnabledItem2
        }
    }
}
