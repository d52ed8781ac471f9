import QtQuick 2.15
import QtQuick.Layouts 1.15

// A titled block of the dashboard grid; widgets put their content below the title row.
Rectangle {
    id: root
    property string title: ""
    default property alias content: body.data
    // Controls at the right end of the title row.
    property alias titleItems: titleExtra.data
    readonly property alias titleRow: titleRow
    readonly property real bodyHeight: body.childrenRect.height
    color: GuiConfig.style.backgroundColorOfPageBlock
    radius: GuiConfig.style.blockRadius
    implicitHeight: titleRow.height + body.implicitHeight + 3 * GuiConfig.style.itemSpacing

    RowLayout {
        id: titleRow
        x: GuiConfig.style.marginsSizeOfPageBlock
        y: GuiConfig.style.itemSpacing
        width: root.width - 2 * GuiConfig.style.marginsSizeOfPageBlock
        height: GuiConfig.style.itemHeight
        spacing: GuiConfig.style.itemSpacing
        DashboardWidgetTitle {
            Layout.fillWidth: true
            text: root.title
        }
        RowLayout {
            id: titleExtra
            spacing: GuiConfig.style.itemSpacing
        }
    }
    Item {
        id: body
        x: GuiConfig.style.marginsSizeOfPageBlock
        y: titleRow.y + titleRow.height + GuiConfig.style.itemSpacing
        width: root.width - 2 * GuiConfig.style.marginsSizeOfPageBlock
        implicitHeight: childrenRect.height
        height: implicitHeight
    }
}
