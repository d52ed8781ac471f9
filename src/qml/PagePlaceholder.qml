import QtQuick 2.15
import QtQuick.Layouts 1.15

// Stands in for a page that is not built yet: a real stack page with its title and a line saying
// so, so pushing, titles, back and Apply already behave as they will with the finished page.
CustomPageInStackView {
    id: root
    // The title is the page's own (Page.title).
    readonly property alias notBuiltText: notBuilt.text

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * GuiConfig.spacingOfPageBlock(), 12 * GuiConfig.itemHeight())
        spacing: GuiConfig.itemSpacing()
        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 3 * GuiConfig.itemHeight()
            Layout.preferredWidth: 3 * GuiConfig.itemHeight()
            fillMode: Image.PreserveAspectFit
            sourceSize.height: 3 * GuiConfig.itemHeight()
            source: GuiConfig.pagePlaceholderPath()
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.title
            font.family: GuiConfig.itemTextFont()
            font.pixelSize: 1.25 * GuiConfig.itemTextSize()
            color: GuiConfig.textColorOfEnabledItem2()
        }
        Text {
            id: notBuilt
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("This page is not built yet.")
            font.family: GuiConfig.itemTextFont()
            font.pixelSize: GuiConfig.itemTextSize()
            color: GuiConfig.textColorOfEnabledItem2()
        }
    }
}
