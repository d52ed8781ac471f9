import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 1.4 as C1

CustomRowLayout {
    id: root
    property var table: null
    property var extraInfoList: []
    property bool hasSelectionButtons: true
    property bool hasColumnSettingsButtons: true
    property var smallInfoButtonClickedAction: undefined
    property bool showExportButton: true
    property bool isSmall: false
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: GuiConfig.style.itemSpacing
    width: implicitWidth
    spacing: GuiConfig.style.itemSpacing

    readonly property bool multiSelection: table !== null && table.selectionMode !== undefined
        && (table.selectionMode === C1.SelectionMode.MultiSelection || table.selectionMode === C1.SelectionMode.ExtendedSelection)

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
        onClicked: root.table.exportClicked()
    }
    CustomIconedButton {
        state: "TableSettingsButton"
        visible: root.hasColumnSettingsButtons
        onClicked: root.table.openColumnsSettingsDialog()
    }
}
