import QtQuick 2.15
import "../EditorState.js" as EditorState

// The pools of one type whose media server is a registered client with the same MAC address,
// with that client's hardware id (the file selector browses the media server by it).
QtObject {
    property int poolType: 1
    property var names: []
    property var hwids: []
    // The form whose pool, path and description fields this fills, and the command reading them.
    property var form: null
    property var read: undefined
    // The stored record the form edits.
    property string recordId: ""
    function load() {
        var r = form.commands.lookUpColumns("select pool_list.pool_name, clients.hwid FROM pool_list JOIN media_servers ON media_servers.id = pool_list.media_server JOIN clients ON media_servers.hostname = clients.hostname where pool_type = " + Number(poolType) + " and (clients.mac = media_servers.mac) ORDER BY pool_name ASC",
                                            ["pool_name", "hwid"])
        names = r.pool_name.map(String)
        hwids = r.hwid.map(String)
    }
    function hwidOf(name) {
        var i = names.indexOf(name)
        return i < 0 ? "" : hwids[i]
    }
    // Opens the form: ("add") offers these pools, ("edit", id) shows the stored path, pool and
    // description and gives the stored values; undefined otherwise.
    function open(args) {
        var mode = form.openAs(EditorState.addOrEdit(args, 1, 2, function (m, a) { return m === "add" || (a[1] !== undefined && a[1] !== null) }), args)
        if (mode === "")
            return undefined
        load()
        form.pool.setNames(names)
        if (mode === "add") {
            form.pool.setCurrentIndex(0)
            return undefined
        }
        recordId = String(args[1])
        var v = form.commands.run(read, [recordId]).value
        if (v) {
            form.pool.setNames([String(v[1])])
            form.pool.setCurrentIndex(0)
            form.path.text = String(v[0])
            form.description.setText(form.textOf(v[2]))
        }
        return v
    }
}
