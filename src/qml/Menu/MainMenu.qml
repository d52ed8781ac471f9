import QtQuick 2.15
import customItems 1.0

// The left column of the main window: logo, collapse button, the menu and the status panel.
Rectangle {
    id: root
    property bool isMinimal: false
    property int wideMenuWidth: GuiConfig.style.menuWidth
    property int columnNotifierMargin: 6
    // Below this window width the menu shows its icons only, whatever the stored choice, so that
    // the page keeps most of a small window.
    property int narrowWindowWidth: 1000
    readonly property bool narrowWindow: parent !== null && parent.width > 0 && parent.width < narrowWindowWidth
    readonly property bool oldMenuShown: oldMenuOn
    property bool oldMenuOn: GuiConfig.oldMenu()
    readonly property alias menuListView: menuListView
    readonly property alias oldMenu: oldMenu
    readonly property alias statusPanel: statusPanel
    readonly property alias collapseButton: collapseArea
    signal changedCurrent(int index)
    signal urlClicked(string url, var params, string title)
    signal needLoadPageFromStatus(int sourceToLoad, string header)

    // Shows the menu collapsed or wide without touching the stored choice.
    function showMinimal(value) {
        isMinimal = value
        statusPanel.isMinimal = value
        oldMenu.updateIsMinimal(value)
        menuListView.setMinimal(value)
        if (value)
            menuListView.collapseSubmenus()
    }
    function updateIsMinimal(value) {
        showMinimal(value)
        if (value !== GuiConfig.hideMainMenu()) {
            GuiConfig.setHideMainMenu(value)
            GuiConfig.saveMain()
        }
    }
    // The theme fixes the width: long labels elide and status lines wrap, so neither a language
    // nor the counters arriving later can widen the menu over the page.
    function updateWidth() {
        wideMenuWidth = GuiConfig.style.menuWidth
        oldMenu.setWidth(wideMenuWidth)
        menuListView.setWidth(wideMenuWidth)
    }
    function updateParameters() {
        updateWidth()
        showMinimal(GuiConfig.hideMainMenu() || narrowWindow)
        setInitPage()
    }
    function setInitPage() {
        if (oldMenuOn) {
            oldMenu.setInitPage()
            return
        }
        menuListView.collapseSubmenus()
        urlClicked(pageSources.dashboardPage, [], "")
    }
    // The menu marks the entry of what the page area shows (see MenuListView.shownPages).
    function follow(pages) { menuListView.follow(pages) }
    // The band that shows sections lie above (direction -1) or below (1) the rail's height.
    function railEdge(direction) { return railEdges.itemAt(direction < 0 ? 0 : 1) }
    function buttonClicked(id) { oldMenu.buttonClicked(id) }

    onNarrowWindowChanged: showMinimal(narrowWindow || GuiConfig.hideMainMenu())

    width: isMinimal ? GuiConfig.style.menuSmallWidth : wideMenuWidth
    color: GuiConfig.style.menuBackgroundColor
    clip: true

    Item {
        id: logoRow
        width: parent.width
        height: GuiConfig.style.headerHeight
        Image {
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            height: 0.8 * parent.height
            width: parent.width - 10
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            source: root.isMinimal ? GuiConfig.style.headerSmallImagePath : GuiConfig.style.headerImagePath
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Qt.openUrlExternally("https://kestrova.example")
        }
    }
    Rectangle {
        id: collapseButton
        anchors.top: logoRow.bottom
        width: parent.width
        height: GuiConfig.style.menuButtonHeight
        color: collapseArea.containsMouse ? GuiConfig.style.menuButtonUnderMouseColor : "transparent"
        CustomImage {
            x: (GuiConfig.style.menuSmallWidth - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            height: 0.6 * parent.height
            width: height
            source: root.isMinimal ? imageSource.hamburgerOpenSource : imageSource.hamburgerCloseSource
            color: GuiConfig.style.textColorOfEnabledItem1
        }
        MouseArea {
            id: collapseArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.updateIsMinimal(!root.isMinimal)
        }
    }
    Item {
        id: menuArea
        anchors.top: collapseButton.bottom
        width: root.wideMenuWidth + GuiConfig.style.itemHeight
        height: root.height - statusPanel.height - 4 * root.columnNotifierMargin - logoRow.height - collapseButton.height
        MenuListView {
            id: menuListView
            visible: !root.oldMenuOn
            anchors.fill: parent
            onUrlButtonClicked: root.urlClicked(url, params, title)
            onCountChanged: if (count > 0 && !root.oldMenuOn) root.updateParameters()
        }
        OldMenu {
            id: oldMenu
            visible: root.oldMenuOn
            onChangedCurrent: root.changedCurrent(index)
        }
        // Where sections lie beyond the rail's height, a band with an arrow at that edge says
        // so (the status lines leave a low window too little room for all of them); a click on
        // it brings the next section in.
        Repeater {
            id: railEdges
            model: [-1, 1]
            Rectangle {
                readonly property int direction: modelData
                readonly property color shade: GuiConfig.style.menuBackgroundColor
                visible: !root.oldMenuOn && (direction < 0 ? menuListView.contentY > 0.5
                                                           : menuListView.contentY + menuListView.height < menuListView.contentHeight - 0.5)
                y: direction < 0 ? 0 : menuArea.height - height
                width: root.width
                height: 0.5 * GuiConfig.style.menuButtonHeight
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(shade.r, shade.g, shade.b, direction < 0 ? 1 : 0) }
                    GradientStop { position: 0.6; color: shade }
                    GradientStop { position: 1; color: Qt.rgba(shade.r, shade.g, shade.b, direction < 0 ? 0 : 1) }
                }
                CustomImage {
                    anchors.centerIn: parent
                    width: 0.3 * GuiConfig.style.menuButtonHeight
                    height: width
                    rotation: direction < 0 ? 180 : 0
                    source: imageSource.triangleDownSource
                    color: GuiConfig.style.iconColorOfMenuButton
                }
                MouseArea {
                    anchors.fill: parent
                    // The section under the band is not the one the pointer is after.
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: menuListView.scrollBy(direction * GuiConfig.style.menuButtonHeight)
                }
            }
        }
    }
    StatusPanel {
        id: statusPanel
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 2 * root.columnNotifierMargin
        width: root.width - 4 * root.columnNotifierMargin
        onSomeSignalVisibilityChanged: root.updateWidth()
        onNeedLoad: root.needLoadPageFromStatus(sourceToLoad, header)
    }
    Connections {
        target: GuiConfig
        ignoreUnknownSignals: true
        function onOldMenuChanged(value) {
            root.oldMenuOn = value
            root.updateParameters()
        }
        function onExperimentalLogicChanged(value) { menuListView.refresh() }
    }
    Component.onCompleted: if (oldMenuOn) updateParameters()
}
