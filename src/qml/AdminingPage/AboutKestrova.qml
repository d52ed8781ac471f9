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
    readonly property alias subtitleText: subtitle.text

    CustomScrollView {
        anchors.margins: 0
        GridLayout {
            id: grid
            x: 2 * GuiConfig.style.spacingOfPageBlock
            y: GuiConfig.style.spacingOfPageBlock
            width: root.width - 4 * GuiConfig.style.spacingOfPageBlock
            CustomGroup {
                Layout.preferredWidth: root.width - 4 * GuiConfig.style.spacingOfPageBlock
                Layout.fillHeight: false
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    Image {
                        id: logo
                        objectName: "aboutLogo"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: parent.width
                        // A subtitle longer than the artwork's room (the Russian one) runs past its
                        // right edge: the artwork moves left by half of that so that the two
                        // stay centred together.
                        Layout.rightMargin: Math.max(0, Math.min(subtitle.x + subtitle.implicitWidth,
                                                                 parent.width)
                                                        - (logo.width + logo.paintedWidth) / 2)
                        fillMode: Image.PreserveAspectFit
                        source: GuiConfig.style.aboutKestrovaImagePath
                        // The subtitle is drawn here, not in the artwork, so that it is translated:
                        // under the name, where the artwork leaves room for it (a 420 × 120 image).
                        ThemedText {
                            id: subtitle
                            objectName: "aboutSubtitle"
                            readonly property real scale: logo.paintedWidth / 420
                            x: (logo.width - logo.paintedWidth) / 2 + 133 * scale
                            y: (logo.height - logo.paintedHeight) / 2 + 104 * scale - baselineOffset
                            text: qsTr("Backup and recovery")
                            font.family: TextRoles.logoFamily
                            // A longer translation shrinks rather than run past the group.
                            width: Math.max(0, logo.parent.width - logo.x - x)
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 8
                            font.pixelSize: Math.max(8, Math.round(20 * scale))
                            color: GuiConfig.style.textColorOfEnabledItem4
                        }
                    }
                    Item { Layout.preferredHeight: GuiConfig.style.itemHeight; Layout.fillWidth: true }
                    ThemedText {
                        id: versionLabel
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Version: ") + Utils.getVersion()
                        lineHeight: 1.5
                        color: GuiConfig.style.textColorOfEnabledItem2
                    }
                    ThemedText {
                        id: buildLabel
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Build: ") + Utils.getBuild()
                        lineHeight: 1.5
                        color: GuiConfig.style.textColorOfEnabledItem2
                    }
                }
            }
        }
    }
}
