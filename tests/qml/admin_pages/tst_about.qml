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

        // The logo's subtitle follows the language, on both themes' artwork, inside the page; the
        // artwork and its subtitle stand centred together, a longer translation included.
        function test_aboutSubtitleTranslated_data() {
            return [{ tag: "Ru light", lang: "Ru", theme: "default_theme", subtitle: "Резервное копирование и восстановление" },
                    { tag: "Ru dark", lang: "Ru", theme: "dark_theme", subtitle: "Резервное копирование и восстановление" },
                    { tag: "En light", lang: "En", theme: "default_theme", subtitle: "Backup and recovery" }]
        }
        function test_aboutSubtitleTranslated(d) {
            GuiConfig.setTheme(d.theme)
            GuiConfig.setLang(d.lang)
            try {
                var p = open("qrc:/qml/AdminingPage/AboutKestrova.qml")
                compare(p.subtitleText, d.subtitle)
                waitForRendering(p)
                var s = findChild(p, "aboutSubtitle")
                var logo = findChild(p, "aboutLogo")
                verify(s !== null && logo !== null)
                var at = s.mapToItem(p, 0, 0)
                verify(at.x >= 0 && at.x + s.contentWidth <= p.width, "the subtitle stays inside the page")
                var card = logo.parent.mapToItem(p, 0, 0)
                var left = logo.mapToItem(p, (logo.width - logo.paintedWidth) / 2, 0).x
                var right = Math.max(logo.mapToItem(p, (logo.width + logo.paintedWidth) / 2, 0).x,
                                     at.x + s.contentWidth)
                var off = (left + right) / 2 - (card.x + logo.parent.width / 2)
                verify(Math.abs(off) <= 2, "the artwork and subtitle are " + off.toFixed(1)
                       + " px off the card's centre (" + left.toFixed(1) + "–" + right.toFixed(1) + ")")
            } finally {
                GuiConfig.setLang("En")
                GuiConfig.setTheme("default_theme")
            }
        }
    }
}
