import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/Storages/StorageLogic.js" as Logic
import "../UserActions.js" as User
import "../ServerPageTests.js" as Server
import "../PageTest.js" as Pages

// The pool and storage pages against the substitute server: names and paths carry the process id,
// so parallel tests never share rows.
Item {
    id: top
    width: 1200
    height: 800

    readonly property string sep: ":PWD_SEPARATE:"
    property var warningTexts: []
    property var infoTexts: []

    Connections {
        target: Notifier
        function onHasWarning(msg) { top.warningTexts = top.warningTexts.concat([String(msg)]) }
        function onHasInfo(msg) { top.infoTexts = top.infoTexts.concat([String(msg)]) }
    }


    TestCase {
        id: testCase
        name: "StoragePages"
        when: windowShown

        property var fx: null

        function server() { Pages.requirePeers(testCase, SimServer) }
        function one(statement) { return Pages.one(testCase, SimServer, statement) }
        function rows(statement) { return Server.rows(testCase, statement) }
        function line(wire, args) { return wire + SimServer.user + sep + "******" + sep + args.join(sep) }
        function sentSince(from, marker) { return Server.sentSince(from, marker) }
        function shot(name) { Server.shot(testCase, top, name) }
        function page(url, args) { return Server.page(testCase, top, url, args) }
        function closedSpy(p) {
            var s = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"closed\" }", testCase)
            s.target = p
            return s
        }
        function loaded(p, count) {
            tryVerify(function () { return p.table.modelIsLoaded && (count === undefined || p.table.rowCount === count) }, 15000,
                      "rows " + (count === undefined ? "" : count) + " of " + p.tableName)
        }
        function rowOf(table, column, value) { return User.rowOf(table, column, value) }
        function select(table, list) { Pages.selectRows(table, list) }
        // A media server registered as a client with the same MAC, a pool of each kind on it.
        function fixture() {
            if (fx !== null)
                return fx
            var n = ("00000" + SimServer.pid).slice(-5)
            var f = { n: n, host: "storage-pages-" + n, mac: "02:00:00:00:" + n.slice(0, 2) + ":" + n.slice(2, 4) }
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

        // ------------------------------------------------------------ pool fields per type
        function test_poolFields_data() {
            //                            block-size choice, block size, transfer, hash, metadata, compression, split, free space, cleaning, native; extension values
            return [
                { tag: "file system", type: "File system", on: [0, 1, 1, 0, 0, 1, 0, 0, 0, 0], ext: 3 },
                { tag: "tape LTFS", type: "Tape library, LTFS", on: [0, 1, 1, 0, 0, 1, 0, 0, 0, 0], ext: 3 },
                { tag: "cloud", type: "Cloud", on: [0, 1, 1, 0, 0, 1, 1, 0, 0, 0], ext: 3 },
                { tag: "block device", type: "Block device", on: [1, 0, 1, 1, 1, 0, 0, 1, 1, 0], ext: 13 },
                { tag: "client defined", type: "Client defined", on: [0, 0, 0, 0, 0, 1, 0, 0, 0, 0], ext: 0 },
                { tag: "tape native", type: "Tape library, Native", on: [0, 1, 1, 0, 0, 1, 0, 0, 0, 1], ext: 9 },
            ]
        }
        function test_poolFields(d) {
            server()
            var p = page("qrc:/qml/Storages/PoolProperties.qml", ["add"])
            p.typeBox.setCurrentText(d.type)
            compare(p.type, d.type)
            var s = p.shown
            compare([s.blockSizeChoice, s.blockSize, s.transferBuffer, s.hash, s.metadata, s.compression, s.split, s.freeSpace,
                     s.cleaning, s.native].map(Number), d.on)
            p.nameField.text = "Any"
            var v = p.values()
            // Ten pool values, then the extension values as one list.
            compare(v.length, 11)
            compare(v[10].length, d.ext)
            compare(v[1], d.type)
            // Only a block device sends the inverse of its free-space switch, only a cloud a split.
            compare(v[8], d.type === "Block device" ? false : false)
            compare(v[9], 0)
            if (d.type === "Block device") {
                compare(v[3], "None")            // the first compression type whatever was shown
                compare(v[10][3], "160")         // SHA-1 is chosen by default
                compare(v[10][0], 0)
            } else if (d.ext > 0) {
                compare(v[10].slice(0, 3), [0, Utils.defaultBlockSize(), Utils.defaultTransferBufferSize()])
            }
            if (d.tag === "cloud")
                shot("pool-properties-cloud")
            if (d.tag === "block device")
                shot("pool-properties-block-device")
        }

        function test_blockDeviceCells_data() {
            return [
                { tag: "coefficient 0", column: 14, value: 0, text: "Not used" },
                { tag: "coefficient 0.7", column: 14, value: 0.7, text: "Not relevant" },
                { tag: "coefficient 1.5", column: 14, value: 1.5, text: "1.5" },
                { tag: "negative", column: 12, value: -2, text: "Error -2" },
                { tag: "2048 KB", column: 10, value: 2048, text: "2 MB" },
                { tag: "below 1024", column: 11, value: 512, text: "512 KB" },
                { tag: "terabytes", column: 10, value: 1610612736, text: "1.5 TB" },
                { tag: "percentage", column: 13, value: 40, text: "40 %" },
                { tag: "cleaning", column: 8, value: true, text: "on" },
                { tag: "speed", column: 9, value: 1200, text: "1200 blocks/min" },
                { tag: "missing", column: 11, value: null, text: "" },
            ]
        }
        function test_blockDeviceCells(d) {
            compare(Logic.blockDeviceCell(d.column, d.value), d.text)
        }
        // A Russian page reads its units, speeds, errors and decimal sign in Russian.
        function test_blockDeviceCellsInRussian_data() {
            return [
                { tag: "negative", column: 12, value: -2, text: "Ошибка -2" },
                { tag: "kilobytes", column: 11, value: 512, text: "512 КБ" },
                { tag: "megabytes", column: 10, value: 2048, text: "2 МБ" },
                { tag: "gigabytes", column: 12, value: 3145728, text: "3 ГБ" },
                { tag: "terabytes", column: 10, value: 1610612736, text: "1,5 ТБ" },
                { tag: "speed", column: 9, value: 1200, text: "1200 блоков/мин" },
            ]
        }
        function test_blockDeviceCellsInRussian(d) {
            GuiConfig.setLang("Ru")
            try {
                compare(Logic.blockDeviceCell(d.column, d.value), d.text)
            } finally {
                GuiConfig.setLang("En")
            }
        }

        function test_method_data() {
            var cloud = { "cloud-host": "h", "cloud-port": "9000", "cloud-bucket": "b", "cloud-secure": "on", "access-key": "a", "secret-key": "s" }
            return [
                { tag: "default", text: "{}", type: "Default", warn: "" },
                { tag: "cloud", text: Logic.methodJson("Cloud", cloud), type: "Cloud", warn: "" },
                { tag: "five members", text: "{\"cloud\":{\"cloud-host\":\"h\",\"cloud-port\":\"1\",\"cloud-bucket\":\"b\",\"cloud-secure\":\"on\",\"access-key\":\"a\"}}",
                  type: "Default", warn: "incorrect length" },
                { tag: "other key", text: "{\"local-directory\":{}}", type: "Default", warn: "aren't supported" },
                { tag: "no JSON", text: "cloud", type: "Default", warn: "incorrect JSON" },
            ]
        }
        function test_method(d) {
            var m = Logic.parseMethod(d.text)
            compare(m.type, d.type)
            verify(d.warn === "" ? m.warning === "" : m.warning.indexOf(d.warn) !== -1, m.warning)
            compare(Logic.methodJson("Default", {}), "{}")
        }

        // ------------------------------------------------------------ local file systems
        function test_localFileSystemAdded() {
            server()
            var f = fixture()
            var path = "/srv/storage-pages-" + f.n
            var p = page("qrc:/qml/Storages/LocalFSProperties.qml", ["add"])
            p.pool.setCurrentText(f.fs)
            compare(p.pool.currentText, f.fs)
            p.path.text = path
            p.description.setText("Pages test")
            var from = SimServer.requests().length
            var closed = closedSpy(p)
            p.apply()
            compare(closed.count, 1)
            compare(sentSince(from, path), [line("ADD LOCAL FILESYSTEM AS STORAGE IN POOL:", [f.fs, path, "Pages test"])])
            var id = one("SELECT id FROM storage_local_catalogs WHERE path = '" + path + "' AND pool = " + f.fsId + " AND description = 'Pages test'")
            var table = page("qrc:/qml/Storages/LocalFSTableView.qml", [["storage_local_catalogs.pool", f.fsId]])
            loaded(table, 1)
            compare(String(table.table.modelApi.get(0, 1)), path)
            shot("local-fs-table")
            // Edit writes the description only.
            var e = page("qrc:/qml/Storages/LocalFSProperties.qml", ["edit", id])
            compare(e.path.text, path)
            e.description.setText("Changed")
            e.apply()
            one("SELECT id FROM storage_local_catalogs WHERE id = " + id + " AND description = 'Changed'")
        }

        // A storage's path is picked with the "⋮" inside its field: the field ends on the form's
        // edge with the others, and the mark opens the media server's folders.
        function test_pathFieldsPickInside_data() {
            return [
                { tag: "local file system", url: "qrc:/qml/Storages/LocalFSProperties.qml", pool: "fs" },
                { tag: "block device", url: "qrc:/qml/Storages/BlockDevicesProperties.qml", pool: "bd" },
            ]
        }
        function test_pathFieldsPickInside(d) {
            server()
            var f = fixture()
            var p = page(d.url, ["add"])
            p.pool.setCurrentText(f[d.pool])
            compare(p.pool.currentText, f[d.pool])
            var mark = p.path.menuButton
            tryVerify(function () { return mark.visible && mark.enabled && mark.width > 0 })
            var right = function (i) { return Math.round(i.mapToItem(p, i.width, 0).x) }
            compare(right(p.path.textField), right(p.pool.field))
            var inside = mark.mapToItem(p.path.textField, 0, 0).x
            verify(inside > 0 && inside + mark.width <= p.path.textField.width, "the mark inside its field")
            verify(p.path.textField.rightPadding >= p.path.textField.width - inside, "typed text stops before the mark")
            waitForRendering(mark)
            mouseClick(mark)
            tryCompare(p.selector, "opened", true)
            p.selector.close()
        }

        // ------------------------------------------------------------ block devices
        function test_blockDeviceOperations() {
            server()
            var f = fixture()
            var dev = "/dev/sp" + f.n
            var p = page("qrc:/qml/Storages/BlockDevicesProperties.qml", ["add"])
            p.pool.setCurrentText(f.bd)
            p.path.text = dev
            p.overwrite.checked = true
            var from = SimServer.requests().length
            p.apply()
            verify(p.dialog.opened || p.dialog.visible)
            compare(sentSince(from, dev).length, 0)
            p.dialog.accept()
            var id = one("SELECT id FROM storage_block_devices WHERE device = '" + dev + "' AND pool = " + f.bdId)
            var size = Number(one("SELECT size FROM storage_block_devices WHERE id = " + id))
            rows("UPDATE storage_block_devices SET clean_in_progress = true WHERE id = " + id)

            var t = page("qrc:/qml/Storages/BlockDevicesTableView.qml", [["storage_block_devices.pool", f.bdId]])
            loaded(t, 1)
            select(t.table, [0])
            verify(t.cleaningOn)
            shot("block-devices-table")
            t.increase()
            compare(Number(one("SELECT size FROM storage_block_devices WHERE id = " + id)), size + Math.floor(size / 10))
            t.stopCleaning()
            t.dialog.accept()
            compare(one("SELECT clean_in_progress FROM storage_block_devices WHERE id = " + id), "false")
            t.table.updateModel()
            tryVerify(function () { return String(t.table.modelApi.get(0, 8)) === "false" }, 15000)
            select(t.table, [0])
            verify(!t.cleaningOn)
            t.remove()
            t.dialog.accept()
            compare(rows("SELECT id FROM storage_block_devices WHERE id = " + id).length, 0)
            var sent = SimServer.requests().slice(from).filter(function (l) { return l.indexOf(dev) !== -1 || l.endsWith(sep + id) })
            compare(sent, [line("ADD BLOCK DEVICE AS STORAGE IN POOL:", [f.bd, dev, "OVERWRITE_FILESYSTEM", ""]),
                           line("INCREASE BLOCK DEVICE SIZE TO ACTUAL:", [id]),
                           line("KILL CLEANING OF BLOCK DEVICE:", [id]),
                           line("DELETE BLOCK DEVICE FROM POOL:", [id])])
        }

        function test_refusedBlockDeviceKeepsTable() {
            server()
            var f = fixture()
            var dev = "/dev/refused" + f.n
            SimServer.reply("ADD BLOCK DEVICE AS STORAGE IN POOL:" + SimServer.user + sep + SimServer.password + sep + f.bd + sep + dev,
                            "KESTROVA BLOCK DEVICE SIGNATURE EXISTS", "", null)
            var t = page("qrc:/qml/Storages/BlockDevicesTableView.qml", [["storage_block_devices.pool", f.bdId]])
            loaded(t)
            var before = t.table.rowCount
            var p = page("qrc:/qml/Storages/BlockDevicesProperties.qml", ["add"])
            p.pool.setCurrentText(f.bd)
            p.path.text = dev
            top.warningTexts = []
            p.apply()
            tryVerify(function () { return top.warningTexts.length > 0 }, 5000, "a warning")
            verify(top.warningTexts[top.warningTexts.length - 1].indexOf("It has file system already") !== -1,
                   top.warningTexts.join(" | "))
            compare(rows("SELECT id FROM storage_block_devices WHERE device = '" + dev + "'").length, 0)
            t.table.updateModel()
            loaded(t, before)
        }

        // The note on deduplication coefficients stands above the rows that call for it; nothing
        // pops up on opening the page.
        function test_blockDeviceFlagsOnThePage() {
            server()
            var f = fixture()
            var ids = [true, false].map(function (on) {
                return one("INSERT INTO storage_block_devices (pool, media_server, device, size, clean_in_progress) VALUES ("
                           + f.bdId + ", " + f.ms + ", '/dev/cells" + (on ? "on" : "off") + f.n + "', 1048576, " + on + ") RETURNING id")
            })
            try {
                top.infoTexts = []
                var t = page("qrc:/qml/Storages/BlockDevicesTableView.qml", [["storage_block_devices.pool", f.bdId]])
                loaded(t, 2)
                var cells = []
                tryVerify(function () {
                    cells = []
                    var walk = function (item) {
                        for (var i = 0; i < item.children.length; ++i) {
                            var c = item.children[i]
                            if (c.textAlias !== undefined && c.visible && (c.role === 8 || c.role === 14))
                                cells.push(c.role + ":" + c.textAlias.text)
                            walk(c)
                        }
                    }
                    walk(t.table)
                    return cells.length === 4
                }, 5000, "cleaning and coefficient cells")
                compare(cells.sort(), ["14:Not used", "14:Not used", "8:off", "8:on"])
                tryVerify(function () { return t.notice.indexOf("deduplication coefficients") !== -1 }, 5000, t.notice)
                compare(top.infoTexts, [])
            } finally {
                rows("DELETE FROM storage_block_devices WHERE id IN (" + ids.join(", ") + ")")
            }
        }

        // ------------------------------------------------------------ clouds
        function test_cloudBuckets() {
            server()
            var f = fixture()
            var p = page("qrc:/qml/Storages/CloudsProperties.qml", ["add"])
            p.fields[0].text = "Store " + f.n
            p.fields[1].setCurrentText(f.cloud)
            p.fields[5].text = "https://s3.pages-" + f.n
            p.fields[2].text = "AK" + f.n
            p.fields[3].text = "SECRET" + f.n
            p.fields[9].text = "PROXYPW" + f.n
            var from = SimServer.requests().length
            p.manual.checked = true
            compare(p.buckets, ["kestrova-backups", "kestrova-archive", "projects-2024"])
            verify(!p.autoCreation.checked)
            var sent = sentSince(from, "GET NEW S3 CLOUD BACKETS:")
            compare(sent.length, 1)
            verify(sent[0].indexOf("AK" + f.n) === -1 && sent[0].indexOf("SECRET" + f.n) === -1 && sent[0].indexOf("PROXYPW" + f.n) === -1, sent[0])
            verify(sent[0].indexOf("https://s3.pages-" + f.n) !== -1)
            p.bucket.setCurrentText("projects-2024")
            shot("cloud-properties")
            p.apply()
            var id = one("SELECT id FROM s3_clouds WHERE name = 'Store " + f.n + "' AND bucket_name = 'projects-2024' AND secret_key_access = 'SECRET" + f.n + "'")
            // Edit lists the cloud's existing buckets by its id, its own first.
            from = SimServer.requests().length
            var e = page("qrc:/qml/Storages/CloudsProperties.qml", ["edit", id])
            verify(e.manual.checked)
            compare(e.buckets[0], "projects-2024")
            compare(e.bucket.currentText, "projects-2024")
            compare(sentSince(from, "GET EXISTING S3 CLOUD BACKETS:"), [line("GET EXISTING S3 CLOUD BACKETS:", [id, "plain"])])
            var t = page("qrc:/qml/Storages/CloudsTableView.qml", [["s3_clouds.pool", f.cloudId]])
            loaded(t, 1)
            compare(t.shown(4, "SECRET" + f.n), "******")
            // The list never fetched the secrets it masks: its rows hold no secret key or proxy password.
            for (var c = 0; c < t.columns.length; ++c) {
                var cell = String(t.table.modelApi.get(0, c))
                verify(cell.indexOf("SECRET" + f.n) === -1 && cell.indexOf("PROXYPW" + f.n) === -1, "column " + c + ": " + cell)
            }
            compare(String(t.table.modelApi.get(0, 4)), "******")
            compare(String(t.table.modelApi.get(0, 10)), "******")
        }

        // ------------------------------------------------------------ groups, operations, client-defined storages
        function test_poolGroups() {
            server()
            var f = fixture()
            var name = "Group " + f.n
            var p = page("qrc:/qml/Storages/PoolGroupsProperties.qml", ["add"])
            p.name.text = name
            p.policy.setCurrentIndex(1)
            p.apply()
            var id = one("SELECT id FROM dynamic_pool_groups WHERE name = '" + name + "' AND pool_selection_policy = 2 AND max_pool_tasks = 10")
            var e = page("qrc:/qml/Storages/PoolGroupsProperties.qml", ["edit", id])
            compare(e.name.text, name)
            e.poolTasks.setValue(3)
            e.apply()
            one("SELECT id FROM dynamic_pool_groups WHERE id = " + id + " AND max_pool_tasks = 3")
            // A member: the add page offers only pools of no group, and never client-defined ones.
            var m = page("qrc:/qml/Storages/PoolGroupsRecordsProperties.qml", ["add", id])
            verify(m.pool.model.indexOf(f.cd) === -1)
            m.pool.setCurrentText(f.fs)
            verify(!m.status.checked)
            m.status.checked = true
            m.apply()
            var rec = one("SELECT id FROM dynamic_pool_groups_records WHERE dynamic_pool_group = " + id + " AND pool = " + f.fsId + " AND enabled")
            var records = page("qrc:/qml/Storages/PoolGroupsRecordsTableView.qml", [["dynamic_pool_group", id], ["group_name", name]])
            loaded(records, 1)
            select(records.table, [0])
            records.remove()
            records.dialog.accept()
            compare(rows("SELECT id FROM dynamic_pool_groups_records WHERE id = " + rec).length, 0)
            records.destroy()   // the table pages share the one model
            var groups = page("qrc:/qml/Storages/PoolGroupsTableView.qml", [["id", id]])
            loaded(groups, 1)
            compare(groups.shown(8, 2), "By free space")
            select(groups.table, [0])
            groups.remove()
            groups.dialog.accept()
            compare(rows("SELECT id FROM dynamic_pool_groups WHERE id = " + id).length, 0)
        }

        // A save the catalogue refuses (the name of another group) leaves the form open as typed
        // and the groups as they were.
        function test_refusedSaveKeepsTheForm_data() {
            return [{ tag: "new group", edit: false }, { tag: "renamed group", edit: true }]
        }
        function test_refusedSaveKeepsTheForm(d) {
            server()
            var f = fixture()
            var taken = "Taken " + f.n + " " + d.tag, other = "Other " + f.n + " " + d.tag
            one("INSERT INTO dynamic_pool_groups (name) VALUES ('" + taken + "') RETURNING id")
            var otherId = one("INSERT INTO dynamic_pool_groups (name) VALUES ('" + other + "') RETURNING id")
            var groups = "SELECT id, name, max_pool_tasks FROM dynamic_pool_groups WHERE name IN ('" + taken + "', '" + other + "') ORDER BY id"
            var before = rows(groups)
            var p = page("qrc:/qml/Storages/PoolGroupsProperties.qml", d.edit ? ["edit", otherId] : ["add"])
            var closed = closedSpy(p)
            User.typeInto(testCase, p.name, taken)
            User.click(testCase, p.applyButtonItem)
            compare(closed.count, 0)
            compare(p.name.text, taken)
            compare(rows(groups), before)
        }

        // Fields with a unit ("%", "*1000", "min") and without one end on one edge of the form, in
        // both languages; the unit reads inside its field, clear of the typed number.
        function test_unitMarksKeepTheFieldEdge_data() {
            return [{ tag: "English", lang: "En" }, { tag: "Russian", lang: "Ru" }]
        }
        function test_unitMarksKeepTheFieldEdge(d) {
            GuiConfig.setLang(d.lang)
            try {
                var p = page("qrc:/qml/Storages/PoolGroupsProperties.qml", ["add"])
                var spins = []
                var walk = function (item) {
                    for (var i = 0; i < item.children.length; ++i) {
                        var c = item.children[i]
                        if (c.input !== undefined && c.mark !== undefined && c.input.field !== undefined)
                            spins.push(c)
                        walk(c)
                    }
                }
                walk(p)
                compare(spins.map(function (s) { return s.mark !== "" }), [false, false, true, true, true, true])
                waitForRendering(p)
                var edge = function (s) { return Math.round(s.input.field.mapToItem(p, s.input.field.width, 0).x) }
                tryVerify(function () { return spins.every(function (s) { return edge(s) === edge(spins[0]) }) }, 5000,
                          JSON.stringify(spins.map(edge)))
                spins.filter(function (s) { return s.mark !== "" }).forEach(function (s) {
                    var f = s.input.field
                    var unit = Array.prototype.filter.call(f.children, function (c) { return c.objectName === "unitMark" })[0]
                    verify(unit !== undefined && unit.visible, s.label)
                    compare(unit.text, s.mark)
                    var at = unit.mapToItem(f, 0, 0).x
                    verify(at >= f.width - f.rightPadding && at + unit.width <= f.width, s.label + ": the unit inside its field's end")
                })
            } finally {
                GuiConfig.setLang("En")
            }
        }

        // A member's pool type reads translated, and the pool's own values are read-only values,
        // not fields. Choosing a pool and Apply store it.
        function test_poolGroupMemberInRussian() {
            server()
            var f = fixture()
            var id = one("INSERT INTO dynamic_pool_groups (name) VALUES ('Members " + f.n + "') RETURNING id")
            rows("UPDATE pool_list SET description = 'Fast disks' WHERE id = " + f.fsId)
            GuiConfig.setLang("Ru")
            try {
                var g = page("qrc:/qml/Storages/PoolGroupsProperties.qml", ["add"])
                var m = page("qrc:/qml/Storages/PoolGroupsRecordsProperties.qml", ["add", id])
                m.pool.setCurrentText(f.fs)
                compare(m.poolType.text, "Файловая система")
                compare(m.mediaServer.text, f.host)
                compare(m.description.text, "Fast disks")
                ;[m.poolType, m.mediaServer, m.description].forEach(function (v) {
                    verify(v.textFieldElement.readOnly, v.label + " is a read-only value")
                })
                waitForRendering(m.applyButtonItem)
                mouseClick(m.applyButtonItem)
                one("SELECT id FROM dynamic_pool_groups_records WHERE dynamic_pool_group = " + id + " AND pool = " + f.fsId)
            } finally {
                GuiConfig.setLang("En")
                rows("DELETE FROM dynamic_pool_groups_records WHERE dynamic_pool_group = " + id)
                rows("DELETE FROM dynamic_pool_groups WHERE id = " + id)
            }
        }

        function test_poolOperations() {
            server()
            var f = fixture()
            var rule = one("INSERT INTO global_schedule (client_id, pool_id, resource_type) VALUES (1, " + f.fsId + ", 1) RETURNING id")
            var ownPool = one("SELECT pool_id FROM global_schedule WHERE id = " + rule)
            var t = page("qrc:/qml/Storages/PoolsForReplicsTableView.qml", [["rule", rule], ["data_name", "R"]])
            compare(t.ownerPool, ownPool)
            var p = page("qrc:/qml/Storages/PoolsForReplicsProperties.qml", ["add", rule, ownPool, 0])
            if (p.pools.model.length === 0)
                skip("no destination pool for this rule")
            var dest = p.pools.currentText
            p.criteria.setCurrentIndex(3)
            p.capacity.setValue(55)
            p.windowStart.text = "02:00"
            p.windowEnd.text = "04:30"
            p.apply()
            var id = one("SELECT id FROM global_schedule_replication WHERE rule = " + rule + " AND pool = (SELECT id FROM pool_list WHERE pool_name = '" + dest + "') AND capacity = 55 AND capacity_enabled AND period_enabled AND execution_criteria_enabled")
            var e = page("qrc:/qml/Storages/PoolsForReplicsProperties.qml", ["edit", rule, ownPool, 0, id])
            compare(e.criteria.getCurrentIndex(), 3)
            compare(e.windowStart.text, "02:00")
            e.criteria.setCurrentIndex(1)
            e.apply()
            one("SELECT id FROM global_schedule_replication WHERE id = " + id + " AND capacity_enabled AND NOT period_enabled")
            t.table.updateModel()
            tryVerify(function () { return rowOf(t.table, 0, id) >= 0 }, 15000)
            select(t.table, [rowOf(t.table, 0, id)])
            t.remove()
            t.dialog.accept()
            compare(rows("SELECT id FROM global_schedule_replication WHERE id = " + id).length, 0)
        }

        function test_clientDefinedStorages() {
            server()
            var f = fixture()
            var name = "Share " + f.n
            var p = page("qrc:/qml/Storages/ClientDefinedStoragesProperties.qml", ["add"])
            p.pool.setCurrentText(f.cd)
            p.loadMetadataPools()
            compare(p.metadataPool.currentText, f.fs)
            p.name.text = name
            p.apply()
            var id = one("SELECT id FROM client_defined_storages WHERE name = '" + name + "' AND method = '{}' AND metadata_fs_pool = " + f.fsId)
            // A cloud method stays as it is when the page edits the storage without the experimental logic.
            var method = Logic.methodJson("Cloud", { "cloud-host": "h", "cloud-port": "1", "cloud-bucket": "b", "cloud-secure": "on", "access-key": "a", "secret-key": "s" })
            rows("UPDATE client_defined_storages SET method = '" + method + "' WHERE id = " + id)
            var e = page("qrc:/qml/Storages/ClientDefinedStoragesProperties.qml", ["edit", id])
            compare(e.name.text, name)
            e.description.setText("Edited")
            e.apply()
            one("SELECT id FROM client_defined_storages WHERE id = " + id + " AND description = 'Edited' AND method = '" + method + "'")
            var t = page("qrc:/qml/Storages/ClientDefinedStoragesTableView.qml", [["id", id]])
            loaded(t, 1)
            select(t.table, [0])
            t.remove()
            t.dialog.accept()
            compare(rows("SELECT id FROM client_defined_storages WHERE id = " + id).length, 0)
        }

        function test_substitutions() {
            server()
            var f = fixture()
            var p = page("qrc:/qml/Storages/PoolsSubstitutionProperties.qml", ["add"])
            p.pool.setCurrentText(f.fs)
            p.substitution.setCurrentText(f.fs)
            top.warningTexts = []
            p.apply()
            compare(top.warningTexts, ["Unable to substitute pool to itself"])
            p.substitution.setCurrentText(f.bd)
            p.apply()
            var id = one("SELECT id FROM pool_substitution WHERE pool = " + f.fsId + " AND substitution = " + f.bdId)
            p.apply()
            verify(top.warningTexts[1].indexOf("This substitution is used already") === 0, top.warningTexts.join(" | "))
            var t = page("qrc:/qml/Storages/PoolsSubstitutionTableView.qml", [["id", id]])
            loaded(t, 1)
            select(t.table, [0])
            t.remove()
            t.dialog.accept()
            compare(rows("SELECT id FROM pool_substitution WHERE id = " + id).length, 0)
        }

        // In Russian in a small window, a table whose columns' least widths fit does not scroll
        // sideways: long titles elide (with a tooltip) instead of widening their columns. The local
        // file systems' titles need more room than an 800 px window leaves them.
        function test_tablesFitASmallWindow_data() {
            return [{ tag: "pools", url: "qrc:/qml/Storages/PoolTableView.qml", width: 760 },
                    { tag: "local file systems", url: "qrc:/qml/Storages/LocalFSTableView.qml", width: 1000 }]
        }
        function test_tablesFitASmallWindow(d) {
            server()
            fixture()
            GuiConfig.setLang("Ru")
            top.width = d.width
            top.height = 700
            try {
                var t = page(d.url, [])
                loaded(t)
                var v = t.table
                var shownWidth = function () {
                    var sum = 0
                    for (var i = 0; i < v.columnCount; ++i)
                        if (v.getColumn(i).visible)
                            sum += v.getColumn(i).width
                    return sum
                }
                waitForRendering(v)
                tryVerify(function () { return v.rowCount > 0 && shownWidth() <= v.viewport.width }, 5000,
                          "columns " + shownWidth() + " in " + v.viewport.width)
                // Another frame: a later widening of the columns would show by now.
                v.__listView.forceLayout()
                waitForRendering(v)
                verify(shownWidth() <= v.viewport.width, "still fits: " + shownWidth() + " in " + v.viewport.width)
                verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
                shot("table-ru-760-" + d.tag.replace(/ /g, "-"))
            } finally {
                GuiConfig.setLang("En")
                top.width = 1200
                top.height = 800
            }
        }

        function test_poolTable() {
            server()
            var t = page("qrc:/qml/Storages/PoolTableView.qml", [])
            loaded(t)
            select(t.table, [rowOf(t.table, 0, 1)])
            verify(!t.canDelete)
            shot("pools-table")
        }
    }
}
