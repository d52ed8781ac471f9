import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import "ButtonPresets.js" as Presets

Rectangle {
    id: root
    property var contextMenuList: []
    // An entry's icon: an image source, or the name of a labelled button preset whose icon it takes.
    function iconOf(icon) {
        var preset = icon ? Presets.labelledPreset(icon) : null
        if (preset)
            return imageSource[preset.icon] || ""
        return icon ? icon : ""
    }
    property bool isSmall: false
    property alias button: inner
    property alias popup: menu
    color: "transparent"
    radius: GuiConfig.style.itemRadius
    height: GuiConfig.style.itemHeight
    readonly property real indicatorSide: GuiConfig.style.itemHeight / 4
    width: inner.width + indicatorSide + GuiConfig.style.itemSpacing + 2 * radius
    Layout.preferredWidth: width
    Layout.preferredHeight: height

    function getWidthWithLabel() {
        return inner.getWidthWithLabel() + indicatorSide + GuiConfig.style.itemSpacing + 2 * radius
    }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}

    function actionEnabled(a) { return a.length < 4 || a[3] === undefined || a[3] === true }
    function runAction(a) {
        menu.close()
        if (!actionEnabled(a) || typeof a[2] !== "function")
            return
        if (a.length > 4)
            a[2](a[4])
        else
            a[2]()
    }
    function openMenu() {
        if (!contextMenuList || contextMenuList.length === 0)
            return
        var widest = 0
        for (var i = 0; i < contextMenuList.length; ++i) {
            metrics.text = String(contextMenuList[i][0])
            widest = Math.max(widest, metrics.width)
        }
        menu.width = Math.max(GuiConfig.style.menuWidth, widest + 3 * GuiConfig.style.itemHeight)
        var gx = root.mapToItem(null, 0, 0).x
        var limit = (root.Window.width > 0 ? root.Window.width : gx + menu.width) - GuiConfig.style.itemSpacing
        menu.x = gx + menu.width > limit ? limit - menu.width - gx : 0
        menu.open()
    }
    TextMetrics {
        id: metrics
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.itemTextSize
    }

    CustomIconedButtonWithLabel {
        id: inner
        state: root.state
        isSmall: root.isSmall
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.enabled
        onClicked: root.openMenu()
    }
    CustomImage {
        id: indicator
        anchors.left: inner.right
        anchors.verticalCenter: parent.verticalCenter
        width: GuiConfig.style.itemHeight / 2
        height: root.indicatorSide
        source: imageSource.groupButtonIndicatorSource
        color: inner.iconColor
    }
    MouseArea {
        anchors.left: inner.right
        anchors.right: parent.right
        height: parent.height
        onClicked: root.openMenu()
    }
    Connections {
        target: root.Window.window
        ignoreUnknownSignals: true
        function onWidthChanged() { menu.close() }
    }

    Popup {
        id: menu
        y: root.height
        padding: 0
        height: (root.contextMenuList ? root.contextMenuList.length : 0) * GuiConfig.style.itemHeightWithSpacings
        background: Rectangle { color: GuiConfig.style.backgroundColorOfItemInput }
        contentItem: Column {
            Repeater {
                model: root.contextMenuList
                Rectangle {
                    id: row
                    // From the list itself: the repeater's copy of an entry loses its function.
                    readonly property var action: root.contextMenuList[index]
                    readonly property bool on: root.actionEnabled(action)
                    readonly property bool hot: on && rowMouse.containsMouse
                    width: menu.width
                    height: GuiConfig.style.itemHeightWithSpacings
                    color: hot ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.backgroundColorOfItemInput
                    CustomImage {
                        id: rowIcon
                        x: GuiConfig.style.itemSpacing
                        anchors.verticalCenter: parent.verticalCenter
                        width: 0.6 * GuiConfig.style.itemHeight
                        height: width
                        source: root.iconOf(row.action[1])
                        color: !row.on ? GuiConfig.style.textColorOfDisabledItem2
                             : row.hot ? GuiConfig.style.textColorOfEnabledItem1 : GuiConfig.style.backgroundColorOfDefaultItem
                    }
                    Text {
                        anchors.left: rowIcon.right
                        anchors.leftMargin: GuiConfig.style.itemSpacing
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.action[0]
                        font.family: GuiConfig.style.itemTextFont
                        font.pixelSize: GuiConfig.style.itemTextSize
                        color: !row.on ? GuiConfig.style.textColorOfDisabledItem2
                             : row.hot ? GuiConfig.style.textColorOfEnabledItem1 : GuiConfig.style.textColorOfEnabledItem2
                    }
                    MouseArea {
                        id: rowMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: row.on
                        onClicked: root.runAction(row.action)
                    }
                }
            }
        }
    }

    states: [
        State { name: "AddButton" },
        State { name: "AddFilesButton" },
        State { name: "AddSmallResource" },
        State { name: "AddTapeLib" },
        State { name: "AddPreparedResources" },
        State { name: "AdminButton" },
        State { name: "ApproveButton" },
        State { name: "CheckPlanButton" },
        State { name: "ChangePasswordButton" },
        State { name: "CloneButton" },
        State { name: "CopyButton" },
        State { name: "CopyToPoolButton" },
        State { name: "BandwidthButton" },
        State { name: "DeleteButton" },
        State { name: "DeleteObsoletedButton" },
        State { name: "DeleteKilledButton" },
        State { name: "DeleteErrorsButton" },
        State { name: "DeleteTapeLibButton" },
        State { name: "DeclineButton" },
        State { name: "EditButton" },
        State { name: "MultiEditButton" },
        State { name: "ChangePoolButton" },
        State { name: "ExecuteButton" },
        State { name: "KillButton" },
        State { name: "RestartButton" },
        State { name: "IncreaseButton" },
        State { name: "LogsButton" },
        State { name: "LogsClientButton" },
        State { name: "LogsServerButton" },
        State { name: "LogsSettingsButton" },
        State { name: "MoveButton" },
        State { name: "MoveMetaButton" },
        State { name: "RestoreButton" },
        State { name: "RulesButton" },
        State { name: "PreparedResourecesButton" },
        State { name: "StoreButton" },
        State { name: "AuthorizeButton" },
        State { name: "UnauthorizedClientsButton" },
        State { name: "AuthorizedClientsButton" },
        State { name: "UnauthorizedServersButton" },
        State { name: "AuthorizedServersButton" },
        State { name: "UserButton" },
        State { name: "VerifyButton" },
        State { name: "ViewPoolsButton" },
        State { name: "RPMClientsButton" },
        State { name: "RPMClientsGroupButton" },
        State { name: "RPMResourceTypeButton" },
        State { name: "Apply" },
        State { name: "Next" },
        State { name: "TapeLibSlotsButton" },
        State { name: "SyncTapeLib" },
        State { name: "EditTapeLibButton" },
        State { name: "CleanButton" },
        State { name: "DeleteTapeDrive" },
        State { name: "AddTapeDrive" },
        State { name: "ExportButton" },
        State { name: "PriorityButton" },
        State { name: "AddItems" },
        State { name: "ExcludeItems" },
        State { name: "ClearAll" },
        State { name: "ViewMethodsButton" },
        State { name: "UserLinkButton" },
        State { name: "ExtraInfoButton" },
        State { name: "ChangeStatusButton" },
        State { name: "FreezeStatusButton" },
        State { name: "UnfreezeStatusButton" },
        State { name: "SuspendStatusButton" },
        State { name: "UnsuspendStatusButton" },
        State { name: "ResetPasswordButton" },
        State { name: "RepositoryOperationButton" },
        State { name: "RepositoryManagementButton" },
        State { name: "RestoreVirtSystemButton" },
        State { name: "CartridgesOperationsButton" },
        State { name: "Update" },
        State { name: "ExtraScheduleButton" },
        State { name: "CreatePreparedResources" },
        State { name: "Folder" },
        State { name: "Mail messages" }
    ]
}
