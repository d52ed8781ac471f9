import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import "../../CatalogueNames.js" as CatalogueNames
import "../.."

// "Archive information": the record's rows that the restore page and the record properties share.
CustomColumnLayout {
    id: root
    // Runs the catalogue commands; a failed one reads as no answer.
    readonly property Commands commands: Commands { who: "RecordDetailsBlock" }
    headerText: qsTr("Archive information")
    state: "Restore"
    property var rows: []
    signal closed()

    function fillRecordModel(recordId) {
        var all = commands.run(KSDb.GetRecordProperties, [String(recordId)]).value
        if (!all || typeof all === "string" || all.length === undefined) {
            closed()
            return []
        }
        var marker = Utils.noRuleOrStrategyRecord()
        var pick = function (group) {
            return all.filter(function (r) {
                return Number(r[0]) === group && !((r[3] === "rule" || r[3] === "strategy") && String(r[2]) === marker)
            }).map(function (r) { return { label: String(r[1]), value: String(r[2]), name: String(r[3]) } })
        }
        var shown = pick(1)
        if (state === "Restore")
            shown = shown.concat(pick(3), pick(2), [{ label: qsTr("Restore chain"), value: "", name: "chain" }])
        rows = shown
        return all
    }
    // The rows come after the form lined up its labels: line them up again, with the whole
    // property page when the block is one of its groups.
    onRowsChanged: Qt.callLater(realign)
    function realign() {
        var form = root
        for (var p = root.parent; p; p = p.parent)
            if (typeof p.alignLabels === "function" && typeof p.formColumns === "function")
                form = p
        // A page closed before the call has let go of its functions already.
        if (typeof form.alignLabels === "function")
            form.alignLabels()
    }
    function indexOf(name) {
        for (var i = 0; i < rows.length; ++i)
            if (rows[i].name === name)
                return i
        return -1
    }
    // The shown text of a row: catalogue names translated, moments in the session's style, a dash
    // for a value the record does not have (no policy, never changed). The rows keep the stored
    // values, which the restore page reads back.
    function shownValue(row) {
        if (row.value === "")
            return "\u2014"
        var kind = ["task_type", "resource_type", "backup_type", "verification_status"].indexOf(row.name) !== -1 ? "name"
                 : row.name === "created" || row.name === "changed" ? "" : "raw"
        return kind === "raw" ? row.value : CatalogueNames.cellText(kind, row.value)
    }
    function dataIsAvailable(name) { return indexOf(name) !== -1 }
    function getRecordData(name) { var i = indexOf(name); return i === -1 ? "" : rows[i].value }
    function setRecordData(name, value) {
        var i = indexOf(name)
        if (i === -1)
            return
        var copy = rows.slice()
        copy[i] = { label: copy[i].label, value: String(value), name: name }
        rows = copy
    }

    Repeater {
        model: root.rows
        CustomReadonlyParameter {
            Layout.fillWidth: true
            label: modelData.label
            text: root.shownValue(modelData)
        }
    }
}
