import QtQuick 2.15
import QtTest 1.15
import "qrc:/common_gui/qml/modelsView/TableViewLogic.js" as Cells
import "qrc:/common_gui/qml/customItems/TimeLogic.js" as Time
import "qrc:/qml/CatalogueNames.js" as Names
import "qrc:/common_gui/qml/customItems/InputLogic.js" as Input

// What a table cell shows for a stored value, in English and in Russian. The stored value itself
// is what sorting, filters and the export keep, so only the shown text changes.
TestCase {
    name: "CellValues"

    function cleanup() { Translations.use("") }

    function shownIn(language, show) {
        verify(Translations.use(language), language)
        return show()
    }

    function test_defaultCell_data() {
        return [
            { tag: "boolean true", value: true, en: "Yes", ru: "Да" },
            { tag: "boolean false", value: false, en: "No", ru: "Нет" },
            { tag: "text true", value: "true", en: "Yes", ru: "Да" },
            { tag: "text false", value: "false", en: "No", ru: "Нет" },
            { tag: "stored time", value: "2026.12.03 00:00:00", en: "03.12.2026 00:00:00", ru: "03.12.2026 00:00:00" },
            { tag: "time with zone", value: "2026-12-03 07:05:09.123+03", en: "03.12.2026 07:05:09",
              ru: "03.12.2026 07:05:09" },
            { tag: "time without seconds", value: "2026.12.03 07:05", en: "03.12.2026 07:05", ru: "03.12.2026 07:05" },
            { tag: "date", value: "2026.12.03", en: "03.12.2026", ru: "03.12.2026" },
            { tag: "date object", value: new Date(2026, 11, 13, 1, 3, 5), en: "13.12.2026 01:03:05",
              ru: "13.12.2026 01:03:05" },
            { tag: "date-like text", value: "2026.12.3 backup", en: "2026.12.3 backup", ru: "2026.12.3 backup" },
            { tag: "several lines", value: "first\nsecond", en: "first", ru: "first" },
            { tag: "null", value: null, en: "", ru: "" },
            { tag: "number", value: 42, en: "42", ru: "42" },
            { tag: "name kept", value: "Backup", en: "Backup", ru: "Backup" },
            // The catalogue's built-in rows are named in the user's language; other names as given.
            { tag: "built-in user", value: "Nobody", en: "Nobody", ru: "Никто" },
            { tag: "built-in group", value: "Administrators", en: "Administrators", ru: "Администраторы" },
            { tag: "built-in client group", value: "Default", en: "Default", ru: "Стандартная" },
            { tag: "built-in pool", value: "Default pool", en: "Default pool", ru: "Стандартный пул" },
            { tag: "a group of the user's", value: "Datacenter", en: "Datacenter", ru: "Datacenter" },
            // Their descriptions too; one the user wrote stays as written.
            { tag: "built-in client group's description", value: "Built-in client group", en: "Built-in client group",
              ru: "Встроенная группа клиентов" },
            { tag: "built-in pool's description", value: "Built-in file-system pool", en: "Built-in file-system pool",
              ru: "Встроенный пул файловой системы" },
            { tag: "a description of the user's", value: "Servers in the rack room", en: "Servers in the rack room",
              ru: "Servers in the rack room" },
        ]
    }
    function test_defaultCell(d) {
        compare(shownIn("en", function () { return Cells.cellText(d.value) }), d.en)
        compare(shownIn("ru", function () { return Cells.cellText(d.value) }), d.ru)
    }

    // Tables and editors write a moment in one style, the session's day, month, year.
    function test_oneDateStyle() {
        var d = new Date(2026, 11, 13, 1, 3, 5)
        compare(Time.dateTimeText(d, false), "13.12.2026 01:03")
        compare(Time.dateTimeText(d, true), "13.12.2026 01:03:05")
        compare(Time.parseDateTime(Time.dateTimeText(d, false)).getTime(), new Date(2026, 11, 13, 1, 3).getTime())
        compare(Time.dateTimeText(new Date(NaN), true), "")
        compare(Time.dateTimeText(null, true), "")
    }

    function test_alignment_data() {
        return [
            { tag: "integer", value: 7, right: true },
            { tag: "number text", value: "12.5", right: true },
            { tag: "size", value: "1.5 GB", right: true },
            { tag: "size in bytes", value: "512 B", right: true },
            { tag: "percent", value: "40%", right: true },
            { tag: "date", value: "2026.12.03 00:00:00", right: true },
            { tag: "date object", value: new Date(2026, 0, 1), right: true },
            { tag: "name", value: "alpha", right: false },
            { tag: "path", value: "/srv/1", right: false },
            { tag: "boolean", value: true, right: false },
            { tag: "empty", value: "", right: false },
            { tag: "null", value: null, right: false },
        ]
    }
    function test_alignment(d) {
        compare(Cells.alignsRight(d.value), d.right)
    }

    // Paths elide at their start, keeping the file name; other texts at the end.
    function test_pathsKeepTheirFileName_data() {
        return [
            { tag: "file", text: "/vda1/var/www/index.html", path: true },
            { tag: "home", text: "~/backup/list.txt", path: true },
            { tag: "windows", text: "C:\\Users\\ivanova\\report.docx", path: true },
            { tag: "windows, forward slashes", text: "D:/data/db.sqlite", path: true },
            { tag: "network share", text: "\\\\files\\share\\plan.odt", path: true },
            { tag: "with blanks", text: "/srv/share/My documents/plan.odt", path: true },
            { tag: "one level", text: "/home", path: false },
            { tag: "folder with a trailing slash", text: "/var/www/", path: false },
            { tag: "message naming a path", text: "Backup of /home/user failed", path: false },
            { tag: "address", text: "office@example.org", path: false },
            { tag: "size", text: "1/2", path: false },
        ]
    }
    function test_pathsKeepTheirFileName(d) {
        compare(Cells.isPath(d.text), d.path)
        // The kind a cell keeps per text says the same, asked once or again.
        compare(Cells.textKind(d.text).path, d.path)
        compare(Cells.textKind(d.text).pathEnd, d.path ? Cells.pathEnd(d.text) : "")
    }

    // Addresses are kept whole: one character less names another machine. Names and words are not.
    // Domain names are told apart: their column keeps them whole while other texts give way.
    function test_addressesKeptWhole_data() {
        return [
            { tag: "MAC", text: "08:00:27:5d:22:b7", address: true },
            { tag: "MAC with dashes", text: "08-00-27-5D-22-B7", address: true },
            { tag: "IPv4", text: "10.0.2.20", address: true },
            { tag: "IPv6", text: "fe80::a00:27ff:fe5d:22b7", address: true },
            { tag: "hardware id", text: "a7c3e915-ms03", address: true },
            { tag: "UUID", text: "123e4567-e89b-12d3-a456-426614174000", address: true },
            { tag: "host name", text: "ws-accounting-01", address: false },
            { tag: "version", text: "2.7.0", address: false },
            { tag: "time", text: "22:06", address: false },
            { tag: "moment", text: "15.12.2026 07:16:46", address: false },
            { tag: "word", text: "Default", address: false },
            { tag: "domain name", text: "siem.example.net", address: false, host: true },
            { tag: "domain name of two labels", text: "kestrova.example", address: false, host: true },
            { tag: "domain name with hyphens and digits", text: "backup-ms2.branch01.example.org", address: false, host: true },
            { tag: "e-mail", text: "office@example.org", address: false },
            { tag: "sentence", text: "Backup done. Next run at noon", address: false },
            { tag: "label ending in a hyphen", text: "files-.example.org", address: false },
        ]
    }
    function test_addressesKeptWhole(d) {
        compare(Cells.isAddress(d.text), d.address)
        compare(Cells.textKind(d.text).address, d.address)
        compare(Cells.textKind(d.text).host, d.host === true)
        // A moment shows its minutes when its column has no room for its seconds.
        compare(Cells.textKind(d.text).minutes, d.tag === "moment" ? "15.12.2026 07:16" : "")
    }

    // A figure a page words reads as text; one it only formats stays a figure.
    function test_alignmentOfWordedFigures_data() {
        return [
            { tag: "weekday for 6", value: "6", shown: "Saturday", right: false },
            { tag: "every day for a figure column", value: 0, shown: "Every day", right: false },
            { tag: "unlimited size", value: "0", shown: "Unlimited", right: false },
            { tag: "size in units", value: 268435456, shown: "256 МиБ", right: true },
            { tag: "shown as stored", value: "12", shown: "12", right: true },
            { tag: "date shown as stored", value: "2026.12.03 00:00:00", shown: Cells.cellText("2026.12.03 00:00:00"),
              right: true },
            { tag: "worded text stays left", value: "run", shown: "Running", right: false },
        ]
    }
    function test_alignmentOfWordedFigures(d) {
        compare(Cells.alignsRight(d.value, d.shown), d.right)
    }

    // Colours a page registered for a value: its column's before every column's, none for a value
    // or a column it did not name.
    function test_paintedColours_data() {
        var painted = { "2:failed": "column 2", "-1:failed": "every column", "-1:1": "every column" }
        return [
            { tag: "its column's", painted: painted, role: 2, value: "failed", colour: "column 2" },
            { tag: "every column's", painted: painted, role: 3, value: "failed", colour: "every column" },
            { tag: "a figure as its text", painted: painted, role: 0, value: 1, colour: "every column" },
            { tag: "a value not named", painted: painted, role: 2, value: "done", colour: undefined },
            { tag: "nothing registered", painted: {}, role: 2, value: "failed", colour: undefined },
        ]
    }
    function test_paintedColours(d) {
        compare(Cells.paintOf(d.painted, d.role, d.value), d.colour)
    }

    function test_catalogueValues_data() {
        return [
            { tag: "running", show: function () { return Names.shownName("run") }, en: "Running", ru: "Работает" },
            { tag: "waiting", show: function () { return Names.shownName("wait") }, en: "Waiting", ru: "Ожидает" },
            { tag: "full backup", show: function () { return Names.shownName("full") }, en: "Full", ru: "Полная" },
            { tag: "no compression", show: function () { return Names.shownName("None") }, en: "None", ru: "Нет" },
            { tag: "storage type", show: function () { return Names.shownName("File system") }, en: "File system",
              ru: "Файловая система" },
            { tag: "mail slot", show: function () { return Names.shownName("Storage Element Import/Export") },
              en: "Import/export slot", ru: "Слот импорта/экспорта" },
            { tag: "module in capitals", show: function () { return Names.shownName("OPENSTACK") }, en: "OpenStack",
              ru: "OpenStack" },
            // A wizard page's title with its step, as the page's default step text words it.
            { tag: "wizard step", show: function () {
                  return qsTranslate("CustomPageInStackView", "%1 / %2 :  ").arg(1).arg(2) + "Pools"
              }, en: "1 / 2 :  Pools", ru: "Шаг 1 из 2: Pools" },
            { tag: "a client's own name", show: function () { return Names.shownName("/srv/share") },
              en: "/srv/share", ru: "/srv/share" },
            { tag: "combo entries", show: function () { return Names.shownNames(["File system", "PostgreSQL universal"]).join("|") },
              en: "File system|PostgreSQL universal", ru: "Файловая система|PostgreSQL universal" },
            { tag: "status filter choices",
              show: function () {
                  return Names.statusChoices(["run", "wait"]).map(function (c) { return c.status + "=" + c.statusAlias }).join("|")
              },
              en: "run=Running|wait=Waiting", ru: "run=Работает|wait=Ожидает" },
            { tag: "every minute", show: function () { return Names.scheduleText("min", 999) }, en: "Every minute",
              ru: "Каждую минуту" },
            { tag: "every day", show: function () { return Names.scheduleText("dom", 999) }, en: "Every day",
              ru: "Каждый день" },
            { tag: "hour", show: function () { return Names.scheduleText("hour", 8) }, en: "8", ru: "8" },
            { tag: "minute 0", show: function () { return Names.scheduleText("min", 0) }, en: "0", ru: "0" },
            { tag: "month", show: function () { return Names.scheduleText("mon", 3) }, en: "March", ru: "Март" },
            { tag: "Sunday as 0", show: function () { return Names.scheduleText("dow", 0) }, en: "Sunday",
              ru: "Воскресенье" },
            { tag: "Sunday as 7", show: function () { return Names.scheduleText("dow", 7) }, en: "Sunday",
              ru: "Воскресенье" },
            { tag: "month out of range", show: function () { return Names.scheduleText("mon", 13) }, en: "13",
              ru: "13" },
            { tag: "empty field", show: function () { return Names.scheduleText("hour", "") }, en: "", ru: "" },
            { tag: "virtual machine", show: function () { return Names.resourceName('{"VmName":"web-01","VmId":"a1"}') },
              en: "web-01", ru: "web-01" },
            { tag: "several machines",
              show: function () { return Names.resourceName('[{"VmName":"a","VmId":"1"},{"VmName":"b"}]') },
              en: "a, b", ru: "a, b" },
            { tag: "named otherwise", show: function () { return Names.resourceName('{"id":"7","mailbox":"box"}') },
              en: "box", ru: "box" },
            { tag: "path", show: function () { return Names.resourceName("/srv/data") }, en: "/srv/data",
              ru: "/srv/data" },
            { tag: "broken JSON", show: function () { return Names.resourceName("{not json") }, en: "{not json",
              ru: "{not json" },
            { tag: "capacity while limits are off", show: function () { return Names.capacityText(false, 40, String) },
              en: "Unlimited", ru: "Без ограничений" },
            // The figure goes to the size texts in bytes.
            { tag: "capacity", show: function () { return Names.capacityText(true, 40, String) }, en: "42949672960",
              ru: "42949672960" },
            { tag: "no capacity while limited", show: function () { return Names.capacityText(true, 0, String) }, en: "0",
              ru: "0" },
            { tag: "capacity missing", show: function () { return Names.capacityText(true, null, String) }, en: "", ru: "" },
            { tag: "a client's group by its key", show: function () { return Names.keyName({ "1": "Default", "2": "Office" }, 1) },
              en: "Default", ru: "Стандартная" },
            // Units as the number before them reads them: one, a few, many; in Russian in lower case, as
            // a word after a number is.
            { tag: "one year", show: function () { return Input.periodUnitNames(["Days", "Years"], ["Days", "Years"], 1).join("|") },
              en: "Day|Year", ru: "день|год" },
            { tag: "three years", show: function () { return Input.periodUnitNames(["Days", "Years"], ["Days", "Years"], 3).join("|") },
              en: "Days|Years", ru: "дня|года" },
            { tag: "twenty-five years", show: function () { return Input.periodUnitNames(["Years"], ["Years"], 25).join("|") },
              en: "Years", ru: "лет" },
            { tag: "a unit of another list", show: function () { return Input.periodUnitNames(["Hours"], ["Hours"], 1).join("|") },
              en: "Hours", ru: "Hours" },
            { tag: "one minute", show: function () { return Input.durationUnitNames(1).join("|") }, en: "min|hour|day",
              ru: "мин|ч|дн." },
            { tag: "five minutes", show: function () { return Input.durationUnitNames(5).join("|") }, en: "mins|hours|days",
              ru: "мин|ч|дн." },
        ]
    }
    function test_catalogueValues(d) {
        compare(shownIn("en", d.show), d.en)
        compare(shownIn("ru", d.show), d.ru)
    }

    // Pages name the first column of each group of five schedule columns.
    function test_scheduleField_data() {
        return [
            { tag: "minute", role: 8, field: "min" },
            { tag: "day of week", role: 12, field: "dow" },
            { tag: "second group", role: 20, field: "dom" },
            { tag: "before", role: 7, field: "" },
            { tag: "between", role: 13, field: "" },
        ]
    }
    function test_scheduleField(d) {
        compare(Names.scheduleField(d.role, [8, 18]), d.field)
    }
}
