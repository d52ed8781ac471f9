import QtQuick 2.15
import QtQuick.Layouts 1.15
import "CronWords.js" as CronWords

Rectangle {
    id: root
    property string cronTemplateString: ""
    property string periodicLaunchString: ""
    property bool isPeriodicLaunch: false
    property string promt: ""
    // The month and the weekday as their boxes name them, for the schedule in words.
    property string monthName: ""
    property string weekdayName: ""
    property alias infoButtonVisible: itemLabel.infoButtonVisible
    readonly property string summary: qsTr("Selected: ")
        + (isPeriodicLaunch ? qsTr("periodic launch ") + periodicLaunchString
                            : qsTr("cron expression ") + cronTemplateString)
    readonly property string words: isPeriodicLaunch ? "" : CronWords.inWords(cronTemplateString.split(" "), monthName, weekdayName)
    color: "transparent"
    // The summary with its words wraps to a second line in a narrow card.
    height: itemLabel.rowHeight
    Layout.preferredHeight: height
    Layout.fillWidth: true
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}

    CustomItemLabel {
        id: itemLabel
        width: root.width
        text: root.words !== "" ? root.summary + " (" + root.words + ")" : root.summary
        promt: root.promt
        elided: true
    }
}
