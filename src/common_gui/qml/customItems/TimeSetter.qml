import QtQuick 2.15
import QtQuick.Controls 2.15
import "TimeLogic.js" as TimeLogic

// Hour and minute wheels for picking a time of day, with an optional earliest time.
Rectangle {
    id: root
    // The picked time.
    readonly property alias hours: hoursTumbler.currentIndex
    readonly property alias minutes: minutesTumbler.currentIndex
    // The earliest time that can be picked.
    property int minHours: 0
    property int minMinutes: 0
    // The height of one wheel item.
    property int delegateSize: 25
    // The least minute allowed in the picked hour.
    readonly property int minuteMinimum: TimeLogic.minuteMinimum(hours, minHours, minMinutes)
    // As many whole items as fit, an odd number so that one sits in the middle.
    readonly property int visibleCount: {
        var n = Math.max(Math.floor(height / delegateSize), 3)
        return n % 2 === 0 ? n - 1 : n
    }
    property alias hoursTumbler: hoursTumbler
    property alias minutesTumbler: minutesTumbler

    width: 3.5 * GuiConfig.style.itemHeight
    height: 6 * GuiConfig.style.itemHeight
    radius: GuiConfig.style.itemRadius
    border.color: GuiConfig.style.backgroundColorOfDefaultItem
    color: GuiConfig.style.backgroundColorOfItemInput

    // A wheel item's text, as two digits.
    function formatText(count, value) { return TimeLogic.formatText(count, value) }
    function setHours(h) { hoursTumbler.currentIndex = h }
    function setMinutes(m) { minutesTumbler.currentIndex = m }
    // Sets the earliest time, moving the picked time up to it.
    function setMinimumHours(h) {
        minHours = h
        enforce()
    }
    function setMinimumMinutes(m) {
        minMinutes = m
        enforce()
    }
    // Hours below the minimum snap back; minutes below the minimum in force snap up.
    function enforce() {
        if (hoursTumbler.currentIndex < minHours)
            hoursTumbler.currentIndex = minHours
        if (minutesTumbler.currentIndex < minuteMinimum)
            minutesTumbler.currentIndex = minuteMinimum
    }
    // Turns a wheel by one step for the mouse wheel, within its limits.
    function wheelHours(up) { hoursTumbler.currentIndex = TimeLogic.wheel(hours, minHours, 23, up) }
    function wheelMinutes(up) { minutesTumbler.currentIndex = TimeLogic.wheel(minutes, minuteMinimum, 59, up) }

    TimeSetterTumblerDelegate {
        id: hoursDelegate
        minimum: root.minHours
        size: root.delegateSize
    }
    TimeSetterTumblerDelegate {
        id: minutesDelegate
        minimum: root.minuteMinimum
        size: root.delegateSize
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1.5 * root.delegateSize
        color: "transparent"
        border.color: GuiConfig.style.backgroundColorOfDefaultItem
        ThemedText {
            anchors.centerIn: parent
            text: ":"
            color: GuiConfig.style.textColorOfEnabledItem2
        }
    }
    Row {
        anchors.fill: parent
        Tumbler {
            id: hoursTumbler
            width: parent.width / 2
            height: parent.height
            model: 24
            visibleItemCount: root.visibleCount
            delegate: hoursDelegate.delegate
            onCurrentIndexChanged: root.enforce()
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: root.wheelHours(wheel.angleDelta.y > 0)
            }
        }
        Tumbler {
            id: minutesTumbler
            width: parent.width / 2
            height: parent.height
            model: 60
            visibleItemCount: root.visibleCount
            delegate: minutesDelegate.delegate
            onCurrentIndexChanged: root.enforce()
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: root.wheelMinutes(wheel.angleDelta.y > 0)
            }
        }
    }
}
