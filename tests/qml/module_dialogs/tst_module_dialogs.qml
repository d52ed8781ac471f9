import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import customItems 1.0
import QtTest 1.15
import "../PageTest.js" as Pages
import "../UserActions.js" as User
import KSServ 1.0
import KsfdExtentionType 1.0
import "qrc:/qml/dialogs"
import "qrc:/qml/dialogs/ModuleSettingsLogic.js" as ML
import "qrc:/qml/dialogs/FilesSelectorLogic.js" as FL

// The module settings and file selector dialogs: their rules as tables, then the dialogs against
// the substitute server's fixture tree and module descriptions.
Item {
    id: top
    width: 1200
    height: 800

    readonly property string hw: "md32-hw-files"

    FilesSelectorDialog { id: files }
    FilesSelectorDialog { id: resources }
    ModuleSettings { id: settings }
    ModuleSettings { id: restore }
    Component { id: settingsComponent; ModuleSettings {} }
    Component { id: rowComponent; ModuleParameterRow { width: 600 } }
    SignalSpy { id: rowEdits; signalName: "edited" }
    KsfdSettings { id: ksfd; extentionType: KsfdExtentionType.RuleKsfdExtention }

    TestCase {
        id: testCase
        name: "ModuleDialogs"
        when: windowShown

        // The whole window: popups live in its overlay, beside this item.
        function shot(item, name) { verify(Screenshots.save(top, name), name) }
        function server() { Pages.requirePeers(testCase, SimServer) }
        function closeAll() {
            for (var d of [files, resources, settings, restore, ksfd])
                if (d.visible)
                    d.close()
        }
        function cleanup() { closeAll() }

        // ---------------------------------------------------------------- restore parameter texts
        function test_restoreText_data() {
            return [
                { tag: "four parts", text: "overwrite:bool:true:Overwrite files", name: "overwrite",
                  type: ML.BOOL, value: "true", choices: "true", hint: "Overwrite files" },
                { tag: "trailing separator", text: "level:int::Compression level:", name: "level",
                  type: ML.INT, value: "0", choices: "", hint: "Compression level" },
                { tag: "unsigned int is int", text: "n:unsigned int::Count", name: "n", type: ML.INT, value: "0",
                  choices: "", hint: "Count" },
                { tag: "unsigned list", text: "n:unsigned:1##SEP##2:Count", name: "n", type: ML.INT_ARRAY,
                  value: "0", choices: "1##SEP##2", hint: "Count" },
                { tag: "choices", text: " flavor : String :m1.small##SEP##m1.large: Flavor ", name: "flavor",
                  type: ML.ARRAY, value: "", choices: "m1.small##SEP##m1.large", hint: "Flavor" },
                { tag: "values holding colons", text: "at:string:10:00##SEP##12:30:When:", name: "at",
                  type: ML.ARRAY, value: "", choices: "10:00##SEP##12:30", hint: "When" },
                { tag: "base64", text: "script:base64:ZWNobyBoaQ==:Script", name: "script", type: ML.TEXT,
                  value: "echo hi", choices: "ZWNobyBoaQ==", hint: "Script" },
                { tag: "time", text: "at:time::Point in time", name: "at", type: ML.TIME, value: "",
                  choices: "", hint: "Point in time" },
                { tag: "timestamp", text: "at:timestamp::Point in time", name: "at", type: ML.TIMESTAMP,
                  value: "01.02.2024 10:30", choices: "", hint: "Point in time" },
                { tag: "plain text", text: "path:string::Folder", name: "path", type: ML.STRING, value: "",
                  choices: "", hint: "Folder" },
                { tag: "five parts without trailing separator", text: "mode:string:a:b:c", refused: true },
                { tag: "three parts", text: "mode:string:x", refused: true },
                { tag: "three parts and a separator", text: "mode:string:", refused: true },
            ]
        }
        function test_restoreText(d) {
            var row = ML.parseRestoreParameter(d.text, 3, function (s) { return Qt.atob(s) }, "01.02.2024 10:30")
            if (d.refused) {
                compare(row, null)
                return
            }
            verify(row !== null)
            compare(row.param, d.name)
            compare(row.type, d.type)
            compare(row.value, d.value)
            compare(row.model_string, d.choices)
            compare(row.hint, d.hint)
            compare(row.row, 3)
        }
        function test_restoreTextsKeepTheGoodOnes() {
            var r = ML.parseRestoreParameters(["a:bool::A", "broken", "b:int::B:"], Qt.atob, "")
            compare(r.rows.map(function (x) { return x.param }), ["a", "b"])
            compare(r.refused, [{ index: 1, text: "broken" }])
            compare(ML.choices("m1.small ##SEP## m1.large", true), ["m1.small", "m1.large"])
            compare(ML.choices("gzip:SEPARATE:lz4:SEPARATE:none", false), ["gzip", "lz4", "none"])
        }

        // ---------------------------------------------------------------- values to send
        function test_collectValues_data() {
            var sep = ":SEPARATE:"
            var ids = [7, 9], names = ["vault / db", "vault / cloud"]
            return [
                { tag: "catalogue defaults for rows never shown", params: ["a", "b"], rows: [],
                  defParams: ["1", "gzip" + sep + "lz4"], values: ["1", "gzip"] },
                { tag: "a list never opened sends its first choice",
                  params: ["codec"], rows: [{ param: "codec", value: "gzip" + sep + "lz4", type: ML.ARRAY }],
                  defParams: [""], values: ["gzip"] },
                { tag: "text goes as Base64", params: ["script"],
                  rows: [{ param: "script", value: "echo hi", type: ML.TEXT }], defParams: [""],
                  values: ["ZWNobyBoaQ=="] },
                { tag: "secret method by name", params: ["secret_method"], ids: ids, names: names,
                  rows: [{ param: "secret_method", value: "vault / cloud", type: ML.ARRAY }], defParams: [""],
                  values: ["9"] },
                { tag: "no secret method", params: ["secret_method"], ids: ids, names: names,
                  rows: [{ param: "secret_method", value: "No secret method", type: ML.ARRAY }], defParams: [""],
                  values: ["0"] },
                { tag: "secret list never opened", params: ["secret_method"], ids: ids, names: names,
                  rows: [{ param: "secret_method", value: "No secret method" + sep + "vault / db", type: ML.ARRAY }],
                  defParams: [""], values: ["0"] },
                { tag: "no look-up made", params: ["secret_method"], ids: null, names: [],
                  rows: [{ param: "secret_method", value: "vault / db", type: ML.ARRAY }], defParams: [""],
                  values: ["0"] },
                { tag: "client description searched in dependent rows", params: ["mode", "depth"], api: true,
                  rows: [{ param: "mode", value: "a", type: ML.ARRAY }],
                  items: [{ param: "mode", value: "b", type: ML.ARRAY, children_list: [
                      { parent_value: "a", objects: [{ param: "depth", value: "3", type: ML.INT }] }] }],
                  defParams: [], values: ["a", "3"] },
                { tag: "missing value", params: ["gone"], api: true, rows: [], items: [], defParams: [],
                  missing: "gone" },
            ]
        }
        function test_collectValues(d) {
            var r = ML.collectValues({ params: d.params, rows: d.rows, defParams: d.defParams,
                                       filledFromAPI: d.api === true, apiItems: d.items || [],
                                       restoreMode: false,
                                       secretId: function (v) { return ML.secretId(v, d.ids === undefined ? null : d.ids, d.names || []) },
                                       toBase64: function (s) { return Qt.btoa(s) } })
            if (d.missing !== undefined) {
                compare(r.missing, d.missing)
                return
            }
            compare(r.values, d.values)
        }
        function test_secretNames() {
            compare(ML.secretChoices(["Error"]), ["No secret method"])
            compare(ML.secretChoices(["v / a"]), ["No secret method", "v / a"])
            compare(ML.secretName("0", [3], ["v / a"]), "No secret method")
            compare(ML.secretName("3", ["3"], ["v / a"]), "v / a")
        }

        // ---------------------------------------------------------------- paths
        function test_paths_data() {
            return [
                { tag: "file", path: "/home/user/file_name", dir: "/home/user/" },
                { tag: "folder", path: "/home/user/", dir: "/home/user/" },
                { tag: "empty", path: "", dir: "" },
                { tag: "JSON object", path: '{"path":"/srv/data/a.txt"}', dir: "/srv/data/" },
                { tag: "JSON array", path: '[{"path":"/etc/hosts"},{"path":"/var/x"}]', dir: "/etc/" },
                { tag: "top-level file", path: "/notes.txt", dir: "/" },
            ]
        }
        function test_paths(d) {
            compare(FL.convertToDirPath(d.path, FL.firstJsonValue), d.dir)
        }
        function test_navigation_data() {
            return [
                { tag: "up from a folder", current: "/home/user/", selected: "..", next: "/home/" },
                { tag: "up from the root", current: "/", selected: "..", next: "/" },
                { tag: "into a folder", current: "/home/", selected: "user/", next: "/home/user/" },
                { tag: "a file stays", current: "/etc/", selected: "hosts", next: "/etc/" },
                { tag: "typed", current: "/etc/", selected: "/var/log/", typed: true, next: "/var/log/" },
            ]
        }
        function test_navigation(d) {
            compare(FL.nextFolder(d.current, d.selected, d.typed === true), d.next)
            compare(FL.typedPath("C:\\Users\\x"), "C:/Users/x/")
        }

        // ---------------------------------------------------------------- the selection as text
        function test_selection_data() {
            var headers = ["VmName", "VmID", "Hostname", "Name"]
            var vm = ["web-01", "42", "node-3", "web"]
            return [
                { tag: "folder, nothing chosen, isDir", browsable: true, isDir: true, entry: "", selected: [],
                  params: ["path"], text: "/home/user/" },
                { tag: "folder, a file chosen, isDir", browsable: true, isDir: true, entry: "notes.txt",
                  selected: [["notes.txt"]], params: ["path"], text: "/home/user/" },
                { tag: "folder, a sub-folder chosen, isDir", browsable: true, isDir: true, entry: "documents/",
                  selected: [["documents/"]], params: ["path"], text: "/home/user/documents/" },
                { tag: "one file gives its plain path", browsable: true, entry: "notes.txt",
                  selected: [["notes.txt"]], params: ["path"], text: "/home/user/notes.txt" },
                { tag: "two files give an array", browsable: true, entry: "b", selected: [["a"], ["b"]],
                  params: ["path"], text: '[{"path":"/home/user/a"},{"path":"/home/user/b"}]' },
                { tag: "resource, none selected", browsable: false, entry: "", selected: [], headers: headers,
                  params: ["VmID"], text: "" },
                { tag: "resource, one selected: an object", browsable: false, entry: "web-01", selected: [vm],
                  headers: headers, params: ["VmName", "VmID"], text: '{"VmName":"web-01","VmID":"42"}' },
                { tag: "resource, two selected", browsable: false, entry: "b", headers: headers,
                  selected: [vm, ["db-01", "43", "node-4", "db"]], params: ["VmID"],
                  text: '[{"VmID":"42"},{"VmID":"43"}]' },
                { tag: "whole name before a partial one", browsable: false, entry: "", selected: [vm],
                  headers: headers, params: ["name"], text: '{"name":"web"}' },
                { tag: "partial name", browsable: false, entry: "", selected: [["vm1", "42"]],
                  headers: ["Name", "ID"], params: ["ID"], text: '{"ID":"42"}' },
                { tag: "no header holds the parameter", browsable: false, entry: "", selected: [["vm1"]],
                  headers: ["Name"], params: ["Project"], text: '{"Project":""}', warnings: 2 },
                { tag: "no params, resource mode", browsable: false, entry: "vm1", selected: [["vm1"]],
                  headers: ["Name"], params: [], text: "vm1" },
            ]
        }
        function test_selection(d) {
            var r = FL.paramsForJson({ browsable: d.browsable, isDir: d.isDir === true, currentPath: "/home/user/",
                                       currentEntry: d.entry, selected: d.selected, headers: d.headers || [],
                                       params: d.params, moduleName: "OPENSTACK" })
            compare(r.text, d.text)
            compare(r.warnings.length, d.warnings === undefined ? 0 : d.warnings)
        }

        // ---------------------------------------------------------------- file selector on the server
        function test_filesBrowse() {
            server()
            files.isDir = false
            files.showStorages(top.hw, "File system", "/home/user/")
            tryCompare(files, "opened", true)
            compare(files.currentPath, "/home/user/")
            compare(files.headerList, ["..", "documents/", "notes.txt", "outside/", "photos/"])
            compare(files.pathField.text, "/home/user/")

            // Up, then back down by a double click.
            var up = findChild(files.contentItem, "upButton")
            verify(up.enabled)
            files.updateSelectedPath("..")
            compare(files.currentPath, "/home/")
            compare(files.headerList, ["..", "user/"])
            files.updateSelectedPath("..")
            compare(files.currentPath, "/")
            verify(!up.enabled)
            verify(files.headerList.indexOf("..") === -1)
            verify(files.headerList.indexOf("home/") !== -1)
            files.updateSelectedPath("home/")
            files.updateSelectedPath("user/")
            compare(files.currentPath, "/home/user/")

            // Typed in the path field with Windows separators.
            files.pathField.text = "\\home\\user\\documents"
            files.pathField.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(files.currentPath, "/home/user/documents/")
            shot(files, "file_selector")
            verify(files.headerList.indexOf("Quarterly report of the accounting department.odt") !== -1)
        }
        function test_filesMissingAndRefused() {
            server()
            files.showStorages(top.hw, "File system", "/no/such/folder/")
            tryCompare(files, "opened", true)
            compare(files.currentPath, "/")
            compare(files.pathField.text, "/")
            verify(files.headerList.indexOf("..") === -1)

            files.set(top.hw, "File system", "/home/user/")
            var before = files.headerList
            for (var path of ["/../../", "/home/../../etc/", "/home/user/outside/", "/home/user/outside/../"]) {
                files.set(top.hw, "File system", path)
                compare(files.headerList, before, path)
            }
            files.set(top.hw, "Block device", "/home/")
            compare(files.headerList, ["..", "user/"])
        }
        function test_filesPickAFile() {
            server()
            files.isDir = false
            files.showStorages(top.hw, "File system", "/etc/")
            tryCompare(files, "opened", true)
            var view = files.rowsView
            tryVerify(function () { return view.count === 3 && view.itemAtIndex(2) !== null })
            var row = view.itemAtIndex(2)
            compare(row.entry, "hosts")
            waitForRendering(files.rowsView)
            row = view.itemAtIndex(2)
            mouseDoubleClickSequence(row, row.width / 2, row.height / 2)
            tryCompare(files, "visible", false)
            compare(files.get(), "/etc/hosts")
        }
        function test_filesMultiSelection() {
            server()
            files.show(top.hw, "File system", "/etc/", true)
            tryCompare(files, "opened", true)
            verify(files.multiSelectAllowed)
            files.clickRow(1, 0)
            files.clickRow(2, Qt.ControlModifier)
            compare(files.get(), '[{"path":"/etc/fstab"},{"path":"/etc/hosts"}]')
            files.close()
            tryCompare(files, "visible", false)
            resources.show(top.hw, "OPENSTACK", "", true)
            verify(!resources.multiSelectAllowed)
        }
        function test_resources() {
            server()
            resources.show(top.hw, "OPENSTACK", "")
            tryCompare(resources, "opened", true)
            verify(!resources.isBrowsable)
            compare(resources.headerList, ["VmName", "VmID", "ProjectName", "ProjectID", "Status"])
            compare(resources.table.count, 3)
            resources.clickRow(2, 0)
            compare(resources.get(), '{"VmName":"billing-db","VmID":"4f1c2a9e-0003","ProjectName":"finance",'
                                     + '"ProjectID":"c4e8f2d1-fin"}')
            shot(resources, "file_selector_resources")
        }

        // ---------------------------------------------------------------- module settings
        function test_settingsCatalogue() {
            server()
            settings.initDefault("File system")
            compare(settings.getParamsNames(), ["follow_symlinks", "exclude_mask"])
            compare(settings.getValues()[0], "false")
            compare(settings.notice, "")
            settings.setValues("File system", ["true", "*.tmp"])
            compare(settings.getValues(), ["true", "*.tmp"])
            settings.open()
            tryCompare(settings, "opened", true)
            shot(settings, "module_settings_catalogue")
        }
        function test_settingsFromClient() {
            server()
            settings.initDefault("PostgreSQL universal", top.hw)
            verify(settings.filledFromAPI)
            verify(settings.warning.indexOf("pg_basebackup") !== -1)
            compare(settings.getParamsNames(), ["pg_port", "wal_archiving"])
            settings.choose(1, "on")
            compare(settings.getParamsNames(), ["pg_port", "wal_archiving", "wal_keep_days"])
            compare(settings.getValues(), ["5432", "on"])
            settings.choose(1, "off")
            compare(settings.getParamsNames(), ["pg_port", "wal_archiving"])
            settings.open()
            tryCompare(settings, "opened", true)
            shot(settings, "module_settings_client")
            // The controls, once made, keep the values they show.
            compare(settings.getValues(), ["5432", "off"])
        }
        function test_settingsClientWithoutDescription() {
            server()
            // No description of this module on the client: its catalogue defaults, and a note.
            settings.initDefault("OPENSTACK", top.hw)
            verify(!settings.filledFromAPI)
            verify(settings.notice !== "")
            compare(settings.getParamsNames(), ["auth_url", "volumes_only", "parallel_volumes"])
            compare(settings.getValues(), ["https://keystone:5000/v3", "false", "2"])
            settings.initDefault("OPENSTACK")
            compare(settings.notice, "")
        }
        function test_restoreMode() {
            server()
            var texts = KSServ.exec(KSServ.MSG_GET_MODULE_RESTORE_PARAMETERS_LIST, [top.hw, "OPENSTACK"])
            compare(texts.length, 4)
            restore.modelClear()
            verify(restore.setRestoreValues("OPENSTACK", texts))
            compare(restore.getParamsNames(), [])
            compare(restore.getValues(), [])
            restore.useDefaultSettings = false
            compare(restore.getParamsNames(), ["target_project", "flavor", "power_on", "secret_method"])
            compare(restore.listModel.get(3).type, ML.ARRAY)
            compare(restore.getValues(), ["", "m1.small", "true", "0"])
            restore.open()
            tryCompare(restore, "opened", true)
            shot(restore, "module_settings_restore")

            // The mail modules describe their restore parameters in a form the dialog reads: the
            // folder filter is a list of folders, and nothing is refused.
            texts = KSServ.exec(KSServ.MSG_GET_MODULE_RESTORE_PARAMETERS_LIST, [top.hw, "RuPost"])
            var warnings = restoreWarnings
            warnings.clear()
            verify(restore.setRestoreValues("RuPost", texts))
            compare(warnings.count, 0, warnings.count > 0 ? String(warnings.signalArguments[0][0]) : "")
            restore.useDefaultSettings = false
            compare(restore.getParamsNames(), ["target_mailbox", "mailbox_filter", "overwrite"])
            compare(restore.listModel.get(1).type, ML.ARRAY)
            compare(ML.choices(restore.listModel.get(1).model_string, true), ["inbox", "sent"])
        }

        // Unreadable texts are named in one warning by a description the interface's language
        // has, never by the module's identifier or its English text; the others are still shown.
        function test_unreadableRestoreParameters_data() {
            var good = "overwrite:bool:false:Overwrite existing messages"
            return [
                { tag: "description without a translation", texts: ["mailbox_filter:string:inbox:sent:Folders of the mailbox", good],
                  shown: ["Эти параметры восстановления не удалось прочитать, они не показаны:\nПараметров модуля: 1"],
                  hidden: ["mailbox_filter", "Folders of the mailbox"] },
                { tag: "two without a translation", texts: ["a_b:string:x:y:First thing", good, "c_d:x:y:z:Second thing"],
                  shown: ["Параметров модуля: 2"],
                  hidden: ["a_b", "c_d", "First thing", "Second thing"] },
                { tag: "catalogue name as description", texts: ["pool_kind:string:a:b:Block device", good],
                  shown: ["Эти параметры восстановления не удалось прочитать, они не показаны:", "Блочное устройство"],
                  hidden: ["pool_kind", "Block device", "Других"] },
                { tag: "named and unnamed", texts: ["pool_kind:string:a:b:Block device", "m:string:a:b:Mailbox", good],
                  shown: ["Блочное устройство\nДругих параметров модуля: 1"], hidden: ["pool_kind", "Mailbox", "(m)"] },
            ]
        }
        function test_unreadableRestoreParameters(d) {
            server()
            var dialog = createTemporaryObject(settingsComponent, top)
            var warnings = restoreWarnings
            warnings.clear()
            try {
                verify(Translations.use("ru"))
                verify(dialog.setRestoreValues("RuPost", d.texts))
            } finally {
                Translations.use("")
            }
            compare(warnings.count, 1)
            var message = String(warnings.signalArguments[0][0])
            for (var i = 0; i < d.shown.length; ++i)
                verify(message.indexOf(d.shown[i]) !== -1, message)
            for (var j = 0; j < d.hidden.length; ++j)
                verify(message.indexOf(d.hidden[j]) === -1, message)
            verify(message.indexOf(":string:") === -1, message)
            dialog.useDefaultSettings = false
            compare(dialog.getParamsNames(), ["overwrite"])
        }
        // One spy for the whole run: a destroyed one stays connected and fails on the next warning.
        SignalSpy { id: restoreWarnings; target: Notifier; signalName: "hasWarning" }
        // The first labelled combo box under `item`.
        function comboIn(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.specialModuleSorting !== undefined && c.field !== undefined)
                    return c
                var found = comboIn(c)
                if (found)
                    return found
            }
            return null
        }
        // A restore list of a module with its own sorting puts the entries where the typed text
        // stands furthest back first.
        function test_restoreListSorting_data() {
            return [
                { tag: "module with its own sorting", module: "VMware VM", sorted: ["ab-x", "abcx", "x"] },
                { tag: "any other module", module: "OPENSTACK", sorted: ["ab-x", "x", "abcx"] },
            ]
        }
        function test_restoreListSorting(d) {
            server()
            var dialog = createTemporaryObject(settingsComponent, top)
            verify(dialog.setRestoreValues(d.module, ["datastore:string:ab-x##SEP##x##SEP##abcx:Datastore"]))
            dialog.useDefaultSettings = false
            dialog.open()
            tryCompare(dialog, "opened", true)
            var combo = null
            tryVerify(function () { combo = comboIn(dialog.contentItem); return combo !== null && combo.visible })
            waitForRendering(combo)
            mouseClick(combo.field)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_X)
            tryCompare(combo, "filter", "x")
            tryCompare(combo, "sortedModel", d.sorted, 3000)
            dialog.close()
        }
        // A point in time is picked on the calendar its field's mark opens, which opens on the
        // row's value; the row hands on the pick as "dd.MM.yyyy hh:mm".
        function test_timestampPickedOnTheCalendar() {
            var row = createTemporaryObject(rowComponent, top, { param: "at", type: ML.TIMESTAMP, value: "01.02.2024 10:30" })
            rowEdits.target = row
            rowEdits.clear()
            var field = row.children[0].item
            compare(field.text, "01.02.2024 10:30")
            User.click(testCase, field.pickerMark)
            var calendar = field.calendar
            tryVerify(function () { return calendar.opened })
            compare(calendar.dateField.text, "01.02.24")
            User.typeInto(testCase, calendar.dateField.textField, "03.04.24")
            User.typeInto(testCase, calendar.timeField.textField, "06:30")
            User.click(testCase, User.find(calendar.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !calendar.visible })
            compare(field.text, "03.04.2024 06:30")
            compare(rowEdits.signalArguments[rowEdits.count - 1][0], "03.04.2024 06:30")
        }

        function test_ksfd() {
            server()
            compare(ksfd.getParamsNames(), ["compression", "deduplication", "threads"])
            compare(ksfd.getValues(), ["false", "false", "1"])
            ksfd.setValues(["true", "false", "4"])
            compare(ksfd.getValues(), ["true", "false", "4"])
            ksfd.open()
            tryCompare(ksfd, "opened", true)
            shot(ksfd, "ksfd_settings")
        }

        // Every request these dialogs sent carries "plain" last.
        function test_zz_requestsEndInPlain() {
            server()
            var kinds = ["LS ", "BLOCK_DEVICES_LS ", "GET MODULE HEADER LABELS:", "GET MODULE RESOURCE LIST:",
                         "GET MODULE RESTORE PARAMETERS LIST:", "GET MODULE BACKUP PARAMETERS LIST:"]
            var seen = {}
            var lines = SimServer.requests()
            for (var i = 0; i < lines.length; ++i)
                for (var k = 0; k < kinds.length; ++k)
                    if (lines[i].indexOf(kinds[k]) === 0 && lines[i].indexOf("md32-") !== -1) {
                        seen[kinds[k]] = true
                        verify(lines[i].endsWith(":PWD_SEPARATE:plain"), lines[i])
                    }
            compare(Object.keys(seen).sort(), kinds.slice().sort())
        }
    }
}
