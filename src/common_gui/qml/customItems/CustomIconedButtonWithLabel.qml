import QtQuick 2.15
import QtQuick.Layouts 1.15
import "ButtonPresets.js" as Presets

Rectangle {
    id: root
    readonly property var preset: Presets.labelledPreset(state)
    property string icon: preset ? imageSource[preset.icon] : ""
    property string label: preset ? qsTranslate("ButtonPresets", preset.label) : ""
    property color iconColor: enabled ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.backgroundColorOfDisabledItem
    property color labelColor: enabled ? GuiConfig.style.textColorOfEnabledItem2 : GuiConfig.style.textColorOfDisabledItem2
    property color backgroundColor: "transparent"
    property bool isSmall: false
    property alias iconImage: image
    property alias buttonLabelText: labelText.text
    readonly property alias containsMouse: mouse.containsMouse
    readonly property alias containsPress: mouse.pressed
    readonly property bool isApply: state === "Apply"
    readonly property bool isNext: state === "Next"
    readonly property bool wide: isApply || isNext
    property real margin: wide ? 0 : GuiConfig.style.itemSpacing
    property real iconSide: 0.6 * GuiConfig.style.itemHeight
    readonly property real s: GuiConfig.style.itemSpacing
    readonly property bool labelShown: !isSmall || isNext
    signal clicked()

    function getLabel() { return label }
    function getWidthWithLabel() {
        var iconLeft = wide ? 2 * s : s
        var labelRight = wide ? 2 * s : margin
        return iconSide + labelText.implicitWidth + iconLeft + labelRight + GuiConfig.style.itemRadius
    }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}

    readonly property real prefWidth: wide ? iconSide + (labelShown ? labelText.implicitWidth : 0) + 5 * s
                                    : isSmall ? iconSide + 2 * margin : iconSide + labelText.implicitWidth + 3 * margin
    height: GuiConfig.style.itemHeight
    width: prefWidth
    implicitWidth: prefWidth
    implicitHeight: height
    Layout.preferredWidth: prefWidth
    Layout.preferredHeight: height
    radius: GuiConfig.style.itemRadius
    color: mouse.pressed ? GuiConfig.style.backgroundColorOfClickedTableButton
         : mouse.containsMouse ? GuiConfig.style.backgroundColorOfHoverTableButton : backgroundColor

    CustomImage {
        id: image
        anchors.verticalCenter: parent.verticalCenter
        x: root.isNext ? labelText.x + labelText.implicitWidth + 2 * root.s
                       : (root.wide ? 2 * root.s : root.s)
        width: root.iconSide
        height: root.iconSide
        source: root.icon
        color: root.iconColor
    }
    Text {
        id: labelText
        visible: root.labelShown
        anchors.verticalCenter: parent.verticalCenter
        x: root.isNext ? 2 * root.s : image.x + image.width + root.s
        text: root.label
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.itemTextSize
        color: root.labelColor
    }
    MouseArea {
        id: mouse
        x: 0
        width: root.isSmall ? image.x + image.width + root.margin : root.width
        height: root.height
        hoverEnabled: true
        onClicked: root.clicked()
    }
    CustomToolTip {
        text: root.label
        visible: root.isSmall && mouse.containsMouse
        toolTipOpacityTimer: false
        y: root.height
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
