import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import ".."

// The row above a table of a tape page: the table's title, the page's buttons for it, and the
// table's own controls (export, column settings). Its buttons show their icons with the label as
// a tooltip, as on every table toolbar.
RowLayout {
    id: root
    property string title: ""
    property var table: null
    default property alias buttons: buttonRow.data
    spacing: GuiConfig.style.itemSpacing
    // A layout in a layout fills the height by default: the header would take half the room the
    // table below it should get. It spans the table's width.
    Layout.fillHeight: false
    Layout.fillWidth: true

    Component.onCompleted: {
        LayoutLogic.setSmall(buttonRow.children, true)
        LayoutLogic.actOnOwnRows(buttonRow.children, function () { return root.table })
    }
    // What the role may not do with the table, for its empty line and the notice over its rows.
    Binding {
        target: root.table
        when: root.table !== null && root.table.changeRefusal !== undefined
        property: "addRefusal"
        value: LayoutLogic.addRefusal(buttonRow.children)
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: root.table
        when: root.table !== null && root.table.changeRefusal !== undefined
        property: "changeRefusal"
        value: LayoutLogic.changeRefusal(buttonRow.children)
        restoreMode: Binding.RestoreBindingOrValue
    }

    PageText {
        id: titleText
        Layout.fillWidth: true
        // No wider than the title: the page's buttons stand right after it, not halfway along.
        // Whole pixels: the layout rounds the width down, and a fraction short cuts the title.
        Layout.preferredWidth: Math.ceil(implicitWidth)
        Layout.maximumWidth: Math.ceil(implicitWidth)
        Layout.minimumWidth: Math.min(implicitWidth, 3 * GuiConfig.style.itemHeight)
        text: root.title
        elide: Text.ElideRight
        font.bold: true
        ToolTip.visible: truncated && titleMouse.containsMouse
        ToolTip.text: text
        MouseArea { id: titleMouse; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
    }
    Flickable {
        Layout.fillWidth: true
        Layout.preferredWidth: buttonRow.implicitWidth
        Layout.maximumWidth: buttonRow.implicitWidth
        Layout.minimumWidth: Math.min(buttonRow.implicitWidth, 4 * GuiConfig.style.itemHeight)
        Layout.preferredHeight: GuiConfig.style.itemHeight
        contentWidth: buttonRow.implicitWidth
        interactive: contentWidth > width
        clip: true
        Row {
            id: buttonRow
            spacing: GuiConfig.style.itemSpacing
            onChildrenChanged: {
                LayoutLogic.setSmall(children, true)
                LayoutLogic.actOnOwnRows(children, function () { return root.table })
            }
            // A greyed button under the pointer says why, as on every table toolbar.
            RefusalHover {}
        }
    }
    CustomControlsAboveTable {
        id: controls
        visible: root.table !== null
        table: root.table
        Layout.rightMargin: 0
    }
}
