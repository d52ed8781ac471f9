import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// The base of the tape table pages: the server link, the pages they open, their question dialog,
// and a column whose first row is the notice shown while service mode is off.
CustomPageInStackView {
    id: page
    // What the notice says while service mode is off.
    property alias serviceNoticeText: serviceNotice.notice
    readonly property alias serviceMode: link.serviceMode
    readonly property bool permitted: Authorizer.checkUserPermission(0x1a)
    // Why the role may not change the tapes; "" where it may.
    readonly property string denied: LayoutLogic.roleRefusal(0x1a, permitted)
    readonly property alias link: link
    readonly property alias pageSources: pageSources
    readonly property alias dialog: dialog
    readonly property alias serviceNotice: serviceNotice
    // The page's own rows, below the notice.
    default property alias content: column.data

    PageSources { id: pageSources }
    TapeDialog { id: dialog }
    TapeServer { id: link }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing

        PageNotice {
            id: serviceNotice
            severity: PageNotice.Warning
            visible: !page.serviceMode
        }
    }
}
