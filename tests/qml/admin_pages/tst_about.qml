import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml"
import "qrc:/qml/AdminingPage"

// The about page against the test catalogue: its subtitle in either language and theme.
Item {
    id: top
    width: 1200
    height: 800

    AdminCase {
        id: tc
        name: "AboutPage"

        // The logo's subtitle follows the language, on both themes' artwork, inside the page.
        function test_aboutSubtitleTranslated_data() {
            return [{ tag: "light", theme: "default_theme" }, { tag: "dark", theme: "dark_theme" }]
        }
        function test_aboutSubtitleTranslated(d) {
            GuiConfig.setTheme(d.theme)
            GuiConfig.setLang("Ru")
            try {
                var p = open("qrc:/qml/AdminingPage/AboutKestrova.qml")
                compare(p.subtitleText, "Резервное копирование и восстановление")
                waitForRendering(p)
                var s = findChild(p, "aboutSubtitle")
                verify(s !== null)
                var at = s.mapToItem(p, 0, 0)
                verify(at.x >= 0 && at.x + s.contentWidth <= p.width, "the subtitle stays inside the page")
            } finally {
                GuiConfig.setLang("En")
                GuiConfig.setTheme("default_theme")
            }
        }
    }
}
