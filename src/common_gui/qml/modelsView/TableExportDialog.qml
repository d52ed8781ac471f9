import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Dialogs 1.3 as D
import customItems 1.0
import dialogs 1.0
import "TableViewLogic.js" as Logic

// "Export table to file": the file (the suggested one filled in), format, separator and encoding;
// every row the table's query and filters hold, the visible columns' values as their cells show
// them.
CustomBigDialog {
    id: root
    // The table exported.
    property var tableView: null
    // The file format; the only one offered.
    readonly property string format: "CSV"
    readonly property string separator: separatorBox.currentText === "" ? "," : separatorBox.currentText
    readonly property alias fileField: fileField
    readonly property alias fileDialog: fileDialog

    parent: Overlay.overlay ? Overlay.overlay : null
    headerText: qsTr("Export table to file")
    height: 9.5 * GuiConfig.style.itemHeight
    width: 12 * GuiConfig.style.itemHeight

    // The suggested file, in the documents folder, is filled in; "..." picks another place.
    onAboutToShow: {
        if (!tableView) {
            Notifier.showError(qsTr("Internal KSM error"))
            return
        }
        fileField.setText(Logic.localPath(String(fileDialog.shortcuts.documents), Utils.filePrefix()) + "/"
                          + Logic.exportFileName(tableView.name, format))
    }
    onAccepted: {
        if (tableView && fileField.text.trim() !== "")
            exportTo(Utils.filePrefix() + fileField.text.trim())
    }
    // Opens the file picker in the chosen file's folder.
    function browse() {
        var path = fileField.text.trim()
        var slash = path.lastIndexOf("/")
        if (slash > 0)
            fileDialog.folder = Utils.filePrefix() + path.substring(0, slash)
        fileDialog.open()
    }

    // The rows to write: the titles and cells of the visible columns, as shown.
    function rows() {
        var t = tableView
        cell.active = true
        var out = Logic.exportRows(t.columns, t.shownColumns(), t.rowCount, shownText)
        cell.active = false
        return out
    }
    // The text the cell of row `r` and model column `c` shows ("Running" for a stored "run"); the
    // model keeps the stored value, by which the table sorts and filters. A row read for the
    // export alone comes as `rowValues`, its values by column, which its cells read instead of
    // the view's row `r`.
    function shownText(r, c, rowValues) {
        var value = rowValues ? rowValues[c] : tableView.modelApi.get(r, c)
        if (!cell.item || cell.item.convertedText === undefined)
            return Logic.cellText(value)
        // One assignment, so the cell never sees the value of one column under another's role.
        cell.styleData = { row: r, column: c, role: "col" + c, value: value, selected: false,
                           hasActiveFocus: false, pressed: false, textColor: "black",
                           elideMode: Text.ElideRight, textAlignment: Text.AlignLeft, rowValues: rowValues }
        return cell.item.convertedText
    }
    // Writes the file and says where it went; a failure is shown as a warning with its reason.
    // Returns whether it was written, or for a table of several pages whether its writing began.
    function exportTo(fileUrl, sep) {
        var path = Logic.withExtension(String(fileUrl), format)
        sep = sep === undefined ? separator : sep
        if (tableView.fields.length > 0 && tableView.pageCount > 1)
            return writeEveryPage(path, sep)
        var ok = Utils.exportTable(rows(), path, sep)
        if (ok)
            Notifier.showInfo(qsTr("The table is exported to file %1").arg(shownPath(path)))
        else
            Notifier.showWarning(qsTr("Unable to export table to file %1").arg(shownPath(path)), Utils.exportError())
        return ok
    }
    function shownPath(path) {
        return path.indexOf(Utils.filePrefix()) === 0 ? path.substring(Utils.filePrefix().length) : path
    }

    // The export under way of a table of several pages, null when none.
    property var writer: null
    readonly property bool writing: writer !== null
    // A table that shows one page of many is written whole: its query is read anew, a batch at a
    // time on a thread of its own, and each batch is turned into the cells as shown; the table's
    // busy mark counts the rows written.
    function writeEveryPage(path, sep) {
        if (writer)
            return false
        var t = tableView
        var shown = t.shownColumns()
        var w = Qt.createQmlObject("import TableModels 1.0; TableExport {}", root, "TableExportDialog")
        var total = t.modelApi.getUnpagedModelSize()
        var done = function (ok, why) {
            t.busyIndicator.percentOn = false
            t.busyIndicator.stop()
            if (ok && w.finish())
                Notifier.showInfo(qsTr("The table is exported to file %1").arg(shownPath(path)),
                                  qsTr("Rows written: %1").arg(w.rowsWritten))
            else
                Notifier.showWarning(qsTr("Unable to export table to file %1").arg(shownPath(path)), why || w.error())
            w.cancel()
            writer = null
            w.destroy()
        }
        if (!w.open(path, sep, Logic.exportRows(t.columns, shown, 0, shownText)[0])) {
            writer = w
            done(false)
            return false
        }
        w.batchRead.connect(function (count) {
            if (count === 0)
                return done(true)
            // Each row's values are read once, for all its cells.
            var at = -1, values = []
            cell.active = true
            var batch = Logic.exportRows(t.columns, shown, count, function (r, c) {
                if (r !== at) {
                    at = r
                    values = []
                    for (var k = 0; k < t.fields.length; ++k)
                        values.push(w.value(r, k))
                }
                return shownText(r, c, values)
            }).slice(1)
            cell.active = false
            if (!w.write(batch))
                return done(false)
            t.busyIndicator.textPercent = Math.min(99, Math.floor(100 * w.rowsWritten / Math.max(1, total))) + "%"
        })
        w.failed.connect(function (why) { done(false, why) })
        writer = w
        t.busyIndicator.textPercent = "0%"
        t.busyIndicator.percentOn = true
        t.busyIndicator.start()
        w.read(t.oldFullQuery)
        return true
    }

    // The view's own cell, made while a file is written, with the context a table gives its cells.
    Loader {
        id: cell
        property var styleData: ({ row: -1, column: -1, role: "", value: undefined })
        readonly property var model: null
        readonly property var modelData: null
        active: false
        visible: false
        sourceComponent: root.tableView ? root.tableView.itemDelegate : null
    }

    contentItem: Column {
        spacing: GuiConfig.style.itemSpacing
        RowLayout {
            width: parent.width
            spacing: GuiConfig.style.itemSpacing
            CustomTextFieldWithLabel {
                id: fileField
                Layout.fillWidth: true
                label: qsTr("File")
            }
            ThreeDotButton { onClicked: root.browse() }
        }
        CustomComboBoxWithLabel {
            width: parent.width
            label: qsTr("File format")
            Component.onCompleted: setModel(["CSV"])
        }
        CustomComboBoxWithLabel {
            id: separatorBox
            width: parent.width
            label: qsTr("Separator")
            Component.onCompleted: setModel([qsTr("Comma") + " (,)", qsTr("Semicolon") + "  (;)"], [",", ";"])
        }
        CustomComboBoxWithLabel {
            width: parent.width
            label: qsTr("Encoding")
            Component.onCompleted: setModel(["UTF-8"])
        }
    }

    D.FileDialog {
        id: fileDialog
        title: qsTr("Export table")
        selectExisting: false
        nameFilters: [("%1 (*.%2)").arg(root.format).arg(root.format.toLowerCase())]
        defaultSuffix: root.format.toLowerCase()
        onAccepted: fileField.setText(Logic.localPath(Logic.withExtension(String(fileUrl), root.format), Utils.filePrefix()))
    }
}
