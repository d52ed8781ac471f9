import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml"
import "../settings_pages"

// The local configuration page with the real GuiConfig: what it shows, where its fields sit, and
// what Apply and Enter store. Its Apply loads the stored language for the whole process, so the
// page has a test process of its own.
Item {
    id: top
    width: 1200
    height: 800

    Presses { id: user; tc: tc }

    TestCase {
        id: tc
        name: "LocalConfiguration"
        when: windowShown

        property var page: null
        property var saved: []
        // Every Apply loads the language it stores; the cases start from the one it keeps here.
        function initTestCase() {
            GuiConfig.setLang("En")
        }
        function init() {
            saved = [GuiConfig.theme(), GuiConfig.lang(), GuiConfig.getSSLMode(), GuiConfig.recordsPerPage()]
        }
        function cleanup() {
            GuiConfig.setTheme(saved[0])
            GuiConfig.setSSLMode(saved[2])
            GuiConfig.setRecordsPerPage(saved[3])
            Translations.use("")
            if (page)
                page.destroy()
            page = null
        }
        function open(width) {
            var c = Qt.createComponent("qrc:/qml/AdminingPage/LocalSettings.qml")
            verify(c.status === Component.Ready, c.errorString())
            page = c.createObject(top, { width: width, height: top.height })
            verify(page !== null)
            waitForRendering(page)
            return page
        }
        // The stored keys of themes, languages and SSL modes read as names, in either language,
        // every field has its label, and what is picked is stored by its key.
        function test_namesAndKeys_data() {
            return [
                { tag: "English", lang: "en", theme: "Default", dark: "Dark", languages: { En: "English", Ru: "Russian" },
                  ssl: "SSL, checking the certificate authority" },
                { tag: "Russian", lang: "ru", theme: "Стандартная", dark: "Тёмная", languages: { En: "Английский", Ru: "Русский" },
                  ssl: "SSL с проверкой центра сертификации" }
            ]
        }
        function test_namesAndKeys(d) {
            compare(GuiConfig.theme(), "default_theme")
            verify(Translations.use(d.lang))
            // Narrow, as in a small window.
            var p = open(700)
            compare(p.themeBox.field.text, d.theme)
            compare(p.langBox.field.text, d.languages[GuiConfig.lang()])
            verify(p.sslModes.indexOf(p.sslBox.field.text) === -1, p.sslBox.field.text)
            ;[p.themeBox, p.langBox, p.sslBox, p.recordsBox, p.periodBox, p.logsBox].forEach(function (box) {
                // A long label may end in an ellipsis, but none is left out.
                tryVerify(function () { return box.getLabelLength() > 0
                                            && box.shownLabelWidth >= Math.min(box.getLabelLength(), 3 * GuiConfig.style.itemHeight) },
                          5000, box.label)
            })
            user.pick(p.themeBox, d.dark)
            user.pick(p.sslBox, d.ssl)
            user.pick(p.langBox, d.languages.En)
            compare([p.themeBox.currentText, p.langBox.currentText, p.sslBox.currentText], ["dark_theme", "En", "verify-ca"])
            waitForRendering(p.applyButtonItem)
            mouseClick(p.applyButtonItem)
            compare([GuiConfig.theme(), GuiConfig.lang(), GuiConfig.getSSLMode()], ["dark_theme", "En", "verify-ca"])
        }

        // Every group's fields start at one column and end at one edge, inside the page, on a
        // wide and on a narrow window, with the longer Russian labels too.
        function test_fieldsInOneColumn_data() {
            return [
                { tag: "English wide", lang: "", width: 1200 },
                { tag: "Russian wide", lang: "ru", width: 1200 },
                { tag: "Russian narrow", lang: "ru", width: 700 }
            ]
        }
        function test_fieldsInOneColumn(d) {
            if (d.lang !== "")
                verify(Translations.use(d.lang))
            var p = open(d.width)
            var fields = [p.themeBox, p.langBox, p.sslBox, p.recordsBox, p.periodBox, p.logsBox]
            var start = function (f) { return Math.round(f.mapToItem(p, f.shownLabelWidth, 0).x) }
            var end = function (f) { return Math.round(f.mapToItem(p, f.width, 0).x) }
            var lined = function () {
                return fields.every(function (f) { return Math.abs(start(f) - start(fields[0])) <= 1
                                                          && Math.abs(end(f) - end(fields[0])) <= 1 })
            }
            tryVerify(lined, 5000, fields.map(function (f) { return f.label + " " + start(f) + "-" + end(f) }).join(", "))
            verify(end(fields[0]) <= p.width, end(fields[0]) + " > " + p.width)
            // The switches end at the fields' edge too.
            ;[p.experimentalSwitch, p.hintsSwitch, p.oldMenuSwitch, p.exitSwitch].forEach(function (s) {
                compare(Math.round(s.mapToItem(p, s.width, 0).x), end(fields[0]), s.label)
            })
        }

        // Enter in a field applies like the button: the typed value is stored and the page closes.
        function test_enterApplies() {
            var p = open(1200)
            var closed = 0
            p.closed.connect(function () { ++closed })
            var field = p.recordsBox.input.field
            waitForRendering(field)
            mouseClick(field)
            tryVerify(function () { return field.activeFocus })
            keySequence(StandardKey.SelectAll)
            var value = saved[3] === 37 ? 38 : 37
            keyClick(String(value)[0])
            keyClick(String(value)[1])
            keyClick(Qt.Key_Return)
            compare(GuiConfig.recordsPerPage(), value)
            compare(closed, 1)
        }
    }
}
