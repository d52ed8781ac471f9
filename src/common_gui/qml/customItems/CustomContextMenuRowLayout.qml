import QtQuick 2.15
import QtQuick.Layouts 1.15
import "LayoutLogic.js" as LayoutLogic

RowLayout {
    id: root
    property var table: null
    property bool hasDefaultButtonSet: true
    property bool hasSelectionButtons: true
    property bool hasColumnSettingsButtons: true
    property bool showExportButton: true
    property var extraInfoList: []
    property var smallInfoButtonClickedAction: undefined
    property var defaultSet: null
    readonly property real leftMargin: GuiConfig.style.itemSpacing
    readonly property real childrenWidth: LayoutLogic.toolbarChildrenWidth(children, leftMargin,
                                                                            GuiConfig.style.itemHeight, spacing)

    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: leftMargin
    width: parent ? parent.width - 2 * GuiConfig.style.itemSpacing : implicitWidth
    height: GuiConfig.style.itemHeightWithSpacings
    spacing: GuiConfig.style.itemSpacing

    // One style on every page and in both languages: icons, each with its label as a tooltip.
    // Labels that fit at one width and not at another made the toolbars of neighbouring pages
    // (and of one page in two languages) look different.
    onChildrenChanged: LayoutLogic.setSmall(children, true)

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
        LayoutLogic.setSmall(children, true)
    }
}
