.import QtQml 2.15 as QQml
// What page tests against the substitute server and its catalogue share beside PageTest.js, given
// their TestCase `tc`: the catalogue's rows, the server's request log, the pages and their shots.

// The rows `statement` gives; none is fine, a failure is not.
function rows(tc, statement) {
    var r = SimServer.sql(statement)
    tc.verify(r.length === 0 || r[0].indexOf("<failed") !== 0, statement + " -> " + r[0])
    return r
}

// The request log lines since `from` that hold `marker`.
function sentSince(from, marker) {
    return SimServer.requests().slice(from).filter(function (l) { return l.indexOf(marker) !== -1 })
}

// The window `shown` stands in, through the shared saver, once it is drawn.
function shot(tc, shown, name) {
    if (screenshotDir === "")
        return
    tc.waitForRendering(shown)
    tc.verify(Screenshots.save(shown, name), name)
}

// The page of `url` made under `parent` at its size and given its arguments.
function page(tc, parent, url, args) {
    var c = Qt.createComponent(url)
    tc.compare(c.status, QQml.Component.Ready, c.errorString())
    var p = tc.createTemporaryObject(c, parent, { width: parent.width, height: parent.height })
    tc.verify(p !== null)
    p.set(args)
    return p
}
