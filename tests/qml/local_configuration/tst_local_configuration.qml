import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml"
import "../settings_pages"

// The local configuration page with the real GuiConfig: what it shows and what Apply stores.
// Its Apply loads the stored language for the whole process, so the page has a test process of
// its own.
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
    }
}
