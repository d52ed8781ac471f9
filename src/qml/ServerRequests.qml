import QtQml 2.15
import KSServ 1.0

// How a page sends requests to the server: one object per page, as `Commands` is for the
// catalogue. The server layer shows a failure itself and answers nothing, as it may on success
// too; what tells them apart is the server's announcement of every action it carried out.
QtObject {
    id: requests
    // The one call into the server, and the hook tests wrap to see what a page sends.
    property var exec: function (command, args, extra) {
        return extra === undefined ? KSServ.exec(command, args) : KSServ.exec(command, args, extra)
    }
    property bool __served: false
    property bool __said: false

    // {ok, value, said}: whether the server carried the request out, what it answered, and whether
    // it answered with an information of its own (a declined task, for one).
    function run(command, args, extra) {
        __served = false
        __said = false
        var value = exec(command, args, extra)
        return { ok: __served, value: value, said: __said }
    }
    // What the server answered, whether or not it carried the request out.
    function ask(command, args, extra) {
        return run(command, args, extra).value
    }
    // Whether the server carried the request out.
    function ran(command, args) {
        return run(command, args).ok
    }
    // Whether the server took the request without a word: its work is queued, which the page
    // then says.
    function queued(command, args) {
        var r = run(command, args)
        return r.ok && !r.said
    }
    // The server's answer, true where it carried the request out without one, undefined where it
    // did not carry it out.
    function reply(command, args, extra) {
        return answer(run(command, args, extra))
    }
    // The same of any {ok, value}, a catalogue command's too.
    function answer(r) {
        return r.ok ? (r.value === undefined ? true : r.value) : undefined
    }

    property Connections executed: Connections {
        target: KSServ
        function onActionExecuted(act) { requests.__served = true }
    }
    property Connections said: Connections {
        target: Notifier
        function onHasInfo(msg, details, context) { requests.__said = true }
    }
}
