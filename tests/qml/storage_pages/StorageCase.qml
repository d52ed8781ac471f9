import QtQuick 2.15
import QtTest 1.15
import "../ServerPageTests.js" as Server
import ".."

// The test case of a pool and storage page document, in a StorageWindow (its parent): a media server
// of this test's own with a pool of each kind (names and paths carry the process id).
ServerPageCase {
    id: testCase

    function rows(statement) { return Server.rows(testCase, statement) }
    function closedSpy(p) {
        var s = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"closed\" }", testCase)
        s.target = p
        return s
    }
    function loaded(p, count) {
        tryVerify(function () { return p.table.modelIsLoaded && (count === undefined || p.table.rowCount === count) }, 15000,
                  "rows " + (count === undefined ? "" : count) + " of " + p.tableName)
    }
    // A media server registered as a client with the same MAC, a pool of each kind on it. The MAC
    // holds the whole process id: each document is a process of its own.
    function fixture() {
        if (fx !== null)
            return fx
        var n = ("00000" + SimServer.pid).slice(-5)
        var f = { n: n, host: "storage-pages-" + n, mac: "02:00:00:0" + n[0] + ":" + n.slice(1, 3) + ":" + n.slice(3) }
        f.client = one("INSERT INTO clients (hostname, hwid, mac) VALUES ('" + f.host + "', 'hw-" + n + "', '" + f.mac + "') RETURNING client_id")
        f.ms = one("INSERT INTO media_servers (hostname, client_id, mac, available_s3_fuse_client) VALUES ('" + f.host + "', " + f.client + ", '" + f.mac + "', true) RETURNING id")
        var pool = function (name, type) {
            return one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + name + "', " + type + ", " + f.ms + ") RETURNING id")
        }
        f.fs = "FS " + n; f.fsId = pool(f.fs, 1)
        f.bd = "BD " + n; f.bdId = pool(f.bd, 4)
        f.cloud = "Cloud " + n; f.cloudId = pool(f.cloud, 3)
        f.cd = "CD " + n; f.cdId = pool(f.cd, 5)
        rows("INSERT INTO pool_file_system_extention (pool) VALUES (" + f.fsId + ")")
        rows("INSERT INTO pool_block_device_extention (pool, meta_data_pool) VALUES (" + f.bdId + ", " + f.fsId + ")")
        fx = f
        return f
    }
}
