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
    // The six sizes in megabytes, "-" before they are read.
    property var sizes: ["-", "-", "-", "-", "-", "-"]
    property var total: "-"
    // Slices stand for what the legend shows: a slice beside "0.0" said the opposite of its
    // figure, so a journal that reads 0.0 megabytes draws none, and while every one does the
    // chart says the journals are nearly empty instead.
    readonly property bool hasSizes: sizes.some(function (mb) { return mb !== "-" && Number(mb) > 0 })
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
    // Megabytes with the session language's decimal sign.
    function mbText(mb) { return mb === "-" ? mb : Number(mb).toLocaleString(Qt.locale(), "f", 1) }
    function sliceOf(index) { return page.hasSizes ? Number(page.sizes[index]) : 0 }
    // A slice's border, in the chart's background, parts it from its neighbours; one of nothing,
    // or one that is the whole pie, has none: its border drew a lone line from the centre.
    function sliceBorder(index) {
        var parts = sliceOf(index) > 0 && [0, 1, 2, 3, 4, 5].some(function (i) { return i !== index && sliceOf(i) > 0 })
        return parts ? GuiConfig.style.backgroundColorOfPageBlock : "transparent"
    }
    // The slice of journal `journal` (index into `sizes`), labelled with its name and size.
    component JournalSlice: PieSlice {
        property int journal: 0
        property string name: ""
        label: name + ": " + page.mbText(page.sizes[journal]) + " " + qsTr("Mb")
        value: page.sliceOf(journal)
        borderColor: page.sliceBorder(journal)
    }
    function setSwitch(index, on) {
        var s = switchedOn.slice()
        s[index] = on
        switchedOn = s
    }
    function readSizes() {
        var res = ResourceContainer.createSqlQueryResource(Logic.sizesQuery)
        if (!res)
            return
        var out = [], sum = 0
        for (var i = 0; i < 6; ++i) {
            var b = res.get("size" + i)
            if (b === "Error" || b === undefined) {
                ResourceContainer.remove(res.id())
                return
            }
            out.push(Logic.megabytes(b))
            sum += Number(b)
        }
        ResourceContainer.remove(res.id())
        sizes = out
        total = Logic.megabytes(sum)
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
        onClicked: page.askPurge()
    }
    ChartView {
        id: chart
        visible: page.analysisShown
        Layout.fillWidth: true
        // With nothing to draw, the title and the one empty line.
        Layout.preferredHeight: (page.hasSizes ? 10 : 3) * GuiConfig.style.itemHeight
        title: qsTr("Analysis") + " — " + qsTr("Total capacity") + ": " + page.mbText(page.total) + " " + qsTr("Mb")
        antialiasing: true
        // The chart's own legend cuts long names short; the one below wraps them instead.
        legend.visible: false
        backgroundColor: GuiConfig.style.backgroundColorOfPageBlock
        titleColor: GuiConfig.style.textColorOfEnabledItem2
        titleFont.family: GuiConfig.style.itemTextFont
        titleFont.pixelSize: GuiConfig.style.itemTextSize
        PieSeries {
            id: pie
            // Slices of nothing still draw their borders as a stroke over the line below, hidden
            // series or not: a pie of no size has none to draw.
            size: page.hasSizes ? 0.8 : 0
            visible: page.hasSizes
            JournalSlice { journal: 0; name: qsTr("Client operations") }
            JournalSlice { journal: 1; name: qsTr("Media server operations") }
            JournalSlice { journal: 2; name: qsTr("Global schedule operations") }
            JournalSlice { journal: 3; name: qsTr("Task queue operations") }
            JournalSlice { journal: 4; name: qsTr("Repository operations") }
            JournalSlice { journal: 5; name: qsTr("Authentication operations") }
        }
        EmptyStateText {
            objectName: "noSamples"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: GuiConfig.style.itemHeight / 2
            width: parent.width
            visible: !page.hasSizes
            text: page.sizes[0] === "-" ? qsTr("No samples") : qsTr("All journals are nearly empty")
        }
    }
    ColumnLayout {
        id: legend
        visible: page.analysisShown
        Layout.fillWidth: true
        spacing: GuiConfig.style.itemSpacing
        Repeater {
            model: page.analysisShown ? pie.count : 0
            RowLayout {
                readonly property var slice: pie.at(index)
                Layout.fillWidth: true
                spacing: GuiConfig.style.itemSpacing
                // A swatch names a slice: beside a journal that draws none it named nothing on the
                // chart. Its room stays while the chart draws any slice, so the names stand in one
                // column; while it draws none, the names start where the form's labels do.
                Rectangle {
                    objectName: "legendSwatch"
                    visible: page.hasSizes
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: (label.font.pixelSize - height) / 2
                    implicitWidth: 0.4 * GuiConfig.style.itemHeight
                    implicitHeight: implicitWidth
                    color: parent.slice && page.sliceOf(index) > 0 ? parent.slice.color : "transparent"
                }
                PageText {
                    id: label
                    Layout.fillWidth: true
                    Layout.leftMargin: page.hasSizes ? 0 : dateField.itemLabel.leftMargin
                    text: parent.slice ? parent.slice.label : ""
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
    CustomDialog {
        id: confirmDialog
        execAction: function (action, args) { page.purge() }
    }
}
