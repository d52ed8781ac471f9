import QtQuick 2.15
import QtQuick.Window 2.15
import ImageSources 1.0
import dialogs 1.0
import KSServ 1.0
import "ShellLogic.js" as ShellLogic

// The root document: the login page or the main window, the one notification dialog, the
// server wait over them, and the objects that every page reaches by id.
Item {
    id: root
    anchors.fill: parent

    property bool needShowPrevLoginDialog: false
    readonly property string prevLoginStr: ShellLogic.prevLoginQuery()
    readonly property alias loader: loader
    readonly property alias notifierDialog: notifierLoader.item
    readonly property alias serverWait: serverWaitLoader.item

    // The notification dialog, made now if the first frame has not made it yet.
    function notifier() {
        notifierLoader.active = true
        return notifierLoader.item
    }

    function showPrevLogins() {
        var name = Authorizer.checkDomainUsers(GuiConfig.username()) ? GuiConfig.usernameWithDomain()
                                                                      : GuiConfig.username()
        // The session puts the name into the statement as a quoted literal.
        var statement = Authorizer.withSqlValue(prevLoginStr, name)
        if (statement === "")
            return
        var values = shellCommands.lookUp(statement, "data_time")
        var html = ShellLogic.prevLoginHtml(values, GuiConfig.style.itemSpacing, {
            okHead: qsTr("Last successful authentication: "),
            okNone: qsTr("There were no successful authentication attempts"),
            failHead: qsTr("Last unsuccessful authentication: "),
            failNone: qsTr("There were no unsuccessful authentication attempts"),
            at: qsTr(" at ")
        }, function (d, f) { return Qt.formatDate(d, f) }, function (d, f) { return Qt.formatTime(d, f) })
        notifier().show(CustomSmallDialog.Type.Info, html, "", [["title", qsTr("Previous login attempts")]])
        needShowPrevLoginDialog = false
    }

    ImageSources { id: imageSource }
    PageSources { id: pageSources }
    ViewParamsData { id: viewParamsData }
    Commands { id: shellCommands; who: "Previous logins" }

    Loader {
        id: loader
        anchors.fill: parent
        source: "Auth/Auth.qml"
    }

    // The page tour of scripts/run-demo: only the tour's own program names a driver.
    Loader {
        id: tourLoader
        source: typeof TourDriver === "string" ? TourDriver : ""
    }

    // Hidden until a notification comes: loaded after the login page's first frame, which need not
    // wait for it, or at once when something needs it sooner.
    Loader {
        id: notifierLoader
        anchors.fill: parent
        active: false
        source: "qrc:/common_gui/qml/dialogs/CustomSmallDialog.qml"
    }
    Connections {
        target: root.Window.window
        enabled: !notifierLoader.active
        function onAfterAnimating() { Qt.callLater(root.notifier) }
    }
    // While a command waits for the server: made when a wait begins, shown until it ends.
    Loader {
        id: serverWaitLoader
        anchors.fill: parent
        active: false
        source: "ServerWait.qml"
    }
    Connections {
        target: KSServ
        enabled: !serverWaitLoader.active
        function onWaitingChanged() { serverWaitLoader.active = true }
    }
    Connections {
        target: notifierLoader.item
        function onNeedLogout() {
            if (notifierLoader.item.type !== CustomSmallDialog.Type.Assert)
                Authorizer.logOut()
        }
        function onNeedExit() {
            Authorizer.logOut()
            Qt.quit()
        }
        function onClosed() {
            if (GuiConfig.showPrevLoginDialog() && root.needShowPrevLoginDialog)
                showPrevLoginDialogTimer.start()
        }
        function onOpened() { notifierLoader.item.forceActiveFocus() }
    }

    Timer {
        id: loginTimer
        interval: 100
        repeat: false
        onTriggered: {
            loader.source = "Window.qml"
            if (GuiConfig.showPrevLoginDialog() && !notifier().visible)
                showPrevLoginDialogTimer.start()
        }
    }
    Timer {
        id: showPrevLoginDialogTimer
        interval: 200
        repeat: false
        onTriggered: root.showPrevLogins()
    }

    Connections {
        target: Authorizer
        function onLoggedIn() {
            root.needShowPrevLoginDialog = true
            loginTimer.start()
        }
        function onLoggedOut() {
            root.needShowPrevLoginDialog = false
            loginTimer.stop()
            if (notifierLoader.item)
                notifierLoader.item.close()
            if (String(loader.source).indexOf("Auth/Auth.qml") < 0)
                loader.source = "Auth/Auth.qml"
        }
    }
    Connections {
        target: GuiConfig
        ignoreUnknownSignals: true
        function onRetranslated(isLanguageChanged) {
            if (!isLanguageChanged)
                return
            var previous = loader.source
            loader.source = ""
            loader.source = previous
        }
    }
    Connections {
        target: Notifier
        function onHasError(msg, details, context) {
            console.error("Notifier::onHasError:", msg, details, context)
            notifier().show(CustomSmallDialog.Type.Crit, msg, details, context)
        }
        function onHasWarning(msg, details, context) {
            console.warn("Notifier::onHasWarning:", msg, details, context)
            notifier().show(CustomSmallDialog.Type.Warn, msg, details, context)
        }
        function onHasInfo(msg, details, context) {
            console.log("Notifier::onHasInfo:", msg, details, context)
            notifier().show(CustomSmallDialog.Type.Info, msg, details, context)
        }
        function onHasExitRequest() {
            console.log("Notifier::onHasExitRequest")
            notifier().show(CustomSmallDialog.Type.Exit, "", "", [])
        }
        function onHasLogoutRequest() {
            console.log("Notifier::onHasLogoutRequest")
            notifier().show(CustomSmallDialog.Type.Logout, "", "", [])
        }
        function onHasAssert(msg, details, context) {
            console.log("Notifier::onHasAssert : " + msg + " \n " + details)
            Authorizer.logOut()
            notifier().show(CustomSmallDialog.Type.Assert, msg, details, context)
        }
    }
}
