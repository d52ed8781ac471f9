import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import "ButtonPresets.js" as Presets
import "ThemeLogic.js" as ThemeLogic

// A labelled button with an arrow that opens a drop-down of actions.
Rectangle {
    id: root
    // The actions: [label, icon, action, enabled, argument, refusal], the last three optional. A
    // greyed entry with a refusal (who may run it) shows it while the pointer rests on it, as a
    // greyed toolbar button shows its own.
    property var contextMenuList: []
    // An entry's icon: an image source, or the name of a labelled button preset whose icon it takes.
    function iconOf(icon) {
        var preset = icon ? Presets.labelledPreset(icon) : null
        if (preset)
            return imageSource[preset.icon] || ""
        return icon ? icon : ""
    }
    // Icon only, the label as a tooltip (set by a toolbar).
    property bool isSmall: false
    // The labelled button itself, whose state picks its preset.
    property alias button: inner
    // Why the actions are unavailable, as on a labelled button.
    property alias refusal: inner.refusal
    property alias reason: inner.reason
    property alias hoveredWhileDisabled: inner.hoveredWhileDisabled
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

    // An action is enabled unless its fourth entry says false.
    function actionEnabled(a) { return a.length < 4 || a[3] === undefined || a[3] === true }
    // Why a greyed action is unavailable; "" for an enabled one.
    function actionRefusal(a) { return !actionEnabled(a) && a.length > 5 && a[5] ? String(a[5]) : "" }
    // Set by a toolbar over a table: runs a chosen entry once the table holds its own rows
    // (LayoutLogic.actOnOwnRows); null runs it at once.
    property var whenReady: null
    // Closes the drop-down and runs an enabled action: at once, or once the rows are there, as
    // the list then has it, if it is still enabled.
    function runAction(a) {
        menu.close()
        if (!actionEnabled(a) || typeof a[2] !== "function")
            return
        if (typeof whenReady !== "function")
            return run(a)
        var text = String(a[0])
        whenReady(function () {
            if (!root || !root.enabled || !root.contextMenuList)
                return
            var now = root.contextMenuList.filter(function (e) { return String(e[0]) === text })[0]
            if (now && root.actionEnabled(now) && typeof now[2] === "function")
                root.run(now)
        })
    }
    function run(a) {
        if (a.length > 4 && a[4] !== undefined)
            a[2](a[4])
        else
            a[2]()
    }
    // Opens the drop-down, as wide as its widest entry.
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
        font.family: TextRoles.family
        font.pixelSize: TextRoles.body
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
    // The arrow opens the menu too: the whole button is its target, under the labelled button,
    // so that the arrow alone is no sliver to aim at.
    MouseArea {
        z: -1
        anchors.fill: parent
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
        padding: 1
        height: (root.contextMenuList ? root.contextMenuList.length : 0) * GuiConfig.style.itemHeightWithSpacings + 2 * padding
        // The panel of the row menus: a theme's input ground may be see-through (the dark one's
        // is), and the entries would stand on the rows below.
        background: Rectangle {
            color: GuiConfig.style.backgroundColorOfPageBlock
            border.color: GuiConfig.style.frameColorOfItem
            radius: GuiConfig.style.itemRadius
        }
        contentItem: Column {
            Repeater {
                model: root.contextMenuList
                Rectangle {
                    id: row
                    // From the list itself: the repeater's copy of an entry loses its function.
                    readonly property var action: root.contextMenuList[index]
                    readonly property bool on: root.actionEnabled(action)
                    readonly property string refusal: root.actionRefusal(action)
                    readonly property bool hot: on && rowMouse.containsMouse
                    width: menu.width - 2 * menu.padding
                    height: GuiConfig.style.itemHeightWithSpacings
                    color: hot ? GuiConfig.style.backgroundColorOfDefaultItem : "transparent"
                    CustomImage {
                        id: rowIcon
                        x: GuiConfig.style.itemSpacing
                        anchors.verticalCenter: parent.verticalCenter
                        width: 0.6 * GuiConfig.style.itemHeight
                        height: width
                        source: root.iconOf(row.action[1])
                        color: !row.on ? GuiConfig.style.textColorOfDisabledItem2
                             : row.hot ? ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem) : GuiConfig.style.backgroundColorOfDefaultItem
                    }
                    ThemedText {
                        anchors.left: rowIcon.right
                        anchors.leftMargin: GuiConfig.style.itemSpacing
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.action[0]
                        color: !row.on ? GuiConfig.style.textColorOfDisabledItem2
                             : row.hot ? ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem) : GuiConfig.style.textColorOfEnabledItem2
                    }
                    // A greyed entry keeps its hover, for its refusal; a press on it runs nothing.
                    MouseArea {
                        id: rowMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: if (row.on) root.runAction(row.action)
                    }
                    readonly property alias tip: tip
                    CustomToolTip {
                        id: tip
                        text: row.refusal
                        visible: row.refusal !== "" && rowMouse.containsMouse
                        toolTipOpacityTimer: false
                        y: row.height
                    }
                }
            }
        }
    }
}
