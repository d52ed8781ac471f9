import QtQuick 2.15
import QtTest 1.15

// Numbers typed key by key into every kind of number field of a property page: a plain spin box,
// one with its unit mark beside a switch, a size and a period with their unit lists. What the
// field takes is stored exactly as typed and the stack says the page saved; anything else stays
// in the field as typed, refused there with the range it takes, Apply says nothing was saved, and
// the catalogue is as it was.
WorkflowCase {
    name: "TypedNumbers"

    property var fx: null
    readonly property var tables: ["storage_block_devices", "pool_list", "pool_cloud_extention"]

    // A media server with a block device of a block-device pool, and a cloud pool.
    function fixture() {
        if (fx)
            return fx
        var n = Catalogue.pid
        var f = { host: "typed-numbers-" + n }
        f.client = wf.one("INSERT INTO clients (hostname, hwid, mac) VALUES ('" + f.host + "', 'hw-tn-" + n + "', '02:00:00:00:00:01') RETURNING client_id")
        f.ms = wf.one("INSERT INTO media_servers (hostname, client_id, mac) VALUES ('" + f.host + "', " + f.client + ", '02:00:00:00:00:01') RETURNING id")
        var pool = function (name, type) {
            return wf.one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + name + "', " + type + ", " + f.ms + ") RETURNING id")
        }
        f.fsId = pool("TN FS " + n, 1)
        wf.one("INSERT INTO pool_file_system_extention (pool) VALUES (" + f.fsId + ") RETURNING pool")
        f.bdId = pool("TN BD " + n, 4)
        wf.one("INSERT INTO pool_block_device_extention (pool, meta_data_pool) VALUES (" + f.bdId + ", " + f.fsId + ") RETURNING pool")
        f.device = wf.one("INSERT INTO storage_block_devices (pool, media_server, device, parallel_workers) VALUES ("
                          + f.bdId + ", " + f.ms + ", '/dev/tn" + n + "', 2) RETURNING id")
        f.cloudId = pool("TN Cloud " + n, 3)
        // A transfer buffer within its range, so the page shows it as stored.
        wf.one("INSERT INTO pool_cloud_extention (pool, transfer_buffer_size) VALUES (" + f.cloudId + ", 104857600) RETURNING pool")
        fx = f
        return f
    }

    // The number field under `item` (the one a switch turns on).
    function numberIn(item) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.numberRefusal !== undefined)
                return c
            var inner = numberIn(c)
            if (inner)
                return inner
        }
        return null
    }
    function blockDevice(f) { return ["qrc:/qml/Storages/BlockDevicesProperties.qml", ["edit", f.device]] }
    function cloudPool(f) { return ["qrc:/qml/Storages/PoolProperties.qml", ["edit", String(f.cloudId)]] }
    function stored(sql) { return function (f) { return wf.one(sql.replace("%1", f.device).replace("%2", f.cloudId)) } }

    // `page` opens the page, `field` is the label of the number (or of the switch it stands
    // beside, `switched`), `typed` the keys pressed; `stored` reads the column it saves to and
    // `expect` gives what that column must then hold (none for a refused text), from the field.
    function test_typedNumber_data() {
        var workers = stored("SELECT parallel_workers FROM storage_block_devices WHERE id = %1")
        var split = stored("SELECT archive_part_size FROM pool_list WHERE id = %2")
        var buffer = stored("SELECT transfer_buffer_size FROM pool_cloud_extention WHERE pool = %2")
        var retention = stored("SELECT retention_period::text FROM pool_list WHERE id = %2")
        var bytes = function (c, typed) { return String(Number(typed) * Math.pow(1024, c.unit)) }
        var period = function (c, typed) {
            return wf.one("SELECT ('" + typed + " " + c.untranslatedPeriodList[c.curIndex] + "')::interval::text")
        }
        var rows = []
        var add = function (kind, page, field, switched, read, typedList, expect) {
            typedList.forEach(function (typed) {
                rows.push({ tag: kind + " " + typed, page: page, field: field, switched: switched, read: read,
                            typed: typed.replace(/^ok /, ""), expect: typed.indexOf("ok ") === 0 ? expect : null })
            })
        }
        add("spin box", blockDevice, "Parallel workers: ", false, workers, ["2.5", "-1", "abc", "11", "ok 7", "ok 0"],
            function (c, typed) { return typed })
        add("spin box with its unit", cloudPool, "Split into parts", true, split, ["2.5", "0", "51201", "ok 12"],
            function (c, typed) { return typed })
        add("size", cloudPool, "Transfer buffer size", false, buffer, ["1.5", "-4", "x", "16", "ok 64"], bytes)
        add("period", cloudPool, "Retention period", true, retention, ["2.5", "-3", "3d", "ok 3"], period)
        return rows
    }
    function test_typedNumber(d) {
        var f = fixture()
        var at = d.page(f)
        var before = wf.snapshot(tables)
        var page = wf.open(at[0], at[1])
        var control = wf.find(d.field)
        if (d.switched) {
            control.checked = false
            wf.toggle(control.switchItem)
            tryVerify(function () { return control.checked })
            control = numberIn(control)
        }
        // A number with a unit list types into its number.
        var number = control.spin !== undefined ? control.spin : control
        wf.fill(number, d.typed)
        // Nothing typed is dropped.
        compare(wf.input(number).text, d.typed)
        var expected = d.expect === null ? null : d.expect(control, d.typed)
        wf.apply()
        if (expected === null) {
            var range = "Enter a whole number from " + control.min + " to " + control.max
            var name = d.field.replace(/[\s:]+$/, "")
            tryVerify(function () { return wf.warnings.length > 0 }, 5000, "a warning")
            compare(wf.warnings, ["Nothing was saved. " + name + ": " + range + "."])
            compare(control.numberRefusal, range)
            var shown = wf.find("numberRefusal", control)
            compare(shown.text, range)
            compare(wf.input(number).text, d.typed)
            compare(wf.top(), page)
            compare(wf.diff(before, wf.snapshot(tables)), {})
        } else {
            tryVerify(function () { return wf.top() === wf.basePage }, 10000,
                      "the page closes; warnings " + JSON.stringify(wf.warnings) + ", errors " + JSON.stringify(wf.errors))
            compare(d.read(f), expected)
            var notice = wf.find("savedNotice", wf.stack)
            verify(notice.text.indexOf("Saved: ") === 0, notice.text)
            compare(wf.warnings, [])
        }
        compare(wf.errors, [])
    }
}
