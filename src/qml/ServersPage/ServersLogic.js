.pragma library
// The servers page's chart data: the watcher's array texts turned into samples and merged into
// what each chart already shows, and the value axes.

// "{1,2,3}" -> ["1", "2", "3"]; a missing or empty array gives none.
function splitArray(value) {
    if (value === undefined || value === null)
        return []
    var text = String(value)
    if (text.length < 2)
        return []
    var inner = text.substring(1, text.length - 1)
    return inner === "" ? [] : inner.split(",")
}

// Pairs (time in ms, value), oldest first. The watcher reads the newest ids first; sorting by
// time also copes with samples whose ids do not follow their times.
function captured(timesText, valuesText) {
    var times = splitArray(timesText)
    var values = splitArray(valuesText)
    var out = []
    for (var i = 0; i < times.length && i < values.length; ++i)
        out.push([Number(times[i]), Number(values[i])])
    return out.reverse().sort(function (a, b) { return a[0] - b[0] })
}

// The chart's next data: new samples appended after those already shown (a sample the chart
// holds is not appended again), at most `maxLimit` kept; while the pointer rests on a chart
// the data stays as it is.
function merge(data, samples, maxLimit, hovering) {
    if (data.length === 0)
        return samples.slice(Math.max(0, samples.length - maxLimit))
    if (samples.length === 0)
        return data
    var fresh = samples
    for (var i = samples.length - 1; i >= 0; --i) {
        if (data.length < i + 1)
            continue
        if (data[data.length - 1 - i][0] === samples[0][0]) {
            fresh = samples.slice(i + 1)
            break
        }
    }
    if (hovering)
        return data
    var keep = Math.max(0, maxLimit - fresh.length)
    var out = data.length > keep ? data.slice(data.length - keep) : data.slice()
    return out.concat(fresh)
}

// The largest value seen: raised by the data, never lowered.
function raisedMax(yMax, data) {
    var m = yMax
    for (var i = 0; i < data.length; ++i)
        m = Math.max(m, data[i][1])
    return m
}

// The time range every chart of a group shares: from the earliest to the latest sample of all.
function sharedRange(charts) {
    var min = Infinity, max = -Infinity
    charts.forEach(function (d) {
        if (d.length === 0)
            return
        min = Math.min(min, d[0][0])
        max = Math.max(max, d[d.length - 1][0])
    })
    return min === Infinity ? null : { min: min, max: max }
}

// The time axis over `range` (milliseconds): it spans the samples, first to last, and names at
// most `ticks` moments within it on round times one round step apart (every 5 s, 10 s, 40 s,
// 1 min...): ticks at the samples' own odd moments (01:53:32, 01:54:05) read as noise, and an
// axis stretched to round ends ran on past the last sample.
var TIME_STEPS = [1, 2, 5, 10, 15, 20, 30, 40, 60, 120, 180, 240, 300, 600, 900, 1200, 1800, 3600, 7200, 10800, 14400, 21600,
                  43200, 86400]
function timeAxis(range, ticks) {
    var most = Math.max(2, ticks)
    // Round in the local day, whose hours the labels show.
    var local = -new Date(range.min).getTimezoneOffset() * 60000
    var step = TIME_STEPS[TIME_STEPS.length - 1] * 1000
    for (var i = 0; i < TIME_STEPS.length; ++i) {
        var s = TIME_STEPS[i] * 1000
        var first = Math.ceil((range.min + local) / s) * s - local
        if (Math.floor((range.max - first) / s) + 1 <= most) {
            step = s
            break
        }
    }
    var moments = []
    for (var t = Math.ceil((range.min + local) / step) * step - local; t <= range.max; t += step)
        moments.push(t)
    return { min: range.min, max: range.max, step: step, moments: moments }
}

// The sample nearest to `time`, or -1.
function nearest(data, time) {
    var best = -1, dist = Infinity
    for (var i = 0; i < data.length; ++i) {
        var d = Math.abs(data[i][0] - time)
        if (d < dist) {
            dist = d
            best = i
        }
    }
    return best
}

// The servers tree's node kinds: 1 media server, 2 pool, 0 storage. What the right side shows
// for a pool or a storage, by the pool's storage type name.
var poolTables = {
    "File system": ["localFSTableView", "storage_local_catalogs.pool"],
    "Block device": ["blockDevicesTableView", "storage_block_devices.pool"],
    "Cloud": ["cloudsTableView", "s3_clouds.pool"],
    "Tape library, LTFS": ["tapeCartridgesTableView", "tape_cartriges.pool"],
    "Tape library, Native": ["tapeCartridgesTableView", "tape_cartriges.pool"]
}
var storagePages = {
    "File system": "localFSProperties",
    "Block device": "blockDevicesProperties",
    "Cloud": "cloudsProperties",
    "Tape library, LTFS": "tapeCartridgesProperties",
    "Tape library, Native": "tapeCartridgesProperties"
}

// [page key, args] for the right side, or null when it stays empty.
function rightSide(type, id, typeName) {
    if (type === 1)
        return ["serverInfo", [id]]
    if (type === 2) {
        var t = poolTables[typeName]
        return t ? [t[0], [[t[1], id]]] : null
    }
    if (type === 0) {
        var p = storagePages[typeName]
        return p ? [p, ["edit", id]] : null
    }
    return null
}

// The commands after which the tree is read again.
function reloadsAfterCatalogue(command, ks) {
    return [ks.RemovePool, ks.AddPool, ks.UpdatePool, ks.DeleteMediaServer, ks.UpdateLCStorage, ks.DeleteLCStorage,
            ks.UpdateBlockDeviceStorage, ks.AddCloudStorage, ks.UpdateCloudStorage, ks.RemoveCloudStorage].indexOf(command) !== -1
}
var serverReloadCommands = [284, 279, 278, 322, 321, 320]
