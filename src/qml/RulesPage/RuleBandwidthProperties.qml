import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import ".."

// One bandwidth window of a rule: backup and restore bandwidths between two times of day.
CustomPageInStackView {
    id: root
    pageName: "Rule bandwidth properties"
    title: qsTr("Rule bandwidth properties")

    property string editorState: ""
    property var ruleId: 0
    property var windowId: 0
    property string startText: "00:00:00.000"
    property string endText: "00:00:00.000"
    readonly property alias backupField: backupField
    readonly property alias restoreField: restoreField
    readonly property alias startCalendar: startCalendar
    readonly property alias endCalendar: endCalendar
    readonly property alias applyButton: apply

    function set(args) {
        if (!args || args.length < 2 || (args[0] !== "add" && args[0] !== "edit")) {
            console.warn("[Warn] RuleBandwidthProperties: unknown args:", JSON.stringify(args))
            root.closed()
            return
        }
        editorState = args[0]
        if (editorState === "add") {
            ruleId = args[1]
            return
        }
        windowId = args[1]
        try {
            var v = KSDb.exec(KSDb.GetRuleBandwidth, [windowId])
        } catch (e) {
            console.warn(e)
            return
        }
        if (!v || v.length < 5)
            return
        ruleId = v[0]
        backupField.setValue(v[1])
        restoreField.setValue(v[2])
        startCalendar.setTime(timeText(v[3]))
        endCalendar.setTime(timeText(v[4]))
        startText = startCalendar.getTime()
        endText = endCalendar.getTime()
    }
    function timeText(t) { return t instanceof Date ? Qt.formatTime(t, "hh:mm:ss") : String(t) }
    function values() {
        return [ruleId, backupField.getValue(), restoreField.getValue(), startText, endText]
    }
    function save() {
        try {
            if (editorState === "add")
                KSDb.exec(KSDb.AddRuleBandwidth, values())
            else
                KSDb.exec(KSDb.UpdateRuleBandwidth, [windowId, values()])
        } catch (e) {
            console.warn(e)
            return false
        }
        root.closed()
        return true
    }

    ApplyButton {
        id: apply
        enabled: KSDb.checkUsersPermissions(root.editorState === "edit" ? KSDb.UpdateRuleBandwidth : KSDb.AddRuleBandwidth)
        onClicked: root.save()
    }
    CustomCalendarDialog {
        id: startCalendar
        isOnlyTime: true
        onAccepted: root.startText = getTime()
    }
    CustomCalendarDialog {
        id: endCalendar
        isOnlyTime: true
        onAccepted: root.endText = getTime()
    }
    CustomScrollView {
        id: scroll
        Item {
            width: scroll.viewport.width
            height: group.height + GuiConfig.spacingOfPageBlock()
            CustomGroup {
                id: group
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(GuiConfig.widthOfPageGridColumn(), parent.width)
                CustomColumnLayout {
                    CustomSpinBoxWithLabel {
                        id: backupField
                        label: qsTr("Backup bandwidth")
                        mark: qsTr("MB/sec")
                        min: 0
                        max: 100000
                        value: 0
                        Layout.fillWidth: true
                    }
                    CustomSpinBoxWithLabel {
                        id: restoreField
                        label: qsTr("Restore bandwidth")
                        mark: qsTr("MB/sec")
                        min: 0
                        max: 100000
                        value: 0
                        Layout.fillWidth: true
                    }
                    CustomDateTextField {
                        label: qsTr("Window start")
                        text: root.startText.substring(0, 5)
                        Layout.fillWidth: true
                        onButtonClicked: startCalendar.open()
                    }
                    CustomDateTextField {
                        label: qsTr("Window end")
                        text: root.endText.substring(0, 5)
                        Layout.fillWidth: true
                        onButtonClicked: endCalendar.open()
                    }
                }
            }
        }
    }
}
