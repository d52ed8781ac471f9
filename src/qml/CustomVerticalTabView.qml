import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic
import Menu 1.0

// A vertical list of tabs; each tab shows one of the items in `tabsData`.
Rectangle {
    id: root
    property var tabs: []
    property var marks: []
    property var tabsData: []
    property Component prependedComponent: null
    property bool showAllTabsData: true
    property bool closedByUser: false
    readonly property int currentIndex: state.indexOf("tab") === 0 ? Number(state.substring(3)) : 0

    function selectTab(index) {
        state = "tab" + index
        updateDataVisibility()
    }
    function updateDataVisibility() {
        for (var i = 0; i < tabsData.length; ++i) {
            if (!tabsData[i])
                continue
            if (showAllTabsData && !root.visible)
                tabsData[i].visible = true
            else
                tabsData[i].visible = (i === currentIndex)
        }
    }
    function close() {
        closedByUser = true
        visible = false
    }

    state: "tab0"
    Layout.preferredWidth: Math.max(250, widest + 2 * GuiConfig.style.itemSpacing)
    Layout.fillHeight: true
    Layout.leftMargin: GuiConfig.style.spacingOfPageBlock
    Layout.rightMargin: GuiConfig.style.marginsSizeOfPageBlock
    Layout.bottomMargin: GuiConfig.style.marginsSizeOfPageBlock
    width: Layout.preferredWidth
    color: GuiConfig.style.backgroundColorOfPageBlock
    border.width: 0.5
    border.color: GuiConfig.style.backgroundColorOfDefaultItem
    radius: GuiConfig.style.itemRadius
    property real widest: 0

    CustomIconedButton {
        id: closeButton
        anchors.top: parent.top
        anchors.right: parent.right
        size: GuiConfig.style.itemHeight
        state: "DeleteButton"
        iconColor: GuiConfig.style.backgroundColorOfDefaultItem
        onClicked: root.close()
    }
    Column {
        anchors.top: closeButton.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 1
        Loader {
            id: prepended
            width: parent.width
            height: root.prependedComponent ? GuiConfig.style.menuButtonHeight : 0
            sourceComponent: root.prependedComponent
        }
        Rectangle {
            visible: root.prependedComponent !== null
            width: parent.width
            height: 1
            color: GuiConfig.style.backgroundColorOfDefaultItem
        }
        Repeater {
            id: tabButtons
            model: root.tabs
            MenuButton {
                width: parent.width
                buttonText: modelData
                showIndicator: false
                isCurrent: index === root.currentIndex
                primaryColor: GuiConfig.style.backgroundColorOfDefaultItem
                pressedColor: GuiConfig.style.backgroundColorOfDefaultItem
                hoveredColor: GuiConfig.style.backgroundColorOfDefaultItem
                restColor: root.color
                textSize: TextRoles.body
                textColor: isCurrent || hovered ? ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem)
                                                : GuiConfig.style.textColorOfEnabledItem2
                onClicked: root.selectTab(index)
                Component.onCompleted: root.widest = Math.max(root.widest, getWidth())
            }
        }
    }
    onVisibleChanged: if (root) root.updateDataVisibility()
    onShowAllTabsDataChanged: if (root) root.updateDataVisibility()
    onTabsDataChanged: if (root) root.updateDataVisibility()
    Component.onCompleted: {
        QmlAsserts.withInterrupt(tabs.length === tabsData.length, "'tabs' and 'tabsData' lengths should coincide", "")
        updateDataVisibility()
    }
}
