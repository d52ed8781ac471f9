import QtQuick 2.15
import QtQuick.Controls 2.15
import KSServ 1.0
import customItems 1.0

// Over the whole window while the program waits for the server to answer a request: whom it
// waits for and for how long. The window takes no input meanwhile; this says why.
Popup {
    id: root
    readonly property string server: KSServ.waitingFor
    property int seconds: 0

    visible: server !== ""
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    padding: 2 * GuiConfig.style.itemSpacing
    // Above the notification dialog.
    z: 10

    onServerChanged: seconds = 0
    Timer {
        interval: 1000
        repeat: true
        running: root.opened
        onTriggered: ++root.seconds
    }

    background: Rectangle {
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.backgroundColorOfDefaultItem
        radius: GuiConfig.style.itemRadius
    }
    contentItem: Column {
        spacing: GuiConfig.style.itemSpacing
        CustomBusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: root.opened
        }
        ThemedText {
            id: what
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Waiting for the server %1 to answer").arg(root.server)
            color: GuiConfig.style.textColorOfEnabledItem2
        }
        ThemedText {
            id: elapsed
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("%1 s").arg(root.seconds)
            color: GuiConfig.style.textColorOfEnabledItem2
        }
    }
}
