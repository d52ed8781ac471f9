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
            // Steps instead of turning smoothly: an animator redraws the whole window every frame,
            // which the software renderer of a machine without a GPU pays for during every read.
            // The dots repeat every 45°, so eight steps of 45/8° show every picture the turn has,
            // at the same speed (a full circle every 5000 ms) and about 13 frames a second.
            property int step: 0
            anchors.fill: parent
            rotation: step * 45 / 8
            Timer {
                objectName: "busyStepTimer"
                interval: 5000 / 64
                repeat: true
                running: root.visible && root.running
                onTriggered: ring.step = (ring.step + 1) % 8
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
        ThemedText {
            anchors.centerIn: parent
            visible: root.percentOn && root.running
            text: root.textPercent
            font.pixelSize: TextRoles.progress
            color: GuiConfig.style.textColorOfEnabledItem2
        }
    }
}
