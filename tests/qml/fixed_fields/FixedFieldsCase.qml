import QtQuick 2.15
import QtTest 1.15
import "../workflows"

// Values an edited object keeps for good (a storage's path and pool, a cartridge's type, a plan's
// client and resource, a membership's pool, a user's name, a pool's media server, a block device
// pool's compression): the page shows them greyed or read-only, so that no click or key changes
// them, while what the page does let the user change reaches the catalogue through Apply. The row
// is compared before and after. A document names in `kinds` the objects it runs.
WorkflowCase {
    property var kinds: []

    property string k: ""
    // Names of this case's own rows.
    function n() { return k + "-" + Catalogue.pid }
    // A media server that is also a client with its MAC, as the storage pages offer them.
    function mediaServer(name) {
        var mac = "02:00:00:" + ("000000" + Catalogue.pid).slice(-6).replace(/(..)(..)(..)/, "$1:$2:$3")
        var client = wf.one("INSERT INTO clients (hostname, hwid, mac) VALUES ('" + name + "', 'hw-" + name + "', '"
                            + mac + "') RETURNING client_id")
        return wf.one("INSERT INTO media_servers (hostname, client_id, mac) VALUES ('" + name + "', " + client + ", '"
                      + mac + "') RETURNING id")
    }
    function pool(name, type, server) {
        return wf.one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + name + "', " + type + ", "
                      + server + ") RETURNING id")
    }

    // What the user sees in a control: a combo's choice or a field's text.
    function shownValue(control) {
        return control.currentText !== undefined ? String(control.currentText) : String(wf.input(control).text)
    }
    // A control the page does not let the user change: greyed or read-only, and a click on it
    // followed by typing leaves it as it was.
    function locked(key) {
        var control = wf.find(key)
        wf.reveal(control)
        var input = wf.input(control)
        verify(!control.enabled || input.readOnly === true, key + " takes input")
        var before = shownValue(control)
        verify(before !== "", key + " shows its value")
        mouseClick(input)
        keyClick(Qt.Key_X)
        if (control.popup !== undefined)
            verify(!control.popup.opened, key + " opened its list")
        compare(shownValue(control), before, key)
    }

    // Each case seeds one object and gives the page, its arguments, the row to compare, the
    // controls that stay, what the user changes, and the row expected after Apply.
    function test_fixedFieldsStayWhileOthersAreStored_data() {
        return rowsTagged([ { tag: "local file storage" }, { tag: "tape cartridge" }, { tag: "recovery plan" },
                            { tag: "pool in a pool group" }, { tag: "user" }, { tag: "pool" },
                            { tag: "block device pool" } ], kinds)
    }
    function seed(tag) {
        k = tag.replace(/ /g, "-")
        var ms = mediaServer("ff-ms-" + n())
        if (tag === "local file storage") {
            var fs = pool("FF fs " + n(), 1, ms)
            var id = wf.one("INSERT INTO storage_local_catalogs (path, pool, description) VALUES ('/srv/ff-" + n() + "', "
                            + fs + ", 'before') RETURNING id")
            return { url: "qrc:/qml/Storages/LocalFSProperties.qml", args: ["edit", id],
                     row: "SELECT path, pool, description FROM storage_local_catalogs WHERE id = " + id,
                     locked: ["Pool: ", "Path at media server: "],
                     change: function () { wf.fill(wf.find("Description"), "after") },
                     after: ["/srv/ff-" + n(), fs, "after"].join("|") }
        }
        if (tag === "tape cartridge") {
            var a = pool("FF tape a " + n(), 2, ms)
            var b = pool("FF tape b " + n(), 2, ms)
            var lto = wf.one("SELECT tt_id FROM tape_types WHERE type = 'LTO-8'")
            var tc_ = wf.one("INSERT INTO tape_cartriges (type, pool, volume_tag, description) VALUES (" + lto + ", " + a
                             + ", 'FF" + Catalogue.pid + "L8', 'before') RETURNING tc_id")
            return { url: "qrc:/qml/Storages/TapeCartridgesProperties.qml", args: ["edit", [tc_]],
                     row: "SELECT type, pool, volume_tag, description FROM tape_cartriges WHERE tc_id = " + tc_,
                     locked: ["Type"],
                     // The pool is the page's to change: the server moves the cartridge.
                     change: function () {
                         wf.choose(wf.find("Pool"), "FF tape b " + n())
                         wf.fill(wf.find("Description"), "after")
                     },
                     after: [lto, b, "FF" + Catalogue.pid + "L8", "after"].join("|") }
        }
        if (tag === "recovery plan") {
            var client = wf.one("INSERT INTO clients (hostname, hwid, last_online) VALUES ('ff-drp-" + n() + "', 'hw-drp-"
                                + n() + "', now()) RETURNING client_id")
            wf.run("INSERT INTO filesystem_client_list (client) VALUES (" + client + ")")
            var plan = wf.one("INSERT INTO disaster_recovery_plan (client, resource_type, resource, restore_destination, "
                              + "check_status, autorun, priority, description) SELECT " + client + ", r.id, '/srv/ff', "
                              + "'/restore/ff', s.id, true, 100, 'before' FROM resource_types r, disaster_recovery_record_status s "
                              + "WHERE r.name = 'File system' AND s.check_status = 'Protected' RETURNING id")
            var fixed = wf.one("SELECT client || '|' || resource_type || '|/srv/ff|/restore/ff|' || check_status "
                               + "FROM disaster_recovery_plan WHERE id = " + plan)
            return { url: "qrc:/qml/DisasterRecoveryPlan/DisasterRecoveryPlanProperties.qml", args: ["edit", plan],
                     row: "SELECT client, resource_type, resource, restore_destination, check_status, autorun, description "
                          + "FROM disaster_recovery_plan WHERE id = " + plan,
                     locked: ["Client", "Resource type", "Resource", "Resource to destination"],
                     change: function () {
                         wf.toggle(wf.find("Autorun"))
                         wf.fill(wf.find("Description"), "after")
                     },
                     after: fixed + "|false|after" }
        }
        if (tag === "pool in a pool group") {
            var member = pool("FF member " + n(), 1, ms)
            var group = wf.one("INSERT INTO dynamic_pool_groups (name) VALUES ('FF group " + n() + "') RETURNING id")
            var record = wf.one("INSERT INTO dynamic_pool_groups_records (dynamic_pool_group, pool, enabled) VALUES ("
                                + group + ", " + member + ", false) RETURNING id")
            return { url: "qrc:/qml/Storages/PoolGroupsRecordsProperties.qml",
                     args: ["edit", group, record, "FF member " + n()],
                     row: "SELECT dynamic_pool_group, pool, enabled FROM dynamic_pool_groups_records WHERE id = " + record,
                     locked: ["Pool name: "],
                     change: function () { wf.toggle(wf.find("Pool status: ")) },
                     after: [group, member, "true"].join("|") }
        }
        if (tag === "user") {
            var name = "ffuser" + Catalogue.pid
            wf.run("INSERT INTO users (username, email, group_id, fullname) VALUES ('" + name + "', '" + name
                   + "@corp.test', 1, 'Before')")
            return { url: "qrc:/qml/AdminingPage/UserProperties.qml", args: ["edit", name],
                     row: "SELECT username, email, fullname FROM users WHERE username = '" + name + "'",
                     locked: ["User name:"],
                     change: function () { wf.fill(wf.find("Full name:"), "After") },
                     after: [name, name + "@corp.test", "After"].join("|") }
        }
        if (tag === "block device pool") {
            // Its compression is not the first of the list: Edit sends back the stored one.
            var meta = pool("FF meta " + n(), 1, ms)
            wf.run("INSERT INTO storage_local_catalogs (path, pool) VALUES ('/srv/ff-meta-" + n() + "', " + meta + ")")
            var bd = wf.one("INSERT INTO pool_list (pool_name, pool_type, media_server, compression_type) VALUES ('FF bd "
                            + n() + "', 4, " + ms + ", 4) RETURNING id")
            wf.run("INSERT INTO pool_block_device_extention (pool, meta_data_pool) VALUES (" + bd + ", " + meta + ")")
            return { url: "qrc:/qml/Storages/PoolProperties.qml", args: ["edit", bd],
                     row: "SELECT pool_name, pool_type, media_server, compression_type, description FROM pool_list "
                          + "WHERE id = " + bd,
                     locked: ["Pool type", "Media server"],
                     change: function () { wf.fill(wf.find("Description"), "after") },
                     after: ["FF bd " + n(), 4, ms, 4, "after"].join("|") }
        }
        var fsPool = pool("FF pool " + n(), 1, ms)
        wf.run("INSERT INTO pool_file_system_extention (pool) VALUES (" + fsPool + ")")
        mediaServer("ff-other-" + n())
        return { url: "qrc:/qml/Storages/PoolProperties.qml", args: ["edit", fsPool],
                 row: "SELECT pool_name, pool_type, media_server, description FROM pool_list WHERE id = " + fsPool,
                 locked: ["Pool type", "Media server"],
                 change: function () { wf.fill(wf.find("Description"), "after") },
                 after: ["FF pool " + n(), 1, ms, "after"].join("|") }
    }
    function test_fixedFieldsStayWhileOthersAreStored(d) {
        var c = seed(d.tag)
        var before = wf.one(c.row)
        wf.open(c.url, c.args)
        c.locked.forEach(locked)
        c.change()
        wf.applyAndClose(wf.basePage)
        compare(wf.one(c.row), c.after, "before: " + before)
    }
}
