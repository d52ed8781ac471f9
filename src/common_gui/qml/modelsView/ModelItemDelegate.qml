import QtQuick 2.15
import customItems 1.0
import "TableViewLogic.js" as Logic

// One cell: the value's text in a rounded badge whose colours a page may set per value. Numbers,
// sizes and dates stand on the right; an elided text shows whole in a tooltip, a path elided
// at its start.
Item {
    id: root
    // The model column of the cell, -1 for none.
    readonly property int role: styleData.role !== undefined && String(styleData.role).indexOf("col") === 0
                                ? Number(String(styleData.role).substring(3)) : -1
    // What the model worked out once for the value (its text, side and kind: the table model's
    // face roles, cellface.h); undefined over a model without faces, and for values a face does
    // not cover, whose cells work the same out here (TableViewLogic.js).
    readonly property var face: {
        var f = typeof model !== "undefined" && model && role >= 0 ? model["face" + role] : undefined
        return f !== undefined && f !== null && f.valid ? f : undefined
    }
    // The text the cell stands for; a page words its values by setting it.
    property string convertedText: defaultText()
    property alias textAlias: label
    // Columns a page knows hold figures (ids, counts) stand on the right whatever a cell holds;
    // others by their value, so a date or a size is never drawn as text.
    property var figureRoles: []
    property bool rightAligned: figureRoles.indexOf(role) !== -1 || alignsRight()
    // A status pill, a Yes/No value or an address: its column is never narrowed below it, since a
    // cut pill ("Выполне…") reads as several statuses at once and a cut address as another one.
    readonly property bool keptWhole: pill || __kind.address
                                      || (__ownText ? face.yesNo : Logic.isYesNo(styleData.value, convertedText))
    // A domain name: its column keeps it whole while other texts can give way.
    readonly property bool hostName: __kind.host
    // A value drawn in a coloured pill, whose border needs the room around its text.
    readonly property bool pill: badge.color.a > 0
    // The cell's column keeps the room around its text however crowded the table: a pill's
    // border, or a mark a page draws beside the text, stands in it.
    property bool keepsRoom: pill
    // The page's colours for a badge: (which, role, value, row, cell) gives the border (0) or the
    // fill (1); it reads other columns of the row through cell.rowValue.
    property var conditionFunction: null
    // Badge colours set through paintValue, keyed by column and value.
    property var paintedValues: ({})

    // Another column's value in the cell's row, read through the row's own model object, so that a
    // binding that reads it follows that column: a swap tells views only the columns that changed,
    // and a cell of another column is not told.
    function rowValue(modelApi, column) {
        var key = "col" + column
        if (typeof model !== "undefined" && model && model.hasOwnProperty(key))
            return model[key]
        return modelApi && styleData.row >= 0 ? modelApi.get(styleData.row, column) : undefined
    }
    // The value's own text (TableViewLogic.cellText), which a page that words some values
    // shows for the rest.
    function defaultText() { return face !== undefined ? face.text : Logic.cellText(styleData.value) }
    // The shown text stands on the right by its value (TableViewLogic.alignsRight).
    function alignsRight() { return __ownText ? face.right : Logic.alignsRight(styleData.value, convertedText) }
    // The colour paintValue registered for the cell's value, else none.
    function __paint(which) {
        var painted = Logic.paintOf(paintedValues, role, styleData.value)
        return painted ? painted[which] : "transparent"
    }
    // Colours the badges of a value, in one column or (no forRole) in all.
    function paintValue(value, backgroundColor, borderColor, forRole) {
        var map = paintedValues
        map[(forRole === undefined ? -1 : forRole) + ":" + value] = { background: backgroundColor, border: borderColor }
        paintedValues = map
    }

    // The shown text is the model's: its kind is the face's. A text a page words is looked at
    // here, once per text (TableViewLogic.textKind).
    readonly property bool __ownText: face !== undefined && convertedText === face.text
    readonly property var __kind: __ownText ? face : Logic.textKind(convertedText)

    implicitHeight: GuiConfig.style.tableViewRowHeight
    // The room kept on each side of the text: the header's for its title, or a pill's border
    // with its padding and the least room outside it.
    function __sideRoom() {
        return keepsRoom ? Logic.pillSideRoom(GuiConfig.style.itemSpacing) : 2 * GuiConfig.style.itemSpacing
    }
    // The same room on each side as the header gives its title. A moment is measured
    // whole even while it shows its minutes; other texts as the label lays them out. Both
    // measured apart from the label, whose text follows from the width.
    readonly property int wholeWidth: Math.ceil(minutesText === "" ? measure(convertedText === "" ? "\u2014" : convertedText)
                                                                   : advance(convertedText))
    implicitWidth: wholeWidth + 2 * __sideRoom()
    // A moment whose column has no room for its seconds shows its minutes: a coarser moment, where
    // a cut one would read as another; the tooltip keeps the seconds. `leastWidth` is the width
    // below which the text itself is cut.
    readonly property string minutesText: __kind.minutes
    readonly property int minutesWidth: minutesText === "" ? 0 : Math.ceil(advance(minutesText))
    readonly property real leastWidth: minutesText === "" ? implicitWidth : minutesWidth + 2 * __sideRoom()
    // The room kept beside the text: less in a crowded table before the text is cut; the same
    // in every cell of a column and its title, where the table measured them.
    readonly property var columnTexts: __table !== null && __table.textWidths !== undefined ? __table.textWidths[role] : undefined
    readonly property int inset: columnTexts !== undefined ? Logic.columnInset(width, columnTexts, 2 * GuiConfig.style.itemSpacing, GuiConfig.style.itemSpacing)
                               : Logic.inset(width, minutesText === "" ? [wholeWidth] : [wholeWidth, minutesWidth],
                                             2 * GuiConfig.style.itemSpacing, keepsRoom ? Logic.pillInset(GuiConfig.style.itemSpacing) : undefined)
    // A path's last name after the ellipsis it is cut to: its column keeps that whole.
    readonly property int nameWidth: __kind.path ? Math.ceil(measure(__kind.pathEnd)) : 0
    // A text's width as the label lays it out, and its advance (CellMetrics: the cells' font,
    // measured once per text for every cell).
    function measure(text) { return CellMetrics.laidOut(text) }
    function advance(text) { return CellMetrics.advance(text) }

    Rectangle {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        // Where the value stands: as every value of its column does, where the table measured them
        // (a dash, or a page's word among figures, on the same side as the rest), else by its own.
        x: (root.columnTexts !== undefined && root.columnTexts.right !== undefined ? root.columnTexts.right
                                                                                  : root.rightAligned)
           ? parent.width - width - outer : outer
        // The room beside the text, half outside the badge and half inside it; a pill keeps its
        // padding inside its border and the rest outside, at least the room a text keeps from the
        // divider (its column keeps `pillInset`).
        readonly property int outer: root.pill ? Math.max(Logic.leastInset, root.inset - Logic.pillPadding(GuiConfig.style.itemSpacing))
                                               : Math.floor(root.inset / 2)
        readonly property int inner: root.inset - outer
        width: Math.min(label.implicitWidth + 2 * inner, parent.width - 2 * outer)
        // A pill keeps its padding inside its border (TableViewLogic.pillPadding).
        height: label.implicitHeight + (root.pill ? Logic.pillPadding(GuiConfig.style.itemSpacing) : GuiConfig.style.itemSpacing)
        radius: GuiConfig.style.itemRadius === 0 ? 0 : height / 2.5
        border.width: 1
        border.color: root.conditionFunction ? root.conditionFunction(0, root.role, styleData.value, styleData.row, root)
                    : root.__paint("border")
        color: root.conditionFunction ? root.conditionFunction(1, root.role, styleData.value, styleData.row, root)
             : root.__paint("background")
        ThemedText {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * badge.inner)
            // A path keeps its end, the file name that tells its rows apart: its column's cells all
            // hold paths, or this one does.
            elide: root.pathColumn || root.__kind.path ? Text.ElideLeft : Text.ElideRight
            // A cell without a value says so with a dash, as the read-only fields of the property
            // pages do: a blank reads as a value not yet loaded.
            // A moment shows its minutes only once even the least room beside it leaves no room
            // for its seconds.
            text: root.convertedText === "" ? "\u2014"
                : root.minutesText !== "" && root.width - 2 * Logic.leastInset < root.wholeWidth ? root.minutesText
                : root.convertedText
            // The status fills are light in every theme: their text is the theme's status text
            // colour, never the page text colour (light on a light fill in the dark theme).
            color: root.pill ? GuiConfig.style.textColorStatus : GuiConfig.style.textColorOfEnabledItem2
        }
    }
    readonly property bool pathColumn: __table !== null && __table.pathRoles !== undefined
                                       && __table.pathRoles.indexOf(role) !== -1
    // The table whose pointer and column widths the cell follows, through the loader that holds
    // it: a row is made before the list takes it in, so the cell's parents do not reach the table
    // yet when the cell is complete.
    readonly property Item __table: parent && parent.__column ? parent.__column.__view : null
    readonly property bool __pointed: (label.truncated || (convertedText !== "" && label.text !== convertedText))
                                      && __table !== null && __table.__pointerInside === true
                                      && contains(mapFromItem(__table, __table.__pointer.x, __table.__pointer.y))
    // Made only while wanted: a tooltip per cell would be thousands of popups on a long table.
    // Below the cell, never over it: a tooltip under the pointer would take the click meant for
    // the row.
    Loader {
        active: root.__pointed
        sourceComponent: Item {
            y: root.height
            CustomToolTip {
                y: 0
                text: root.convertedText
                visible: true
                toolTipOpacityTimer: false
            }
        }
    }
}
