.pragma library
.import "shared/Items.js" as Items
// Catches chart axes ticking at odd values or steps, and a value axis whose format draws no
// figures (kind "ticks").

// Chart axes whose ticks stand at odd values: a value axis steps by 1, 2, 2.5 or 5 times a power
// of ten from a multiple of its step; a time axis steps by a round span (seconds that divide a
// minute, minutes that divide an hour, hours that divide a day, whole days) from a moment of the
// local day that is a multiple of it. A value axis of a chart that writes the session's numbers
// draws no figure at all in a whole-number format ("%d", "%i"): its ticks stand bare.
var roundSeconds = [1, 2, 5, 10, 15, 20, 30, 40, 60, 120, 180, 240, 300, 600, 900, 1200, 1800, 3600, 7200, 10800,
                    14400, 21600, 43200]
function oddTicks(found, say) {
    var near = function (a, b) { return Math.abs(a - b) <= 1e-6 * Math.max(1, Math.abs(b)) }
    found.charts.forEach(function (chart) {
        var axes = []
        Items.shownSeries(chart).forEach(function (series) {
            ;[chart.axisX(series), chart.axisY(series)].forEach(function (a) {
                if (a && a.visible && axes.indexOf(a) === -1)
                    axes.push(a)
            })
        })
        axes.forEach(function (axis) {
            // A category axis draws its ticks where its labels stand, not `tickCount` of them.
            if (axis.tickCount === undefined || axis.tickCount < 2 || axis.min === undefined || axis.categoriesLabels !== undefined)
                return
            var time = axis.min instanceof Date
            var min = time ? axis.min.getTime() : Number(axis.min), max = time ? axis.max.getTime() : Number(axis.max)
            if (!isFinite(min) || !isFinite(max) || max <= min)
                return
            if (!time && chart.localizeNumbers === true && axis.labelsVisible !== false
                    && /%[-+ #0]*[0-9]*[dic]/.test(String(axis.labelFormat || "")))
                say(chart, "value axis draws no figures: its format \"" + axis.labelFormat + "\" with the session's numbers")
            var step = (max - min) / (axis.tickCount - 1)
            var round
            if (time) {
                var local = min - axis.min.getTimezoneOffset() * 60000
                var seconds = step / 1000
                round = (roundSeconds.some(function (r) { return near(seconds, r) })
                         || (near(seconds / 86400, Math.round(seconds / 86400)) && seconds >= 86400))
                        && near(local / step, Math.round(local / step))
            } else {
                var scale = Math.pow(10, Math.floor(Math.log(step) / Math.LN10 + 1e-9))
                round = [1, 2, 2.5, 5, 10].some(function (m) { return near(step / scale, m) }) && near(min / step, Math.round(min / step))
            }
            if (!round)
                say(chart, (time ? "time" : "value") + " axis ticks every " + (time ? Math.round(step / 1000) + " s" : +step.toPrecision(4))
                    + " from " + (time ? axis.min.toTimeString().substring(0, 8) : +min.toPrecision(6)))
        })
    })
}
