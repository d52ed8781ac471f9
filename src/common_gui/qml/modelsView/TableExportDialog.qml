import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Dialogs 1.3 as D
import customItems 1.0
import dialogs 1.0
import "TableViewLogic.js" as Logic

// "Export table to file": the file (the suggested one filled in), format, separator and encoding;
// the rows of the current page that pass the client-side filters, the visible columns' values as
// their cells show them.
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
    // model keeps the stored value, by which the table sorts and filters.
    function shownText(r, c) {
        var value = tableView.modelApi.get(r, c)
        if (!cell.item || cell.item.convertedText === undefined)
            return Logic.cellText(value)
        // One assignment, so the cell never sees the value of one column under another's role.
        cell.styleData = { row: r, column: c, role: "col" + c, value: value, selected: false,
                           hasActiveFocus: false, pressed: false, textColor: "black",
                           elideMode: Text.ElideRight, textAlignment: Text.AlignLeft }
        return cell.item.convertedText
    }
    // Writes the file and says where it went; a failure is shown as a warning with its reason.
    // Returns whether it was written.
    function exportTo(fileUrl, sep) {
        var path = Logic.withExtension(String(fileUrl), format)
        var ok = Utils.exportTable(rows(), path, sep === undefined ? separator : sep)
        var shown = path.indexOf(Utils.filePrefix()) === 0 ? path.substring(Utils.filePrefix().length) : path
        if (ok)
            Notifier.showInfo(qsTr("The table is exported to file %1").arg(shown))
        else
            Notifier.showWarning(qsTr("Unable to export table to file %1").arg(shown), Utils.exportError())
        return ok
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
