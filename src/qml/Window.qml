import QtQuick 2.15
import KSServ 1.0
import customItems 1.0
import dialogs 1.0
import "Menu"
import "Header"
import "AdminingPage"
import "ShellLogic.js" as ShellLogic

// The main window: main menu at the left, header at the top, the current section below it.
Item {
    id: window
    anchors.fill: parent
    property alias loaderItem: loader.item
    readonly property alias header: header
    readonly property alias mainMenuItem: mainMenu
    readonly property alias headerMenu: menu
    readonly property alias userMenu: userMenu
    readonly property alias busyIndicator: busyIndicator
    // The question asked before the header's pages throw away an editor the user typed in.
    readonly property alias discardQuestion: discardLoader.item

    readonly property var urlArray: [
        "Dashboard/DashboardPage.qml", "RepositoryPage/RepositoryPage.qml", "ObjectsPage/ObjectPage.qml",
        "RulesPage/RulesPage.qml", "StrategiesPage/PolicyPage.qml", "TasksPage/TasksPage.qml",
        "AdminingPage/AdminingPage.qml", "RemoteReplication/RemoteReplicationPage.qml",
        "DisasterRecoveryPlan/DisasterRecoveryPlanPage.qml", "Storages/StoragesPage.qml",
        "ServersPage/ServersPage.qml", "LogsPage/LogsPage.qml", "GroupRulesPage/GroupRulesPage.qml", "Demo.qml"
    ]
    readonly property var statusPageComponent: [
        [["AdminingPage/UnauthorisedClients.qml", qsTr("Unauthorised clients"), ""]],
        [["AdminingPage/UnauthorisedMediaServers.qml", qsTr("Unauthorised media servers"), ""]],
        [["modelsView/RulesTableView.qml", "header", "obsoleted"]],
        [["modelsView/PolicyTableView.qml", "header", "obsoleted"]],
        [["AdminingPage/ClientRequestsToAddTableView.qml", "header", ""]],
        [["AdminingPage/ClientRequestsToDeleteTableView.qml", "header", ""]]
    ]
    readonly property var menuComponent: ({
        0: [pageSources.globalSettings, qsTr("Global configuration")],
        1: [localSettingsComponent, qsTr("Local configuration")],
        3: [pageSources.aboutKestrova, qsTr("About Kestrova")],
        4: [pageSources.userProperties, qsTr("Change user password: %1").arg(Authorizer.getUsernameWithDomain())]
    })

    Component {
        id: localSettingsComponent
        LocalSettings {}
    }

    // The section loaded and the pages of its stack, for the main menu's mark.
    readonly property var shownPages: {
        var item = loader.item
        var pages = [[String(loader.source), item && item.loadParams !== undefined ? item.loadParams : null]]
        var sources = isStack(item) && item.sources !== undefined ? item.sources : []
        for (var i = 0; i < sources.length; ++i)
            pages.push([sources[i], null])
        return pages
    }
    onShownPagesChanged: mainMenu.follow(shownPages)

    function isStack(item) { return item !== null && item !== undefined && typeof item.push === "function" }
    function shows(url) { return String(loader.source) === String(url) }
    // The stack that settings and status pages go on: the dashboard's, or the bare stack while
    // the dashboard section is not a stack of its own.
    function prePageStack() {
        if (isStack(loader.item))
            return loader.item
        loader.setSource(pageSources.menuStackView)
        return loader.item
    }
    function setPrePage() {
        mainMenu.setInitPage()
    }
    function showServiceModeInfo() {
        Notifier.showInfo(qsTr("Service mode is active. New backup and recovery tasks have been suspended."),
                          qsTr("Service mode is necessary for changing global settings, as well as for performing service operations with backups."))
    }
    function showExperimentalModeInfo() {
        Notifier.showWarning(qsTr("Experimental mode is active. Some functionality has not been tested."),
                             qsTr("The experimental functionality is isolated and does not affect the operation of the system if disabled."))
    }
    function openFromMenu(url, params, title) {
        var noParams = params === undefined || params === null || params.length === 0
        if (noParams && shows(url)) {
            if (isStack(loader.item))
                loader.item.showInitialItem()
            return
        }
        if (noParams) {
            loader.setSource(url)
            return
        }
        if (params[0] === "page") {
            if (!shows(pageSources.menuStackView))
                loader.setSource(pageSources.menuStackView)
            loader.item.clear()
            // The menu entry names the page in the title bar: most list pages carry no title.
            loader.item.open(url, title ? qsTranslate("ShellLogic", title) : "")
            return
        }
        loader.source = ""
        loader.setSource(url, { loadParams: params })
    }
    function openSection(index) {
        if (urlArray.length === 0 || index >= urlArray.length || index < 0) {
            loader.source = ""
            console.warn("Wrong main menu index")
            return
        }
        var url = pageSources.url(urlArray[index])
        if (!shows(url))
            loader.setSource(url)
        else if (isStack(loader.item))
            loader.item.showInitialItem()
    }
    function findTableView(page) {
        if (!page || page.children.length === 0)
            return null
        var first = page.children[0]
        for (var i = 0; i < first.children.length; ++i) {
            var c = first.children[i]
            if (c.toString().indexOf("CustomTableView") === 0)
                return c
        }
        return null
    }
    function openFromStatus(sourceToLoad, headerText) {
        var entry = statusPageComponent[sourceToLoad]
        if (!entry || entry[0][0] === "") {
            console.warn("Empty page tried to load")
            return
        }
        setPrePage()
        var stack = prePageStack()
        if (sourceToLoad === 2 || sourceToLoad === 3) {
            stack.open(pageSources.url(entry[0][0]), "", [], function (page) {
                var table = findTableView(page)
                if (!table) {
                    console.warn("Can't find table view for loader element")
                    return
                }
                table.setSQLFilter([[entry[0][2], ""]])
                stack.setTitle(headerText)
            })
            return
        }
        // Each document in turn, each opened once the one before is on the stack.
        var next = function (i) {
            if (i === entry.length)
                stack.setTitle(headerText)
            else
                stack.open(pageSources.url(entry[i][0]), entry[i][1], [], function () { next(i + 1) })
        }
        next(0)
    }
    // Opens a header page over the dashboard, which discards the stack shown: when one of its
    // pages holds values the user typed, only once the user agrees to lose them.
    function openOverDashboard(entry, args) {
        if (!ShellLogic.holdsTypedValues(loader.item)) {
            showOverDashboard(entry, args)
            return
        }
        discardLoader.active = true
        discardLoader.item.entry = entry
        discardLoader.item.args = args
        discardLoader.item.showDialog(qsTr("The values typed in the open editor are not saved. Discard them?"))
    }
    function showOverDashboard(entry, args) {
        setPrePage()
        prePageStack().open(entry[0], entry[1], args)
    }
    function openSettingsPage(index) {
        var entry = menuComponent[index]
        if (entry)
            openOverDashboard(entry, [])
    }
    function openPasswordPage() {
        openOverDashboard(menuComponent[4], ["passwd", Authorizer.getUsernameWithDomain()])
    }
    function openUrgentBackup() {
        var stack = loader.item
        if (!isStack(stack))
            stack = prePageStack()
        var top = stack.getCurrentItem()
        if (top && top.pageName === "Urgent backup")
            return
        if (top && typeof top.seted === "function")
            top.seted(pageSources.urgentBackup, qsTr("Urgent backup"), [])
        else
            stack.push(pageSources.urgentBackup, qsTr("Urgent backup"), [])
    }

    Rectangle {
        anchors.fill: parent
        color: GuiConfig.style.backgroundColorOfPage
    }
    MainMenu {
        id: mainMenu
        anchors.top: parent.top
        anchors.left: parent.left
        height: parent.height
        z: 1
        onUrlClicked: window.openFromMenu(url, params, title)
        onChangedCurrent: window.openSection(index)
        onNeedLoadPageFromStatus: window.openFromStatus(sourceToLoad, header)
    }
    Item {
        id: headerArea
        anchors.top: parent.top
        anchors.left: mainMenu.right
        width: parent.width - mainMenu.width
        height: GuiConfig.style.headerHeight
        Header {
            id: header
            anchors.fill: parent
            hintAvailable: loader.item !== null && loader.item.hasHint === true && !loader.item.infoHelp.visible
            onHint: loader.item.showHint()
            onUserData: userMenu.show()
            onSettings: menu.show()
            onUrgentBackup: window.openUrgentBackup()
        }
    }
    Loader {
        id: loader
        anchors.top: headerArea.bottom
        anchors.left: mainMenu.right
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        asynchronous: false
        // Pages opened on a section's stack are made in steps; the section itself loads at once.
        onLoaded: if (isStack(item)) item.asynchronous = true
    }
    Item {
        id: popupAnchor
        anchors.top: loader.top
        anchors.right: loader.right
        anchors.topMargin: GuiConfig.style.spacingOfPageBlock
        anchors.rightMargin: GuiConfig.style.spacingOfPageBlock
        width: 1
        height: 1
        HeaderMenu {
            id: menu
            x: -width
            onClicked: window.openSettingsPage(index)
        }
        UserMenu {
            id: userMenu
            x: -width
            onPasswordClicked: window.openPasswordPage()
        }
    }
    Loader {
        id: discardLoader
        active: false
        sourceComponent: CustomDialog {
            // The page that waits for the answer, and the arguments it opens with.
            property var entry: null
            property var args: []
            onAccepted: window.showOverDashboard(entry, args)
        }
    }
    CustomBusyIndicator {
        id: busyIndicator
        anchors.centerIn: parent
        z: 2
        running: false
    }
    Connections {
        target: KSServ
        ignoreUnknownSignals: true
        function onStarted() { busyIndicator.running = true }
        function onFinished() { busyIndicator.running = false }
    }
    Component.onCompleted: {
        if (loader.source == "")
            loader.setSource(pageSources.url(urlArray[0]))
    }
}
