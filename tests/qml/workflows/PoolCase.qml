import QtQuick 2.15
import QtTest 1.15

// Pools of the types a document names in `types`, through the pool table and the pool page: add,
// edit, clone and a refused duplicate, each compared with the catalogue rows before and after.
WorkflowCase {
    property var types: []

    readonly property var tables: ["pool_list", "pool_file_system_extention", "pool_tape_library_ltfs_extention",
                                   "pool_cloud_extention", "pool_block_device_extention",
                                   "pool_tape_library_native_extention", "storage_local_catalogs"]

    // The pool row without its id, and its extension row without its key, as texts.
    function poolRow(name) {
        return wf.one("SELECT pool_name, pool_type, media_server, compression_type, color_bg, color_fn, description, "
                      + "retention_period, ignore_free_space_check, archive_part_size FROM pool_list WHERE pool_name = '"
                      + name.replace(/'/g, "''") + "'")
    }
    function extensionRow(table, name) {
        if (table === "")
            return ""
        var r = Catalogue.sql("SELECT (to_jsonb(e) - 'pool' - 'id')::text FROM " + table + " e JOIN pool_list p ON p.id = e.pool WHERE p.pool_name = '"
                              + name.replace(/'/g, "''") + "'")
        compare(r.length, 1, table + " row of " + name)
        return r[0]
    }
    function openPools() {
        var list = wf.open("qrc:/qml/Storages/PoolTableView.qml", [])
        tryVerify(function () { return list.table.modelIsLoaded }, 15000)
        return list
    }
    function selectPool(list, name) { wf.selectRow(list.table, 1, name) }

    function test_pool_data() {
        return rowsTagged([
            { tag: "file system", type: "File system", ext: "pool_file_system_extention" },
            { tag: "tape LTFS", type: "Tape library, LTFS", ext: "pool_tape_library_ltfs_extention" },
            { tag: "cloud", type: "Cloud", ext: "pool_cloud_extention" },
            { tag: "block device", type: "Block device", ext: "pool_block_device_extention" },
            { tag: "client defined", type: "Client defined", ext: "" },
            { tag: "tape native", type: "Tape library, Native", ext: "pool_tape_library_native_extention" },
        ], types)
    }
    function test_pool(d) {
        var name = "WF " + d.tag + " " + Catalogue.pid
        var list = openPools()

        // Add: one pool row and its extension row, nothing else.
        var before = wf.snapshot(tables)
        wf.click(wf.find("AddButton"))
        var page = wf.settled()
        wf.fill(wf.find("Pool name"), name)
        wf.choose(wf.find("Pool type"), d.type)
        wf.applyAndClose(list)
        var added = wf.diff(before, wf.snapshot(tables))
        compare(Object.keys(added).sort(), d.ext === "" ? ["pool_list"] : [d.ext, "pool_list"].sort())
        compare(added.pool_list.added.length, 1)
        compare(added.pool_list.removed, [])
        compare(poolRow(name).split("|").slice(0, 2),
                [name, wf.one("SELECT id FROM destination_storage_types WHERE storage_type = '" + d.type + "'")])
        var ext = extensionRow(d.ext, name)

        // Edit: the description typed is stored, and nothing else changes.
        var pool = poolRow(name)
        before = wf.snapshot(tables)
        selectPool(list, name)
        wf.click(wf.find("EditButton"))
        wf.settled()
        wf.fill(wf.find("Description"), "Edited by the workflow")
        wf.applyAndClose(list)
        compare(wf.changedTables(before, wf.snapshot(tables)), ["pool_list"])
        var edited = pool.split("|")
        edited[6] = "Edited by the workflow"
        compare(poolRow(name), edited.join("|"))
        compare(extensionRow(d.ext, name), ext)

        // Clone: a second pool equal to the first but for its name.
        before = wf.snapshot(tables)
        selectPool(list, name)
        wf.click(wf.find("CloneButton"))
        wf.settled()
        wf.fill(wf.find("Pool name"), name + " copy")
        wf.applyAndClose(list)
        compare(wf.changedTables(before, wf.snapshot(tables)), d.ext === "" ? ["pool_list"] : [d.ext, "pool_list"].sort())
        var cloned = poolRow(name).split("|")
        cloned[0] = name + " copy"
        compare(poolRow(name + " copy"), cloned.join("|"))
        compare(extensionRow(d.ext, name + " copy"), extensionRow(d.ext, name))

        // A duplicate name is refused with its reason, the page keeps what was typed, nothing is written.
        before = wf.snapshot(tables)
        wf.click(wf.find("AddButton"))
        page = wf.settled()
        wf.fill(wf.find("Pool name"), name)
        wf.choose(wf.find("Pool type"), d.type)
        wf.apply()
        tryVerify(function () { return wf.errors.join("\n").indexOf("A pool with this name exists already") !== -1 }, 5000,
                  JSON.stringify(wf.errors))
        compare(wf.top(), page)
        compare(page.nameField.text, name)
        compare(wf.diff(before, wf.snapshot(tables)), {})
        verify(Catalogue.loggedIn)
    }
}
