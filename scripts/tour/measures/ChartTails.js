.pragma library
.import "shared/Items.js" as Items
// Catches a chart whose time or value axis along x runs on before its first point or past its
// last, an empty stretch that reads as time with nothing measured (kind "tail").

// Room beyond the points, as a share of the axis, that still counts as spanning them.
var slack = 0.02

function xOf(v) {
    return v instanceof Date ? v.getTime() : Number(v)
}
// The x range of the points a series draws (an area series draws its upper line's), or null.
function pointsRange(series) {
    var line = series.upperSeries !== undefined ? series.upperSeries : series
    if (!line || typeof line.at !== "function" || !(line.count > 0))
        return null
    var lo = Infinity, hi = -Infinity
    for (var i = 0; i < line.count; ++i) {
        var p = line.at(i)
        // A bar series' sets and a pie's slices are no points.
        if (!p || typeof p.x !== "number")
            return null
        var x = p.x
        lo = Math.min(lo, x)
        hi = Math.max(hi, x)
    }
    return { min: lo, max: hi }
}
function chartTails(found, say) {
    found.charts.forEach(function (chart) {
        var axes = []
        Items.shownSeries(chart).forEach(function (series) {
            var axis = chart.axisX(series)
            var r = pointsRange(series)
            if (!axis || !axis.visible || axis.min === undefined || r === null)
                return
            var k = axes.map(function (a) { return a.axis }).indexOf(axis)
            if (k < 0)
                axes.push({ axis: axis, min: r.min, max: r.max })
            else {
                axes[k].min = Math.min(axes[k].min, r.min)
                axes[k].max = Math.max(axes[k].max, r.max)
            }
        })
        axes.forEach(function (a) {
            var min = xOf(a.axis.min), max = xOf(a.axis.max)
            if (!isFinite(min) || !isFinite(max) || max <= min || a.max <= a.min)
                return
            var room = slack * (max - min)
            if (max - a.max > room || a.min - min > room)
                say(chart, "the x axis runs " + Math.round(100 * Math.max(max - a.max, a.min - min) / (max - min))
                    + " % of its length beyond the points")
        })
    })
}
