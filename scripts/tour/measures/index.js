.pragma library
.import "BareNotices.js" as BareNotices
.import "BareSizes.js" as BareSizes
.import "ChartTails.js" as ChartTails
.import "ClippedTexts.js" as ClippedTexts
.import "Contrast.js" as Contrast
.import "CoveredStrips.js" as CoveredStrips
.import "CrammedRows.js" as CrammedRows
.import "CrowdedColumns.js" as CrowdedColumns
.import "CutBesideCut.js" as CutBesideCut
.import "CutChoices.js" as CutChoices
.import "DeadControls.js" as DeadControls
.import "FewestCut.js" as FewestCut
.import "Forms.js" as Forms
.import "Frame.js" as Frame
.import "GreyedControls.js" as GreyedControls
.import "Ground.js" as Ground
.import "HiddenBelow.js" as HiddenBelow
.import "HitAreas.js" as HitAreas
.import "JoinedFigures.js" as JoinedFigures
.import "Hubs.js" as Hubs
.import "Marks.js" as Marks
.import "NoticeEdges.js" as NoticeEdges
.import "OddTicks.js" as OddTicks
.import "Overlaps.js" as Overlaps
.import "PickLists.js" as PickLists
.import "Pills.js" as Pills
.import "Plurals.js" as Plurals
.import "Rail.js" as Rail
.import "RawValues.js" as RawValues
.import "RefusedForms.js" as RefusedForms
.import "RoomWhileCut.js" as RoomWhileCut
.import "Rings.js" as Rings
.import "SidewaysViews.js" as SidewaysViews
.import "SortMarks.js" as SortMarks
.import "TableFit.js" as TableFit
.import "TableWidths.js" as TableWidths
.import "Tabs.js" as Tabs
.import "Toolbars.js" as Toolbars
.import "UnreadableColumns.js" as UnreadableColumns
.import "UnreadableTexts.js" as UnreadableTexts
.import "Untranslated.js" as Untranslated
.import "shared/Colours.js" as Colours
.import "shared/Items.js" as Items
.import "shared/Walk.js" as Walk
// The measures the page tour (Tour.qml) runs on every shot and page tests run on their items,
// one fault of the screen to a file beside this one. measure() runs them all and returns one
// finding per fault: { kind, path, detail }, the path naming the item by the types and object
// names above it (shared/Items.js); Allowed.js names the findings the system's own texts and
// layouts make on purpose.

// The window's default size: there a table shows all its columns without scrolling sideways.
var defaultWidth = TableFit.defaultWidth, defaultHeight = TableFit.defaultHeight

function pathOf(item, root) {
    return Items.pathOf(item, root)
}
function frameFaults(root, say) {
    Frame.frameFaults(root, say)
}
function formFaults(root, say, shared, shot) {
    Forms.formFaults(root, say, shared, shot)
}
function translatedSources(ts) {
    return Untranslated.translatedSources(ts)
}

// Every finding on the shown items under root, within bounds (the window's size). Options:
// `isHeader` tells a table's column header, whose sort mark is checked against the rows;
// `atDefaultSize` says the window has the default size; `forms` and `shot` carry the run's first
// form and name the shot; `windowColour` and `pageColour` are the window's and the theme's
// page colour; `programTexts` (translatedSources()) and `valueNames` turn on the untranslated
// texts' measure.
function measure(root, bounds, options) {
    options = options || {}
    var found = Walk.collect(root, bounds)
    found.root = root
    var out = []
    var seen = {}
    var sayAs = function (kind) {
        return function (item, detail) {
            var path = Items.pathOf(item, root)
            var key = kind + "|" + path + "|" + detail
            if (seen[key])
                return
            seen[key] = true
            out.push({ kind: kind, path: path, detail: detail })
        }
    }
    ClippedTexts.clippedTexts(found, sayAs("clipped"))
    var metrics = Qt.createQmlObject("import QtQuick 2.15; TextMetrics {}", root)
    try {
        UnreadableTexts.unreadableTexts(found, sayAs("clipped"), metrics)
        TableWidths.tableWidths(found, sayAs("widths"), metrics)
        UnreadableColumns.unreadableColumns(found, sayAs("unreadable"), metrics)
        CutBesideCut.cutBesideCut(found, sayAs("room"), metrics)
        RoomWhileCut.roomWhileCut(found, sayAs("room"), metrics, sayAs("sideways"))
        FewestCut.fewestCut(found, sayAs("room"), metrics)
    } finally {
        metrics.destroy()
    }
    SidewaysViews.sidewaysViews(found, sayAs("sideways"))
    Overlaps.overlaps(found, sayAs("overlap"))
    CoveredStrips.coveredStrips(found, sayAs("overlap"))
    CutChoices.cutChoices(found, sayAs("clipped"))
    DeadControls.deadControls(found, sayAs("dead"))
    GreyedControls.greyedControls(found, sayAs("greyed"))
    RefusedForms.refusedForms(found, sayAs("refused"))
    RawValues.rawValues(found, sayAs("raw"))
    if (options.isHeader)
        SortMarks.sortMarks(found, sayAs("raw"), options.isHeader)
    Rail.railFaults(root, sayAs("rail"))
    OddTicks.oddTicks(found, sayAs("ticks"))
    ChartTails.chartTails(found, sayAs("tail"))
    Toolbars.toolbarFaults(root, sayAs("toolbar"))
    Tabs.tabFaults(root, sayAs("tabs"))
    BareNotices.bareNotices(found, sayAs("notice"))
    NoticeEdges.noticeEdges(found, sayAs("notice"))
    CrowdedColumns.crowdedColumns(found, sayAs("gaps"))
    TableFit.tableFitFaults(found, sayAs("columns"), options.atDefaultSize === true)
    Pills.pillFaults(found, sayAs("pill"))
    CrammedRows.crammedRows(root, sayAs("crammed"))
    BareSizes.bareSizes(found, sayAs("raw"))
    JoinedFigures.joinedFigures(found, sayAs("joined"))
    Plurals.pluralFaults(found, sayAs("plural"))
    PickLists.pickLists(found, sayAs("pick"))
    Marks.marks(found, sayAs("marks"))
    Frame.frameFaults(root, sayAs("frame"))
    Frame.headerFaults(root, sayAs("frame"), options.forms, options.shot)
    Forms.formFaults(root, sayAs("form"), options.forms, options.shot)
    found.windowColour = Colours.colourAbove(root, options.windowColour || Qt.rgba(1, 1, 1, 1))
    Contrast.contrastFaults(found, sayAs("contrast"))
    Rings.rings(found, sayAs("ring"))
    HitAreas.hitAreaFaults(found, sayAs("hit"))
    Ground.groundFaults(root, sayAs("ground"), options.pageColour)
    Hubs.hubFaults(found, sayAs("hub"))
    HiddenBelow.hiddenBelow(root, bounds, sayAs("below"))
    if (options.programTexts)
        Untranslated.untranslatedTexts(found, sayAs("untranslated"), options.programTexts, root, options.valueNames)
    return out
}
