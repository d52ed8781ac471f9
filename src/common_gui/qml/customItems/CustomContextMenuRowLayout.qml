import QtQuick 2.15
import QtQml 2.15
import QtQuick.Layouts 1.15
import "LayoutLogic.js" as LayoutLogic

// The toolbar above a table: the page's own buttons, then the standard set (pages, selection, export, columns).
RowLayout {
    id: root
    // The table the buttons act on.
    property var table: null
    // Adds the standard buttons after the page's own.
    property bool hasDefaultButtonSet: true
    // Select-all and clear-selection buttons, shown for a multi-selection table.
    property bool hasSelectionButtons: true
    // The button that opens the column settings.
    property bool hasColumnSettingsButtons: true
    property bool showExportButton: true
    // Entries of the extra-information drop-down: [label, icon, action, enabled, argument], the last two optional.
    property var extraInfoList: []
    // Called by the info button shown while one row is selected; no button when unset.
    property var smallInfoButtonClickedAction: undefined
    // The standard buttons, once created.
    property var defaultSet: null
    // The toolbar spans its page, whose frame keeps the margins.
    readonly property real leftMargin: 0
    readonly property real childrenWidth: LayoutLogic.toolbarChildrenWidth(children, leftMargin,
                                                                            GuiConfig.style.itemHeight, spacing)

    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: leftMargin
    width: parent ? parent.width : implicitWidth
    height: GuiConfig.style.itemHeightWithSpacings
    spacing: GuiConfig.style.itemSpacing

    // One style on every page and in both languages: icons, each with its label as a tooltip.
    // Labels that fit at one width and not at another made the toolbars of neighbouring pages
    // (and of one page in two languages) look different. Where two actions show one picture,
    // though, only their labels tell them apart: those toolbars show them while they fit.
    readonly property bool labelled: LayoutLogic.sharesIcon(children) && childrenWidth <= width
    // After the change has settled: the buttons' new sizes feed back into what decided it.
    onLabelledChanged: relabel.restart()
    Timer {
        id: relabel
        interval: 0
        onTriggered: LayoutLogic.setSmall(root.children, !root.labelled)
    }
    onChildrenChanged: {
        LayoutLogic.setSmall(children, !labelled)
        LayoutLogic.actOnOwnRows(children, function () { return root.table })
    }

    // A greyed button under the pointer says why it is unavailable.
    RefusalHover {}
    // Why the user may not add to the table, from the row's disabled Add button; the table's
    // empty state says so.
    readonly property string addRefusal: LayoutLogic.addRefusal(children)
    // What the user may not change in the table, with who may, for the notice over its rows.
    readonly property string changeRefusal: LayoutLogic.changeRefusal(children)
    Binding {
        target: root.table
        when: root.table !== null && root.table.changeRefusal !== undefined
        property: "changeRefusal"
        value: root.changeRefusal
        restoreMode: Binding.RestoreBindingOrValue
    }
    // Why greyed buttons and switches the role may use wait (what to choose or make first).
    readonly property string waitReasons: LayoutLogic.waitReasons(children, table !== null && table.rowCount > 0)
    Binding {
        target: root.table
        when: root.table !== null && root.table.waitReasons !== undefined
        property: "waitReasons"
        value: root.waitReasons
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: root.table
        when: root.table !== null && root.table.addRefusal !== undefined
        property: "addRefusal"
        value: root.addRefusal
        restoreMode: Binding.RestoreBindingOrValue
    }

    Component.onCompleted: {
        if (hasDefaultButtonSet) {
            var c = Qt.createComponent("CustomControlsAboveTable.qml")
            defaultSet = c.createObject(root, {
                table: Qt.binding(function () { return root.table }),
                extraInfoList: Qt.binding(function () { return root.extraInfoList }),
                hasSelectionButtons: Qt.binding(function () { return root.hasSelectionButtons }),
                hasColumnSettingsButtons: Qt.binding(function () { return root.hasColumnSettingsButtons }),
                smallInfoButtonClickedAction: Qt.binding(function () { return root.smallInfoButtonClickedAction }),
                showExportButton: Qt.binding(function () { return root.showExportButton })
            })
            defaultSet.Layout.fillWidth = true
        }
        LayoutLogic.setSmall(children, !labelled)
        LayoutLogic.actOnOwnRows(children, function () { return root.table })
    }
}
