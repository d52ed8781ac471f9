import QtQuick 2.15
import customItems 1.0
import "../ShellLogic.js" as ShellLogic
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// The login page, in the chosen theme's colours like every other page.
Rectangle {
    id: root
    readonly property alias panel: panel
    color: GuiConfig.style.backgroundColorOfPage

    AuthPanel {
        id: panel
        onNeedStartAuth: authTimer.start()
    }
    Timer {
        id: authTimer
        interval: 1
        repeat: false
        onTriggered: Authorizer.auth(panel.getAuthParams())
    }
    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GuiConfig.style.itemHeight
        spacing: 2 * GuiConfig.style.itemSpacing
        Repeater {
            model: [qsTr("Version: ") + Utils.getVersion(), qsTr("Build: ") + Utils.getBuild()]
            ThemedText {
                anchors.right: parent.right
                horizontalAlignment: Text.AlignRight
                text: modelData
                font.pixelSize: TextRoles.footnote
                // Readable on the page's fill in either theme.
                color: ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfPage)
            }
        }
    }
    Connections {
        target: Authorizer
        function onFailed(code) {
            panel.stopBusyIndicator()
            var reaction = ShellLogic.failureReaction(code)
            if (reaction.warning !== "")
                console.warn(reaction.warning)
            if (reaction.fields === "ip")
                panel.setIpFieldFailed()
            else if (reaction.fields === "userPass")
                panel.setUserPassFieldsFailed()
        }
    }
}
