import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import "EditorState.js" as EditorState

// The frame of every property page: Apply in the stack's title bar, Enter applies and Escape goes
// back; the groups of fields sit centred at the top of a page that scrolls only when they do not
// fit, and every group's labels share one column.
CustomPageInStackView {
    id: page
    default property alias groups: column.data
    readonly property alias applyButtonItem: apply
    readonly property alias groupsLayout: column
    readonly property alias scrollView: scroll
    applyButton: hasApply ? apply : null
    property bool applyEnabled: true
    property bool hasApply: true
    // How wide the groups may grow on a wide window: one card of the common form width (two side
    // by side on a page whose FormGrid places them), or the whole frame on a page of tables.
    property real formWidth: LayoutLogic.cardWidth(GuiConfig.style.itemHeight)
    // A page that holds a table lets it take the height left under the groups.
    property bool fillsPage: false
    signal applyClicked()
    // A page the role may not save says so once, over its groups, and shows them read-only: what
    // the role may not save it may not change either. A page that greys Apply for other reasons too
    // says which part is the role's.
    property bool roleRefuses: false
    property string refusalText: qsTr("Your role does not allow saving changes on this page.")
    readonly property alias refusalLine: refusal
    // A page whose groups also hold buttons to other pages greys its own fields instead: the pages
    // they open are the role's to see.
    property bool refusalGreysBlock: true
    readonly property bool readOnly: refusalGreysBlock && refusal.visible
    // The groups this page greyed, given back should the role's refusal lift (the state set() read
    // names a command the role may run). The notices stay readable.
    property var greyedGroups: []
    function greyGroups() {
        var kids = column.children
        if (readOnly) {
            for (var i = 0; i < kids.length; ++i)
                if (kids[i].noticeSeverity === undefined && kids[i].enabled) {
                    kids[i].enabled = false
                    greyedGroups.push(kids[i])
                }
        } else {
            greyedGroups.forEach(function (g) { g.enabled = true })
            greyedGroups = []
        }
    }
    onReadOnlyChanged: greyGroups()
    Component.onCompleted: greyGroups()
    // The user changed a field since the page was filled and has not saved it: the window asks
    // before it throws the page away.
    property bool typedValues: false
    property var watchedFields: []

    // Enter and the button do the same, and neither does anything while the button is refused.
    function applyByKey() {
        if (apply.visible && apply.enabled)
            apply.clicked()
    }
    function goBack() {
        if (backTransitionAvailable)
            closed()
    }
    function formColumns(item, found) {
        for (var i = 0; item && i < item.children.length; ++i) {
            var c = item.children[i]
            // Columns inside columns (a schedule in a group) line up with the rest too.
            if (typeof c.alignLabels === "function" && c.headerText !== undefined)
                found.push(c)
            formColumns(c, found)
        }
        return found
    }
    property var watchedColumns: []
    // Pages that show or rename fields after they are made call it again; a column that changes
    // its width (the window, the hint pane) has it run again once the layout settles.
    function alignLabels() {
        EditorState.watchEdits(column, page.markTyped, watchedFields)
        var columns = formColumns(column, [])
        for (var i = 0; i < columns.length; ++i) {
            columns[i].alignedByPage = true
            if (watchedColumns.indexOf(columns[i]) < 0) {
                columns[i].widthChanged.connect(realign.restart)
                watchedColumns.push(columns[i])
            }
        }
        return LayoutLogic.alignColumns(columns, GuiConfig.style.itemHeight, GuiConfig.style.itemTextSize)
    }
    function markTyped() { typedValues = true }

    focus: true
    Keys.onReturnPressed: applyByKey()
    Keys.onEnterPressed: applyByKey()
    Keys.onEscapePressed: goBack()
    // A page shown again (the one above it closed) takes the keys back.
    onVisibleChanged: if (visible) forceActiveFocus()

    ApplyButton {
        id: apply
        visible: page.hasApply
        enabled: page.applyEnabled
        onClicked: {
            // A field being typed in gives up its text first; a number it refuses saves nothing.
            forceActiveFocus()
            if (page.numbersRefused(column))
                return
            var saved = page.commands.tally.succeeded
            page.runApply(page.applyClicked)
            // A page that stays open once its values went through holds nothing unsaved.
            if (page.commands.tally.succeeded > saved)
                page.typedValues = false
        }
    }
    CustomScrollView {
        id: scroll
        ScrollContent {
            id: content
            width: scroll.roomWidth
            column: column
            least: page.fillsPage ? scroll.viewport.height : 0
            ColumnLayout {
                id: column
                // In the middle of the page's frame, under the title bar's: a scroll bar shown at
                // the right narrows the column on both sides, and moves the groups only where a
                // card would otherwise reach it.
                readonly property real centredRoom: 2 * parent.width - scroll.width
                width: Math.min(parent.width, page.formWidth,
                                Math.max(centredRoom, LayoutLogic.cardWidth(GuiConfig.style.itemHeight)))
                height: parent.height
                x: Math.max(0, Math.min((scroll.width - width) / 2, parent.width - width))
                spacing: GuiConfig.style.spacingOfPageBlock
                PageNotice {
                    id: refusal
                    objectName: "roleRefusal"
                    visible: page.hasApply && page.roleRefuses
                    notice: page.refusalText
                }
            }
        }
    }
    Timer {
        id: realign
        interval: 0
        onTriggered: page.alignLabels()
    }
    // Once the page and its groups are made (and set() has filled them), not in the middle of it.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            page.alignLabels()
            page.forceActiveFocus()
        }
    }
}
