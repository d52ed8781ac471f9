.pragma library
.import "shared/Colours.js" as Colours
// Catches a ring chart's grey part (room left, a figure not known) standing out from the block
// it is drawn on more than its coloured parts may need to (kind "ring").

// A quiet part is grey: its channels this close together.
var greyness = 0.08, quietContrast = 3

function isGrey(c) {
    return Math.max(c.r, c.g, c.b) - Math.min(c.r, c.g, c.b) <= greyness
}
// Every grey slice of a ring (a pie series with a hole) against what the chart is drawn on: a
// light grey on a dark block glares brighter than the figures it stands for.
function rings(found, say) {
    found.charts.forEach(function (chart) {
        var ground = chart.backgroundColor && chart.backgroundColor.a > 0.5 ? chart.backgroundColor
                                                                           : Colours.colourAbove(chart, found.windowColour)
        for (var i = 0; i < chart.count; ++i) {
            var series = chart.series(i)
            if (!series || typeof series.holeSize !== "number" || typeof series.at !== "function")
                continue
            for (var j = 0; j < series.count; ++j) {
                var slice = series.at(j)
                if (!slice || slice.value <= 0 || !isGrey(slice.color))
                    continue
                var ratio = Colours.contrastRatio(slice.color, ground)
                if (ratio > quietContrast)
                    say(chart, "grey ring part \"" + slice.label + "\" " + ratio.toFixed(2) + ":1 against its block (a quiet part at most "
                        + quietContrast + ":1)")
            }
        }
    })
}
