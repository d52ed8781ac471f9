.pragma library
// The tour's walk along a page's route (Routes.js), one step after another, through the
// driver's (Tour.qml) waits, clicks and reports: `tour` is the driver.

// Walks route (see Routes.js) and shoots the page it ends on as n.
function walk(tour, n, route) {
    tour.walking = n
    tour.closeDialog("after " + tour.lastShot)
    var page
    try {
        page = tour.openFirst(route[0])
    } catch (e) {
        // A page that finds it cannot work asserts; the stack pops it a moment later.
        tour.selfClosed.push(n)
        tour.log("CLOSED " + n + ": " + route[0][0] + " asserted: " + e.message)
        tour.capture(n)
        return
    }
    if (!page) {
        tour.fail(n, route[0][0] + " did not load")
        tour.next()
        return
    }
    step(tour, n, route, 1)
}
function step(tour, n, route, at) {
    if (at === route.length) {
        var page = tour.stack().topPage
        var shoot = function () {
            tour.capture(n, false, function () {
                if (tour.stack().topPage !== page) {
                    tour.selfClosed.push(n)
                    tour.log("CLOSED " + n + ": the page closed itself when opened by " + JSON.stringify(route))
                }
            })
        }
        if (route.length === 1)
            return shoot()
        // A page opened on the way that finds the role may not use it closes again at once,
        // saying why; the look after the click sees that only when the page closed before it.
        tour.waitFor(function () { return tour.stack().topPage !== page }, function (closedAgain) {
            if (closedAgain && tour.dialogShown())
                return tour.notForRole(n, JSON.stringify(route[at - 1]) + " opened a page that closed again")
            shoot()
        }, tour.settleTimeout)
        return
    }
    var a = route[at]
    var what = JSON.stringify(a)
    var onward = function () { step(tour, n, route, at + 1) }
    var below = tour.stack().topPage
    // The new page is on top once the one below is no longer. A page that refuses the role
    // closes again with a notification saying so.
    var opened = function (ok) {
        if (!ok) {
            tour.closeDialog(n)
            return tour.notForRole(n, what + " is not shown or not enabled")
        }
        if (a[2] === false)
            return onward()
        tour.waitFor(function () { return tour.stack().topPage !== below && tour.stack().topPage.visible }, function (ok, how) {
            if (ok)
                return onward()
            if (tour.dialogShown())
                return tour.notForRole(n, what + " opened a page that closed again")
            tour.fail(n, what + " opened no page" + tour.busyAllAlong(how))
            tour.next()
        })
    }
    if (a[0] === "row" || a[0] === "rows") {
        var table = null, row = -1, clicked = 0
        var count = a[0] === "rows" ? a[1] : 1
        tour.waitFor(function () {
            table = tour.tableOf(a[3])
            if (!table || !table.modelIsLoaded)
                return false
            row = tour.rowOf(table, a[1] === undefined || a[0] === "rows" ? undefined : a[1], a[2])
            if (row < 0 || table.rowCount < count)
                return false
            if (table.selectionCount >= count && (a[0] === "rows" || a[1] === undefined
                    || String(table.getCurrent(a[1])) === String(a[2])))
                return true
            // A click that a refresh of the table undid is repeated, as a user would.
            if (Date.now() - clicked > 1000) {
                clicked = Date.now()
                table.selection.clear()
                tour.clickRow(table, row)
                for (var r = 1; r < count; ++r)
                    tour.clickRow(table, row + r, Qt.ControlModifier)
            }
            return false
        }, function (ok, how) {
            if (ok)
                return onward()
            tour.fail(n, what + ": " + (!table ? "no table" : !table.modelIsLoaded ? "the table did not load"
                                   : row < 0 || table.rowCount < count ? "no such row in the demo data" : "the click selected nothing")
                 + tour.busyAllAlong(how))
            tour.next()
        })
    } else if (a[0] === "press") {
        tour.whenUsable(function () { return tour.control(a[1]) }, function (button) {
            if (button)
                tour.click(button)
            opened(button !== null)
        })
    } else if (a[0] === "menu") {
        var entry = null
        tour.whenUsable(function () {
            var found = tour.control(a[1])
            return found && found.popup !== undefined ? found : null
        }, function (group) {
            if (!group)
                return opened(false)
            tour.click(group)
            tour.waitFor(function () {
                entry = group.popup.opened ? tour.findIn(group.popup.contentItem, function (it) {
                    return it.action !== undefined && it.action && String(it.action[0]) === tour.shownText(a[2])
                }) : null
                return entry !== null && entry.on && entry.width > 0
            }, function (ok) {
                if (ok)
                    tour.click(entry)
                else if (group.popup.opened)
                    group.popup.close()
                opened(ok)
            })
        })
    } else if (a[0] === "tile") {
        tour.whenUsable(function () {
            var serviceGroup = tour.findIn(tour.stack().topPage, function (it) {
                return it.itemsModel !== undefined && it.tiles !== undefined && it.itemsModel.some(function (t) {
                    return t.page === a[1]
                })
            })
            var tile = serviceGroup ? serviceGroup.tiles.itemAt(serviceGroup.itemsModel.map(function (t) {
                return t.page
            }).indexOf(a[1])) : null
            return tile && tour.shown(tile) ? tile : null
        }, function (tile) {
            if (tile)
                tour.click(tile)
            opened(tile !== null)
        })
    } else {
        tour.fail(n, "the tour knows no step " + what)
        tour.next()
    }
}
