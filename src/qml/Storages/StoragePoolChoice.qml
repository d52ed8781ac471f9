import QtQuick 2.15

// The pools of one type whose media server is a registered client with the same MAC address,
// with that client's hardware id (the file selector browses the media server by it).
QtObject {
    property int poolType: 1
    property var names: []
    property var hwids: []
    function load() {
        var r = ResourceContainer.createSqlQueryResource("select pool_list.pool_name, clients.hwid FROM pool_list JOIN media_servers ON media_servers.id = pool_list.media_server JOIN clients ON media_servers.hostname = clients.hostname where pool_type = " + Number(poolType) + " and (clients.mac = media_servers.mac) ORDER BY pool_name ASC")
        var n = r ? r.get(["pool_name"]) : []
        var ok = n && n.length > 0 && n[0] !== "Error"
        names = ok ? n.map(String) : []
        hwids = ok ? r.get(["hwid"]).map(String) : []
        if (r)
            ResourceContainer.remove(r.id())
    }
    function hwidOf(name) {
        var i = names.indexOf(name)
        return i < 0 ? "" : hwids[i]
    }
}
