import QtQuick 2.15
import QtQuick.Layouts 1.15

Rectangle {
    id: root
    property string cronTemplateString: ""
    property string periodicLaunchString: ""
    property bool isPeriodicLaunch: false
    property string promt: ""
    property alias infoButtonVisible: itemLabel.infoButtonVisible
    readonly property string summary: qsTr("Selected: ")
        + (isPeriodicLaunch ? qsTr("periodic launch ") + periodicLaunchString
                            : qsTr("cron expression ") + cronTemplateString)
    color: "transparent"
    height: GuiConfig.itemHeight()
    Layout.preferredHeight: height
    Layout.fillWidth: true
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
    CustomItemLabel {
        id: itemLabel
        width: root.width
        text: root.summary
        promt: root.promt
    }
}
