.pragma library
// When the page tour stops waiting for something on the way to a page: when it comes, or once
// the program has been idle for a while, so that a loaded machine, which slows the program but
// leaves it busy, never cuts a wait short, while a press that opens nothing ends soon after.

// Looks `interval` ms apart a wait starting at `now` makes; it gives up once the program has been
// idle for `quiet` ms, or after `ceiling` ms whatever the program does.
function begin(now, interval, quiet, ceiling) {
    return { started: now, interval: interval, quiet: quiet, ceiling: ceiling, idleSince: now, lookedAt: now }
}

// One look, begun at `at` and done at `done`: whether it found what is waited for (`met`) and
// whether the program had something on its way (`busy`: a page loading). A look that came late
// after the last one tells that the program's thread was busy meanwhile (a page made, a command
// run, a slow machine): idle time counts again from there. The looks' own work is not counted.
// "met", "idle" or "ceiling" ends the wait; "" goes on.
function look(w, at, met, busy, done) {
    if (met)
        return "met"
    if (busy || at - w.lookedAt > 2.5 * w.interval)
        w.idleSince = done
    w.lookedAt = done
    if (done - w.idleSince >= w.quiet)
        return "idle"
    return done - w.started >= w.ceiling ? "ceiling" : ""
}
