import QtQml 2.15
import KSDb 1.0

// How a page runs catalogue commands and reads look-ups: one object per page, so that a test can
// wrap one page's `exec` to see what it sends. Pages call `run` and the helpers on it, never `exec`:
// a failed command then behaves alike everywhere.
QtObject {
    // Names the page in the log line of a failed command.
    property string who
    // The one call into the catalogue, and the hook tests wrap; a failure was shown by the catalogue
    // layer and raises a script error, which `run` turns into its answer.
    property var exec: function (command, args) { return KSDb.exec(command, args) }

    // {ok, value}: a failed command is logged and leaves the page as it is instead of stopping the
    // caller; the page does nothing it would do on success.
    // How many commands went through; a page that closes on Apply after one has saved. A field of
    // a constant object, so that a binding that runs a command does not come to depend on it.
    readonly property var tally: ({ succeeded: 0 })

    function run(command, args) {
        try {
            var value = exec(command, args)
            ++tally.succeeded
            return { ok: true, value: value }
        } catch (e) {
            console.warn(who + ": command", command, "failed:", e)
            return { ok: false }
        }
    }
    // The list a command answers, empty where it failed or answered nothing.
    function listOf(command, args) {
        return run(command, args).value || []
    }
    // The values of one column of an SQL look-up; the resource goes at once.
    function lookUp(query, column) {
        return lookUpColumns(query, [column])[column]
    }
    // The named columns of one SQL look-up, by name, each empty (or `failed`, where given) where
    // it could not be read; the resource goes at once.
    function lookUpColumns(query, names, failed) {
        var res = ResourceContainer.createSqlQueryResource(query)
        var columns = {}
        names.forEach(function (name) {
            var values = res ? res.get([name]) : []
            columns[name] = !values || (values.length === 1 && values[0] === "Error") ? (failed || []) : values
        })
        if (res)
            ResourceContainer.remove(res.id())
        return columns
    }
    function lookUpValue(query, column) {
        return lookUpRow(query, [column])[column]
    }
    // The named values of the first row of one SQL look-up, by name ("Error" where there is no
    // such row or column); the resource goes at once.
    function lookUpRow(query, names) {
        var res = ResourceContainer.createSqlQueryResource(query)
        var row = {}
        names.forEach(function (name) { row[name] = res ? res.get(name) : undefined })
        if (res)
            ResourceContainer.remove(res.id())
        return row
    }
    // Runs a statement whose answer nobody reads (a delete, an insert); a failure is logged by
    // the catalogue layer.
    function write(statement) {
        lookUpRow(statement, [])
    }
    // Sets `column` to `value` (null for NULL) in each row of `table` whose `keyColumn` is one of `keys`, through
    // one writer; a failure is shown by the catalogue layer.
    function update(table, column, value, keyColumn, keys) {
        var writer = ResourceContainer.createSqlQueryResource("")
        if (!writer)
            return
        var list = keys !== null && typeof keys === "object" && keys.length !== undefined ? keys : [keys]
        for (var i = 0; i < list.length; ++i)
            writer.post([table, column, value, keyColumn, String(list[i])])
        ResourceContainer.remove(writer.id())
    }
}
