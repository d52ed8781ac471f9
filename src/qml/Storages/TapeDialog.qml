import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "../dialogs"
import ".."
import "qrc:/common_gui/qml/customItems/InputLogic.js" as InputLogic

// An OK/Cancel question of the tape pages: a message, any controls placed inside, and the
// function that OK runs.
DefaultDialog {
    id: root
    property string message: ""
    property var okAction: null
    default property alias content: column.data

    function ask(title, text, action) {
        headerText = title
        message = text
        okAction = action
        open()
    }

    width: Math.min(parent ? parent.width - 4 * GuiConfig.style.itemSpacing : 520, 26 * GuiConfig.style.itemTextSize)
    implicitHeight: GuiConfig.style.headerHeight + GuiConfig.style.itemHeightWithSpacings + column.implicitHeight
                    + topPadding + bottomPadding + 2 * spacing
    onAccepted: {
        // A number the dialog's fields refuse runs nothing: the dialog stays with what was typed.
        var notice = InputLogic.refusedNumberNotice(column)
        if (notice !== "") {
            Notifier.showWarning(notice, "", [])
            open()
            return
        }
        var act = okAction
        okAction = null
        if (typeof act === "function")
            act()
    }
    onRejected: okAction = null

    ColumnLayout {
        id: column
        width: root.availableWidth
        spacing: GuiConfig.style.itemSpacing
        PageText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.message
            wrapMode: Text.WordWrap
        }
    }
}
