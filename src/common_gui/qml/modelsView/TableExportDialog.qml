import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Dialogs 1.3 as D
import customItems 1.0
import dialogs 1.0
import "TableViewLogic.js" as Logic

// "Export table to file": the file (the suggested one filled in), format, separator and encoding;
// the rows of the current page that pass the client-side filters, raw values of the visible columns.
CustomBigDialog {
    id: root
    property var tableView: null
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
    function browse() {
        var path = fileField.text.trim()
        var slash = path.lastIndexOf("/")
        if (slash > 0)
            fileDialog.folder = Utils.filePrefix() + path.substring(0, slash)
        fileDialog.open()
    }

    function rows() {
        var t = tableView
        return Logic.exportRows(t.columns, t.shownColumns(), t.rowCount,
                                function (r, c) { return t.modelApi.get(r, c) })
    }
    // Writes the file; a failure is shown as a warning. Returns whether it was written.
    function exportTo(fileUrl, sep) {
        var path = Logic.withExtension(String(fileUrl), format)
        var ok = Utils.exportTable(rows(), path, sep === undefined ? separator : sep)
        if (!ok) {
            var shown = path.indexOf(Utils.filePrefix()) === 0 ? path.substring(Utils.filePrefix().length) : path
            Notifier.showWarning(qsTr("Unable to export table to file %1").arg(shown))
        }
        return ok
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
