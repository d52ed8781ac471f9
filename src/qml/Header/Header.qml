import QtQuick 2.15
import customItems 1.0

// The strip above the pages: mode icons at the left, the page's hint, urgent backup, user and
// settings at the right.
Item {
    id: root
    property bool isServiceMode: false
    property bool isExperimentalMode: GuiConfig.experimentalLogic()
    readonly property alias serviceIcon: serviceIcon
    readonly property alias experimentalIcon: experimentalIcon
    readonly property alias hintButton: hintButton
    // The page shown has a hint and its pane is closed: the hint button offers it.
    property bool hintAvailable: false
    signal hint()
    signal settings()
    signal userData()
    signal urgentBackup()
    signal logout()

    function readServiceMode() {
        isServiceMode = DataWatcher.isServiceMode()
    }

    Rectangle {
        id: strip
        readonly property real margin: height / 10
        readonly property real buttonSize: height - 2 * margin
        width: parent.width
        height: parent.height - GuiConfig.style.headerDelimetrLineHeight
        color: GuiConfig.style.backgroundColorOfHeader

        Rectangle {
            visible: root.isServiceMode || root.isExperimentalMode
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height / 4
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop {
                    position: 1.0
                    color: root.isServiceMode ? GuiConfig.style.menuWarningColor : GuiConfig.style.backgroundColorOfDefaultItem
                }
            }
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 2 * GuiConfig.style.itemSpacing
            height: parent.height
            padding: strip.margin
            spacing: strip.margin
            CustomIconedButton {
                id: serviceIcon
                visible: root.isServiceMode
                size: strip.buttonSize
                width: size
                height: size
                icon: imageSource.serviceModeBigSource
                iconColor: GuiConfig.style.menuWarningColor
                onClicked: if (typeof window !== "undefined") window.showServiceModeInfo()
            }
            CustomIconedButton {
                id: experimentalIcon
                visible: root.isExperimentalMode
                size: strip.buttonSize
                width: size
                height: size
                icon: imageSource.experimentalModeSource
                iconColor: GuiConfig.style.backgroundColorOfDefaultItem
                onClicked: if (typeof window !== "undefined") window.showExperimentalModeInfo()
            }
        }
        Row {
            anchors.right: parent.right
            height: parent.height
            padding: strip.margin
            spacing: strip.margin
            // The page's hint stands with the window's other buttons, not over the page's edge.
            CustomIconedButton {
                id: hintButton
                state: "BigQuestionButton"
                visible: root.hintAvailable
                size: strip.buttonSize
                width: size
                height: size
                iconColor: GuiConfig.style.textColorOfBlockHeader
                onClicked: root.hint()
                CustomToolTip {
                    visible: parent.containsMouse
                    y: parent.height
                    x: parent.width - width
                    text: qsTranslate("InfoHelp", "Information")
                }
            }
            Repeater {
                id: buttons
                model: [
                    ["Urgent backup header", QT_TR_NOOP("Urgent backup"), Authorizer.checkUserPermission(0x1c), 0],
                    ["UserHeaderButton", QT_TR_NOOP("User menu"), true, 1],
                    ["SettingsButton", QT_TR_NOOP("Settings menu"), true, 2]
                ]
                CustomIconedButton {
                    state: modelData[0]
                    visible: modelData[2]
                    size: strip.buttonSize
                    width: size
                    height: size
                    iconColor: GuiConfig.style.textColorOfBlockHeader
                    onClicked: {
                        if (modelData[3] === 0) root.urgentBackup()
                        else if (modelData[3] === 1) root.userData()
                        else root.settings()
                    }
                    CustomToolTip {
                        visible: parent.containsMouse
                        y: parent.height
                        x: parent.width - width
                        text: qsTr(modelData[1])
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: GuiConfig.style.headerDelimetrLineHeight
        color: GuiConfig.style.lineColorOfHeaderDelimetr
    }
    // 0 urgent backup, 1 user menu, 2 settings menu.
    function button(i) { return buttons.itemAt(i) }
    Connections {
        target: DataWatcher
        function onServiceModeChanged(value) { root.readServiceMode() }
    }
    Connections {
        target: GuiConfig
        ignoreUnknownSignals: true
        function onExperimentalLogicChanged(value) { root.isExperimentalMode = value }
    }
    Component.onCompleted: readServiceMode()
}
