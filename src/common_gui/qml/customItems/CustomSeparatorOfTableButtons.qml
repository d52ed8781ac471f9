import QtQuick 2.15
import QtQuick.Layouts 1.15

// A divider between groups of a table's toolbar buttons. It shows only where it parts two groups
// that each show an action: beside a hidden action, at either end or next to another divider it
// would leave a hole a button wide, which reads as a button missing.
Rectangle {
    id: root
    // The page may do without it; it shows only where it parts two groups, too.
    property bool wanted: true
    // Set by the toolbar like its buttons'; the divider stays as it is.
    property bool isSmall: false
    readonly property bool isSeparator: true

    visible: wanted && parts
    color: "transparent"
    width: GuiConfig.style.itemSpacing
    height: GuiConfig.style.itemHeight
    Layout.preferredWidth: width
    Layout.preferredHeight: height
    function getWidthWithLabel() { return width }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}

    // A visible action before it and after it, and no other divider wanted between it and the
    // action before: of two dividers with nothing between them the first one shows.
    readonly property bool parts: {
        var kids = parent ? parent.children : []
        var me = -1
        for (var i = 0; i < kids.length; ++i)
            if (kids[i] === root)
                me = i
        var action = function (c) {
            return c && c.isSeparator !== true && c.visible && typeof c.getWidthWithLabel === "function"
                    && c.getWidthWithLabel() > 0 && (root.parent.defaultSet === undefined || c !== root.parent.defaultSet)
        }
        var before = false, after = false
        for (var b = me - 1; b >= 0 && !before; --b) {
            if (kids[b].isSeparator === true && kids[b].wanted)
                return false
            before = action(kids[b])
        }
        for (var a = me + 1; a < kids.length && !after; ++a)
            after = action(kids[a])
        return me >= 0 && before && after
    }

    // A thin line in the theme's text colour, faded: a divider, not a control.
    Rectangle {
        anchors.centerIn: parent
        width: 1
        height: 0.6 * parent.height
        color: GuiConfig.style.textColorOfEnabledItem2
        opacity: 0.35
    }
}
