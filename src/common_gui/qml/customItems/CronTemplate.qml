import QtQuick 2.15
import QtQuick.Layouts 1.15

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
    readonly property string words: isPeriodicLaunch ? "" : inWords(cronTemplateString.split(" "))
    color: "transparent"
    height: GuiConfig.style.itemHeight
    Layout.preferredHeight: height
    Layout.fillWidth: true
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}

    // Minute, hour, day of month, month and weekday ("*" for any) as a person reads them:
    // "every month on day 1 at 00:00".
    function inWords(f) {
        if (f.length !== 5)
            return ""
        var any = function (v) { return v === "*" || v === "" }
        var two = function (v) { return (Number(v) < 10 ? "0" : "") + Number(v) }
        var days = []
        if (any(f[2]) && any(f[3]) && any(f[4]))
            days.push(qsTr("every day"))
        if (any(f[3]) && !any(f[2]))
            days.push(qsTr("every month"))
        if (!any(f[4]))
            days.push(qsTr("on %1").arg(root.weekdayName !== "" ? root.weekdayName : f[4]))
        if (!any(f[2]))
            days.push(qsTr("on day %1").arg(f[2]))
        if (!any(f[3]))
            days.push(qsTr("in %1").arg(root.monthName !== "" ? root.monthName : f[3]))
        var time = any(f[0]) ? qsTr("every minute")
                 : any(f[1]) ? qsTr("every hour at minute %1").arg(f[0])
                 : qsTr("at %1").arg(two(f[1]) + ":" + two(f[0]))
        return days.concat([time]).join(" ")
    }

    CustomItemLabel {
        id: itemLabel
        width: root.width
        text: root.words !== "" ? root.summary + " (" + root.words + ")" : root.summary
        promt: root.promt
    }
}
