import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 1.4 as C1

// The standard buttons of a table's toolbar: pages, info, extra information, selection, export and column settings.
CustomRowLayout {
    id: root
    // The table the buttons act on.
    property var table: null
    // Entries of the extra-information drop-down: [label, icon, action, enabled, argument], the last two optional.
    property var extraInfoList: []
    // Select-all and clear-selection buttons, shown for a multi-selection table.
    property bool hasSelectionButtons: true
    // The button that opens the column settings.
    property bool hasColumnSettingsButtons: true
    // Called by the info button shown while one row is selected; no button when unset.
    property var smallInfoButtonClickedAction: undefined
    property bool showExportButton: true
    // Icons only, labels as tooltips.
    property bool isSmall: false
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: GuiConfig.style.itemSpacing
    width: implicitWidth
    spacing: GuiConfig.style.itemSpacing

    readonly property bool multiSelection: table !== null && table.selectionMode !== undefined
        && (table.selectionMode === C1.SelectionMode.MultiSelection || table.selectionMode === C1.SelectionMode.ExtendedSelection)

    // The width the visible buttons need with their labels shown.
    function getWidthWithLabel() {
        var sum = 0
        var n = 0
        for (var i = 0; i < children.length; ++i) {
            var c = children[i]
            if (c.visible && typeof c.getWidthWithLabel === "function") {
                sum += c.getWidthWithLabel()
                ++n
            }
        }
        return sum + Math.max(n - 1, 0) * spacing
    }

    CustomSpacer {}
    PageButtons {
        id: pager
        visible: root.table !== null && root.table.fields !== undefined && root.table.fields.length > 0
                 && root.table.pageCount > 1
        pageNumber: root.table ? root.table.pageNum : 0
        pageCount: root.table ? root.table.pageCount : 1
        onPrevPageClicked: root.table.prevPage()
        onNextPageClicked: root.table.nextPage()
        onPageSet: root.table.setPage(page)
    }
    CustomIconedButton {
        state: "SmallInfoButton"
        visible: typeof root.smallInfoButtonClickedAction === "function" && root.table !== null
                 && root.table.oneElementSelected()
        onClicked: root.smallInfoButtonClickedAction()
    }
    CustomIconedGroupButtonWithLabel {
        state: "ExtraInfoButton"
        visible: root.extraInfoList !== undefined && root.extraInfoList.length > 0
        contextMenuList: root.extraInfoList
        isSmall: root.isSmall
    }
    CustomIconedButton {
        state: "SelectAllButton"
        visible: root.hasSelectionButtons && root.multiSelection
        onClicked: root.table.selection.selectAll()
    }
    CustomIconedButton {
        state: "CancelAllButton"
        visible: root.hasSelectionButtons && root.multiSelection
        onClicked: root.table.selection.clear()
    }
    CustomIconedButton {
        state: "Download"
        visible: root.showExportButton
        // The rows written are the table's own, not the page before's still in the model.
        onClicked: {
            var table = root.table
            if (typeof table.whenOwnRows === "function")
                table.whenOwnRows(function () { table.exportClicked() })
            else
                table.exportClicked()
        }
    }
    CustomIconedButton {
        state: "TableSettingsButton"
        visible: root.hasColumnSettingsButtons
        onClicked: root.table.openColumnsSettingsDialog()
    }
}
