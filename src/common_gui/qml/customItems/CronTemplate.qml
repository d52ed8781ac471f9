import QtQuick 2.15
import QtQuick.Layouts 1.15
import "CronWords.js" as CronWords

// The one-line summary of a schedule: its cron expression or period, and the schedule in words.
Rectangle {
    id: root
    // The five cron fields, space-separated.
    property string cronTemplateString: ""
    // The period with its unit, shown for a periodic launch.
    property string periodicLaunchString: ""
    // Summarises the period instead of the cron expression.
    property bool isPeriodicLaunch: false
    // Help text behind the summary's info button.
    property string promt: ""
    // The month and the weekday as their boxes name them, for the schedule in words.
    property string monthName: ""
    property string weekdayName: ""
    property alias infoButtonVisible: itemLabel.infoButtonVisible
    readonly property alias label: itemLabel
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
        // A line of its own, no label of a field: it ends as it reads.
        colon: false
        promt: root.promt
        elided: true
    }
}
