import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0
import "ShellLogic.js" as ShellLogic
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// A page stack: the first page stays at the bottom, pages pushed on top get a title bar and a
// back button; the hint pane at the right shows the page hint of the page on top when the
// header's hint button asks for it.
CustomSplitView {
    id: root
    property var titles: []
    // The address of each page, bottom first ("" for a page made from a component): what the
    // main menu marks follows the page on top.
    property var sources: []
    property bool loaderMode: false
    // Keeps the page margins round its pages; a stack inside a page's pane has them already.
    property bool framed: true
    property var hintList: []
    readonly property alias stack: stackView
    readonly property alias depth: stackView.depth
    readonly property alias topPage: stackView.currentItem
    readonly property alias titleText: title.text
    readonly property alias titleBar: titleBar
    // The page on top has a hint: the header offers it (showHint) while the pane is closed.
    readonly property bool hasHint: hintList.length === 2
    readonly property alias infoHelp: infoHelp
    // Pages opened with open() (the menu's, the header's, the status lines') are made in steps
    // while the event loop runs, rather than in one block of the GUI thread; push() makes them
    // at once.
    property bool asynchronous: false
    // The open under way: its incubator, the page below it, and what to do once the page is made.
    property var __opening: null
    // The pages this stack made itself by incubation; StackView hands such pages back on pop
    // instead of destroying them.
    property var __made: []
    // An open is making its page. The page below is hidden meanwhile: a page slow to make (a
    // large form, a loaded machine) shows the busy mark rather than a blank area.
    readonly property bool opening: __opening !== null

    // Opens a page as push() does; with `asynchronous` the page is made in steps, the page shown
    // is hidden at once (the new page's table empties the shared model) and the stack takes the
    // page, its title and its arguments once it is made; `made(page)` runs after that.
    function open(item, titleText, args, made) {
        cancelOpen()
        var component = item
        if (typeof item === "string")
            component = asynchronous ? Qt.createComponent(item, Component.Asynchronous) : null
        if (!asynchronous || !component || component.status === Component.Error) {
            var page = push(item, titleText, args)
            if (made)
                made(page)
            return
        }
        var below = stackView.currentItem
        if (below)
            below.visible = false
        var opening = { component: component, incubator: null, below: below, item: item,
                        title: titleText, args: args, made: made }
        __opening = opening
        if (component.status === Component.Ready)
            __incubate(opening)
        else
            component.statusChanged.connect(function () { __componentReady(opening) })
    }
    function __componentReady(opening) {
        if (opening.component.status === Component.Loading || opening.incubator !== null)
            return
        if (__opening !== opening)
            return
        if (opening.component.status === Component.Ready) {
            __incubate(opening)
        } else {
            // Made at once instead, with what a document that does not load gives there.
            __opening = null
            __restoreBelow(opening)
            var page = push(opening.item, opening.title, opening.args)
            if (opening.made)
                opening.made(page)
        }
    }
    function __incubate(opening) {
        opening.incubator = opening.component.incubateObject(cradle, {}, Qt.Asynchronous)
        if (opening.incubator.status !== Component.Ready)
            opening.incubator.onStatusChanged = function (status) { __pageMade(opening) }
        else
            __pageMade(opening)
    }
    function __pageMade(opening) {
        var status = opening.incubator.status
        if (status === Component.Loading || __opening !== opening)
            return
        __opening = null
        var page = opening.incubator.object
        if (status !== Component.Ready || !page) {
            __restoreBelow(opening)
            page = push(opening.item, opening.title, opening.args)
        } else {
            var m = __made.slice()
            m.push(page)
            __made = m
            push(page, opening.title, opening.args, typeof opening.item === "string" ? opening.item : "")
        }
        if (opening.made)
            opening.made(page)
    }
    function __restoreBelow(opening) {
        if (opening.below && opening.below === stackView.currentItem)
            opening.below.visible = true
    }
    // Drops the open under way. Its page is finished at once and destroyed unseen: left to
    // finish later, its table would empty the shared model under the page opened next.
    function cancelOpen() {
        var opening = __opening
        if (!opening)
            return
        __opening = null
        __restoreBelow(opening)
        if (!opening.incubator)
            return
        if (opening.incubator.status === Component.Loading)
            opening.incubator.forceCompletion()
        if (opening.incubator.object)
            opening.incubator.object.destroy()
    }
    // A stack thrown away (another section, a theme change) leaves no page being made.
    Component.onDestruction: cancelOpen()
    // A page StackView gives back (popped, cleared) that the stack made itself goes with it.
    function __release(page) {
        var at = __made.indexOf(page)
        if (at < 0)
            return
        var m = __made.slice()
        m.splice(at, 1)
        __made = m
        page.destroy()
    }

    function push(item, titleText, args, source) {
        if (titleText === undefined)
            titleText = ""
        if (args === undefined)
            args = []
        cancelOpen()
        if (stackView.currentItem)
            stackView.currentItem.visible = false
        var page = stackView.push(item, {}, StackView.Immediate)
        var t = titles.slice()
        t.push("")
        titles = t
        var s = sources.slice()
        s.push(source !== undefined ? source : typeof item === "string" ? item : "")
        sources = s
        if (page && typeof page.set === "function")
            page.set(args)
        // An opener that names no title leaves the page's own.
        if (titleText === "" && page && typeof page.title === "string")
            titleText = page.title
        setTitle(titleText)
        return page
    }
    function setTitle(text) {
        var page = stackView.currentItem
        if (page && page.stepNumber !== undefined)
            text = ShellLogic.stepTitle(page.stepNumber, page.maxSteps, page.stepName, text)
        title.text = text
        var t = titles.slice()
        if (t.length > 0)
            t[t.length - 1] = text
        titles = t
    }
    function pop() {
        cancelOpen()
        if (stackView.depth <= (loaderMode ? 0 : 1))
            return
        var popped = stackView.currentItem
        if (popped)
            popped.visible = false
        if (stackView.depth === 1)
            stackView.clear(StackView.Immediate)
        else
            stackView.pop(StackView.Immediate)
        __release(popped)
        var t = titles.slice()
        t.pop()
        titles = t
        sources = sources.slice(0, -1)
        if (stackView.currentItem)
            stackView.currentItem.visible = true
        if (!loaderMode)
            title.text = t.length > 0 ? t[t.length - 1] : ""
    }
    function clear() {
        cancelOpen()
        var made = __made
        stackView.clear(StackView.Immediate)
        __made = []
        made.forEach(function (page) { page.destroy() })
        titles = []
        sources = []
        title.text = ""
    }
    function getCurrentItem() { return stackView.currentItem }
    function showInitialItem() {
        while (stackView.depth > 1)
            pop()
    }
    function setIntoItem(args) {
        if (stackView.currentItem && typeof stackView.currentItem.set === "function")
            stackView.currentItem.set(args)
    }
    function setCurrentItemToInvisibleState() {
        if (stackView.currentItem)
            stackView.currentItem.visible = false
    }
    // Says for a few seconds, over the page below, that the page `what` saved what was typed.
    function tellSaved(what) {
        savedNotice.notice = qsTr("Saved: %1").arg(what)
        savedNotice.visible = true
        savedTimer.restart()
    }
    function showHint() {
        if (hasHint)
            infoHelp.prepareHint(hintList[0], hintList[1])
    }
    function updateHint() {
        infoHelp.visible = false
        var page = stackView.currentItem
        var name = page && page.pageName !== undefined ? page.pageName : ""
        var info = page ? GuiConfig.getPageInfo(name) : []
        var show = page !== null && GuiConfig.infoHints() && stackView.depth > 0 && !loaderMode
                   && info && info.length === 2
        hintList = show ? [info[0], info[1]] : []
        if (!show)
            console.debug("No info tip for " + name)
    }

    Item {
        id: stackArea
        SplitView.fillWidth: true
        SplitView.preferredWidth: root.width - infoHelp.SplitView.preferredWidth
        clip: true

        Rectangle {
            anchors.fill: parent
            color: GuiConfig.usingApp() === 3 ? GuiConfig.style.textColorOfBlockHeader : GuiConfig.style.backgroundColorOfPage
        }
        // The frame of every page of the stack, the title bar's edges: pages draw from edge to
        // edge of it and keep no margins of their own at its sides.
        Item {
            id: frame
            anchors.fill: parent
            anchors.margins: root.framed ? GuiConfig.style.spacingOfPageBlock : 0
        }
        Rectangle {
            id: titleBar
            visible: stackView.depth > 1
            anchors.top: frame.top
            anchors.left: frame.left
            anchors.right: frame.right
            height: stackView.depth > 1 ? GuiConfig.style.itemHeightWithSpacings : 0
            color: GuiConfig.style.backgroundColorOfDefaultItem
            radius: GuiConfig.style.blockRadius
            BackButton {
                id: backButton
                anchors.left: parent.left
                anchors.leftMargin: GuiConfig.style.itemSpacing
                anchors.verticalCenter: parent.verticalCenter
                visible: stackView.currentItem !== null && stackView.currentItem.backTransitionAvailable !== false
                onClicked: root.pop()
            }
            ThemedText {
                id: title
                readonly property real applyWidth: stackView.currentItem && typeof stackView.currentItem.getApplyButtonWidth === "function"
                                                   ? stackView.currentItem.getApplyButtonWidth() : 0
                // Clear of the buttons on either side by an item's height: closer, a long title
                // reads as part of Apply.
                readonly property real gap: GuiConfig.style.itemHeight
                readonly property real leftRoom: backButton.x + backButton.width + gap
                readonly property real rightRoom: applyWidth + gap
                // Centred in the bar while that keeps it clear of both buttons; a longer title
                // stands in the middle of the room between them instead, rather than beside Apply
                // and far from the back button, and wraps or elides only where that is too small.
                readonly property real centred: parent.width - 2 * Math.max(leftRoom, rightRoom)
                readonly property bool shifted: titleMetrics.advanceWidth > centred
                anchors.verticalCenter: parent.verticalCenter
                x: shifted ? leftRoom : Math.max(leftRoom, rightRoom)
                width: Math.max(0, shifted ? parent.width - leftRoom - rightRoom : centred)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                // Readable on the bar in either theme, as its back arrow and Apply are.
                color: ThemeLogic.textOn(GuiConfig.style, titleBar.color)
                TextMetrics { id: titleMetrics; font: title.font; text: title.text }
                HoverHandler { id: titleHover }
                CustomToolTip {
                    objectName: "wholeTitle"
                    text: title.text
                    visible: titleHover.hovered && title.truncated
                    toolTipOpacityTimer: false
                    y: title.height
                }
            }
        }
        PageNotice {
            id: savedNotice
            objectName: "savedNotice"
            visible: false
            z: 1
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.bottom: frame.bottom
            anchors.bottomMargin: GuiConfig.style.spacingOfPageBlock
            width: Math.min(implicitWidth, frame.width - 2 * GuiConfig.style.spacingOfPageBlock)
            Timer {
                id: savedTimer
                interval: 4000
                onTriggered: savedNotice.visible = false
            }
        }
        // Where an open makes its page, at the size it will have on the stack: unseen and out of
        // the user's reach until the stack takes it.
        Item {
            id: cradle
            anchors.top: frame.top
            anchors.topMargin: stackView.depth > 0 ? GuiConfig.style.itemHeightWithSpacings + GuiConfig.style.spacingOfPageBlock : 0
            anchors.left: frame.left
            anchors.right: frame.right
            anchors.bottom: frame.bottom
            opacity: 0
            enabled: false
        }
        CustomBusyIndicator {
            objectName: "openingMark"
            anchors.centerIn: stackView
            z: 1
            running: root.opening
        }
        StackView {
            id: stackView
            anchors.top: titleBar.bottom
            anchors.topMargin: depth > 1 ? GuiConfig.style.spacingOfPageBlock : 0
            anchors.left: frame.left
            anchors.right: frame.right
            anchors.bottom: frame.bottom
            pushEnter: null
            pushExit: null
            popEnter: null
            popExit: null
            replaceEnter: null
            replaceExit: null
            onCurrentItemChanged: root.updateHint()
        }
        Connections {
            target: stackView.currentItem
            ignoreUnknownSignals: true
            function onSeted(page, title, args) { root.push(page, title, args) }
            function onClosed() {
                var page = stackView.currentItem
                var saved = page && typeof page.savedNow === "function" && page.savedNow() ? title.text : ""
                root.pop()
                if (saved !== "")
                    root.tellSaved(saved)
            }
            function onNeedShowInitialItem() { root.showInitialItem() }
        }
    }
    InfoHelp {
        id: infoHelp
        visible: false
        SplitView.preferredWidth: 10 * GuiConfig.style.itemHeight
        SplitView.minimumWidth: 5 * GuiConfig.style.itemHeight
    }
    Connections {
        target: GuiConfig
        ignoreUnknownSignals: true
        function onInfoHintsChanged(value) { root.updateHint() }
    }
    Connections {
        target: QmlAsserts
        ignoreUnknownSignals: true
        function onHasQmlAssert() { root.pop() }
    }
}
