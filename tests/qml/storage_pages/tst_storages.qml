import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/Storages/StorageLogic.js" as Logic

// The storage pages of the other kinds: local file systems, picked paths, clouds and their
// buckets, client-defined storages with their methods; the pools and local file systems tables
// in a small window.
StorageWindow {
    id: top
    StorageCase {
        id: testCase
        name: "Storages"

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
            p.save()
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
            e.save()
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

        function test_cloudBuckets() {
            server()
            var f = fixture()
            var p = page("qrc:/qml/Storages/CloudsProperties.qml", ["add"])
            p.fields[0].text = "Store " + f.n
            p.fields[1].setCurrentText(f.cloud)
            p.fields[5].text = "https://s3.pages-" + f.n
            p.fields[2].text = "AK" + f.n
            p.fields[3].text = "SECRET" + f.n
            p.fields[8].text = "proxyuser"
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
            p.save()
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
            // The mask stands for the secret key, always set, and for the proxy password where a
            // proxy user is named: most roles may not read either column to see more.
            compare(String(t.table.modelApi.get(0, 4)), "******")
            compare(String(t.table.modelApi.get(0, 10)), "******")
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
            p.save()
            var id = one("SELECT id FROM client_defined_storages WHERE name = '" + name + "' AND method = '{}' AND metadata_fs_pool = " + f.fsId)
            // A cloud method stays as it is when the page edits the storage without the experimental logic.
            var method = Logic.methodJson("Cloud", { "cloud-host": "h", "cloud-port": "1", "cloud-bucket": "b", "cloud-secure": "on", "access-key": "a", "secret-key": "s" })
            rows("UPDATE client_defined_storages SET method = '" + method + "' WHERE id = " + id)
            var e = page("qrc:/qml/Storages/ClientDefinedStoragesProperties.qml", ["edit", id])
            compare(e.name.text, name)
            e.description.setText("Edited")
            e.save()
            one("SELECT id FROM client_defined_storages WHERE id = " + id + " AND description = 'Edited' AND method = '" + method + "'")
            var t = page("qrc:/qml/Storages/ClientDefinedStoragesTableView.qml", [["id", id]])
            loaded(t, 1)
            select(t.table, [0])
            t.remove()
            t.dialog.accept()
            compare(rows("SELECT id FROM client_defined_storages WHERE id = " + id).length, 0)
        }

        // In Russian in a small window, a table whose columns' least widths fit does not scroll
        // sideways: long titles elide (with a tooltip) instead of widening their columns. The local
        // file systems' titles need more room than an 800 px window leaves them. Their rows are
        // the one test_localFileSystemAdded adds, which runs before in this case.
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
    }
}
