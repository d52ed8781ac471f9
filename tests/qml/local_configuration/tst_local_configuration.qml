import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ImageSources 1.0
import "qrc:/qml"
import "../UserActions.js" as User

// The local configuration page with the real GuiConfig: what it shows, where its fields sit, and
// what Apply and Enter store. Its Apply loads the stored language for the whole process, so the
// page has a test process of its own.
Item {
    id: top
    width: 1200
    height: 800

    // What the main window gives the menu by these names.
    PageSources { id: pageSources }
    ImageSources { id: imageSource }

    // The cases start from the event loop once the window shows, not from inside the binding that
    // notices it: a stored language retranslates every binding, that one too.
    Timer {
        interval: 0
        running: tc.windowShown && !tc.when
        onTriggered: tc.when = true
    }

    TestCase {
        id: tc
        name: "LocalConfiguration"
        when: false

        property var page: null
        property var saved: []
        // Every Apply loads the language it stores; the cases start from the one it keeps here.
        function initTestCase() {
            GuiConfig.setLang("En")
        }
        function init() {
            saved = [GuiConfig.theme(), GuiConfig.lang(), GuiConfig.getSSLMode(), GuiConfig.recordsPerPage(),
                     GuiConfig.experimentalLogic(), GuiConfig.infoHints(), GuiConfig.oldMenu(),
                     GuiConfig.exitWithoutConfirmation()]
        }
        function cleanup() {
            GuiConfig.setTheme(saved[0])
            GuiConfig.setSSLMode(saved[2])
            GuiConfig.setRecordsPerPage(saved[3])
            GuiConfig.setExperimentalLogic(saved[4])
            GuiConfig.setInfoHints(saved[5])
            GuiConfig.setOldMenu(saved[6])
            GuiConfig.setExitWithoutConfirmation(saved[7])
            GuiConfig.saveMain()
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
            User.pick(tc, p.themeBox, d.dark)
            User.pick(tc, p.sslBox, d.ssl)
            User.pick(tc, p.langBox, d.languages.En)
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

        // A switch clicked on its knob and applied is in the settings file, turned either way.
        function test_switchesReachTheSettingsFile_data() {
            return [
                { tag: "experimental mode", name: "experimentalSwitch", key: "ExperimentalLogic", get: "experimentalLogic" },
                { tag: "info hints", name: "hintsSwitch", key: "InfoHints", get: "infoHints" },
                { tag: "outdated main menu", name: "oldMenuSwitch", key: "OldMenu", get: "oldMenu" },
                { tag: "exit without confirmation", name: "exitSwitch", key: "ExitWithoutConfirmation",
                  get: "exitWithoutConfirmation" }
            ]
        }
        function test_switchesReachTheSettingsFile(d) {
            var was = GuiConfig[d.get]()
            for (var turn = 0; turn < 2; ++turn) {
                var p = open(1200)
                var s = p[d.name]
                compare(s.checked, was)
                waitForRendering(s)
                mouseClick(s, s.indicator.x + s.indicator.width / 2, s.height / 2)
                compare(s.checked, !was)
                waitForRendering(p.applyButtonItem)
                mouseClick(p.applyButtonItem)
                compare(String(SettingsFile.value(d.key)), String(!was), "in the file")
                compare(GuiConfig[d.get](), !was)
                p.destroy()
                page = null
                was = !was
            }
        }

        // Experimental mode switched on and applied brings "Group rules" into the main menu at once.
        function test_experimentalModeShowsGroupRules() {
            GuiConfig.setExperimentalLogic(false)
            var c = Qt.createComponent("qrc:/qml/Menu/MainMenu.qml")
            verify(c.status === Component.Ready, c.errorString())
            var menu = createTemporaryObject(c, top, { width: 300, height: top.height })
            var entries = function () {
                var list = menu.menuListView
                for (var i = 0; i < list.sectionsModel.count; ++i) {
                    if (list.sectionsModel.get(i).name !== "Backups")
                        continue
                    var names = []
                    var section = list.section(i)
                    for (var j = 0; section && j < section.entriesModel.count; ++j)
                        names.push(section.entriesModel.get(j).subName)
                    return names
                }
                return []
            }
            tryVerify(function () { return entries().indexOf("Global Schedule") !== -1 }, 5000, "the menu is filled")
            verify(entries().indexOf("Group rules") === -1)
            var p = open(1200)
            mouseClick(p.experimentalSwitch, p.experimentalSwitch.indicator.x + p.experimentalSwitch.indicator.width / 2,
                       p.experimentalSwitch.height / 2)
            waitForRendering(p.applyButtonItem)
            mouseClick(p.applyButtonItem)
            tryVerify(function () { return entries().indexOf("Group rules") !== -1 }, 5000, JSON.stringify(entries()))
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
