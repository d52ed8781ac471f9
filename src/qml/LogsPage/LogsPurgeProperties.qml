import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtCharts 2.15
import KSDb 1.0
import customItems 1.0
import dialogs 1.0
import "../AdminingPage"
import ".."
import "LogsLogic.js" as Logic

// Deletes the events of the chosen journals older than a date.
AdminPropertyPage {
    id: page
    pageName: "Log purge"
    title: qsTr("Log purge")
    headerText: qsTr("Purge")
    hasApply: false
    // [name, purgeable, table] per journal, from the logs page.
    property var journals: []
    property var switchedOn: []
    readonly property var tables: Logic.purgeTables(journals, switchedOn)
    readonly property bool analysisShown: GuiConfig.experimentalLogic() || GuiConfig.isDeveloperMode()
    // The six sizes and their total in megabytes, "-" before they are read.
    property var sizes: ["-", "-", "-", "-", "-", "-"]
    property var total: "-"
    // Slices stand for what the figures show: a journal that reads 0 draws none, and while every
    // one does (or none is read yet) the chart is left out.
    readonly property bool hasSizes: sizes.some(function (mb) { return mb !== "-" && Number(mb) > 0 })
    readonly property var journalNames: [qsTr("Client operations"), qsTr("Media server operations"),
        qsTr("Global schedule operations"), qsTr("Task queue operations"), qsTr("Repository operations"),
        qsTr("Authentication operations")]
    property alias dateField: dateField
    property alias purgeButton: purgeButton
    property alias confirmDialog: confirmDialog

    function set(args) {
        if (!args || args.length === 0) {
            console.log("[Warn] LogsPurgeProperties: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        journals = args
        switchedOn = args.map(function () { return false })
        if (analysisShown)
            readSizes()
    }
    // Megabytes with the session language's decimal sign and the unit.
    function mbText(mb) { return mb === "-" ? mb : Number(mb).toLocaleString(Qt.locale(), "f", 1) + " " + qsTr("Mb") }
    function sliceOf(index) { return page.hasSizes ? Number(page.sizes[index]) : 0 }
    // A slice's border, in the chart's background, parts it from its neighbours; one of nothing,
    // or one that is the whole pie, has none: its border drew a lone line from the centre.
    function sliceBorder(index) {
        var parts = sliceOf(index) > 0 && [0, 1, 2, 3, 4, 5].some(function (i) { return i !== index && sliceOf(i) > 0 })
        return parts ? GuiConfig.style.backgroundColorOfPageBlock : "transparent"
    }
    // The slice of journal `journal` (index into `sizes`).
    component JournalSlice: PieSlice {
        property int journal: 0
        label: page.journalNames[journal]
        value: page.sliceOf(journal)
        borderColor: page.sliceBorder(journal)
    }
    function setSwitch(index, on) {
        var s = switchedOn.slice()
        s[index] = on
        switchedOn = s
    }
    function readSizes() {
        var names = [0, 1, 2, 3, 4, 5].map(function (i) { return "size" + i })
        var read = commands.lookUpRow(Logic.sizesQuery, names)
        var bytes = []
        for (var i = 0; i < names.length; ++i) {
            var b = read[names[i]]
            if (b === "Error" || b === undefined)
                return
            bytes.push(Number(b))
        }
        showSizes(bytes)
    }
    // The six journals' byte counts; the total is their sum, rounded as each is.
    function showSizes(bytes) {
        sizes = bytes.map(Logic.megabytes)
        total = Logic.megabytes(bytes.reduce(function (sum, b) { return sum + Number(b) }, 0))
    }
    function askPurge() {
        if (tables.length === 0)
            return
        confirmDialog.isMultiAction = false
        confirmDialog.showDialog(qsTr("Are you sure you want to purge selected logs older than ") + dateField.text + "?", 0, [])
    }
    function purge() {
        var r = commands.run(KSDb.DeleteLogsOlderThan, [tables, dateField.text])
        if (!r.ok)
            return
        var names = journals.map(function (j) { return [qsTranslate("ShellLogic", j[0]), j[1], j[2]] })
        Notifier.showInfo(qsTr("Logs are purged"), Logic.purgeReport(r.value, names, qsTr("Deleted events:\n"), qsTr("events")), [])
        closed()
    }

    Repeater {
        model: page.journals
        CustomSwitchWithLabel {
            Layout.fillWidth: true
            visible: modelData[1]
            label: qsTranslate("ShellLogic", modelData[0])
            checked: page.switchedOn[index] === true
            onClicked: page.setSwitch(index, checked)
        }
    }
    CalendarField {
        id: dateField
        label: qsTr("Remove events older than")
        forPast: true
        onChosen: value = picked
    }
    FormButton {
        id: purgeButton
        buttonText: qsTr("Purge")
        enabled: page.tables.length > 0
        reason: qsTr("Switch on the logs to purge first.")
        onClicked: page.askPurge()
    }
    // The journals' sizes as a read-only form, each journal's colour beside its figure, and a pie
    // of their shares under them.
    CustomColumnLayout {
        id: analysis
        visible: page.analysisShown
        Layout.fillWidth: true
        headerText: qsTr("Analysis")
        Repeater {
            model: page.analysisShown ? page.journalNames : []
            CustomReadonlyParameter {
                id: figure
                objectName: "journalSize"
                Layout.fillWidth: true
                label: modelData
                text: page.mbText(page.sizes[index])
                Rectangle {
                    objectName: "journalColour"
                    readonly property var value: figure.textFieldElement
                    visible: page.sliceOf(index) > 0
                    x: value.x + value.leftPadding + value.contentWidth + GuiConfig.style.itemSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    width: 0.4 * GuiConfig.style.itemHeight
                    height: width
                    color: pie.count > index ? pie.at(index).color : "transparent"
                }
            }
        }
        CustomReadonlyParameter {
            objectName: "totalCapacity"
            Layout.fillWidth: true
            label: qsTr("Total capacity")
            text: page.mbText(page.total)
            underlineVisible: false
        }
        ChartView {
            id: chart
            visible: page.hasSizes
            Layout.fillWidth: true
            Layout.preferredHeight: 7 * GuiConfig.style.itemHeight
            antialiasing: true
            legend.visible: false
            backgroundColor: GuiConfig.style.backgroundColorOfPageBlock
            margins { top: 0; bottom: 0; left: 0; right: 0 }
            PieSeries {
                id: pie
                size: 0.9
                JournalSlice { journal: 0 }
                JournalSlice { journal: 1 }
                JournalSlice { journal: 2 }
                JournalSlice { journal: 3 }
                JournalSlice { journal: 4 }
                JournalSlice { journal: 5 }
            }
        }
    }
    CustomDialog {
        id: confirmDialog
        execAction: function (action, args) { page.purge() }
    }
}
