import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Dialogs 1.3 as D
import customItems 1.0
import dialogs 1.0
import "TableViewLogic.js" as Logic

// "Export table to file": the file (the suggested one filled in), format, separator and encoding;
// the rows of the page shown, the stored values of the visible columns.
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

    // The rows to write: the titles, then the stored values of the visible columns of the rows the
    // view holds (the page shown, as the client-side filters leave it), in the shown order.
    function rows() {
        var t = tableView
        return Logic.exportRows(t.columns, t.shownColumns(), t.rowCount, function (r, c) { return t.modelApi.get(r, c) })
    }
    // How many rows went into the file; a table of several pages writes only its page, and says so
    // beside the rows its query and filters hold.
    function writtenText(written) {
        var t = tableView
        if (t.fields.length === 0 || t.pageCount <= 1)
            return qsTr("Rows written: %1").arg(written)
        return qsTr("%1 of %2 rows, the page shown, were written").arg(Number(written).toLocaleString(Qt.locale(), "f", 0))
                   .arg(Number(t.modelApi.getUnpagedModelSize()).toLocaleString(Qt.locale(), "f", 0))
    }
    // Writes the file and says where it went and how many rows it holds; a failure is shown as a
    // warning with its reason. Returns whether it was written.
    function exportTo(fileUrl, sep) {
        var path = Logic.withExtension(String(fileUrl), format)
        var out = rows()
        var ok = Utils.exportTable(out, path, sep === undefined ? separator : sep)
        if (ok)
            Notifier.showInfo(qsTr("The table is exported to file %1").arg(shownPath(path)), writtenText(out.length - 1))
        else
            Notifier.showWarning(qsTr("Unable to export table to file %1").arg(shownPath(path)), Utils.exportError())
        return ok
    }
    function shownPath(path) {
        return path.indexOf(Utils.filePrefix()) === 0 ? path.substring(Utils.filePrefix().length) : path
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
