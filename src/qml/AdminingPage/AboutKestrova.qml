import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."

// The about page: the logo, the manager's version and build.
CustomPageInStackView {
    id: root
    pageName: "AboutKestrova"
    title: qsTranslate("Window", "About Kestrova")
    readonly property alias versionText: versionLabel.text
    readonly property alias buildText: buildLabel.text

    CustomScrollView {
        anchors.margins: 0
        GridLayout {
            id: grid
            x: 2 * GuiConfig.spacingOfPageBlock()
            y: GuiConfig.spacingOfPageBlock()
            width: root.width - 4 * GuiConfig.spacingOfPageBlock()
            CustomGroup {
                Layout.preferredWidth: root.width - 4 * GuiConfig.spacingOfPageBlock()
                Layout.fillHeight: false
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    Image {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: parent.width
                        fillMode: Image.PreserveAspectFit
                        source: GuiConfig.aboutKestrovaImagePath()
                    }
                    Item { Layout.preferredHeight: GuiConfig.itemHeight(); Layout.fillWidth: true }
                    Text {
                        id: versionLabel
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Version: ") + Utils.getVersion()
                        lineHeight: 1.5
                        font.family: GuiConfig.itemTextFont()
                        font.pixelSize: GuiConfig.itemTextSize()
                        color: GuiConfig.textColorOfEnabledItem2()
                    }
                    Text {
                        id: buildLabel
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Build: ") + Utils.getBuild()
                        lineHeight: 1.5
                        font.family: GuiConfig.itemTextFont()
                        font.pixelSize: GuiConfig.itemTextSize()
                        color: GuiConfig.textColorOfEnabledItem2()
                    }
                }
            }
        }
    }
}
