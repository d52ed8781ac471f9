import QtQuick 2.15
import Menu 1.0
import "../UserActions.js" as User

// What the window tells of the system on its own: the counters in the status panel and header,
// the menu's width under them, status lines, and the previous-login dialog.
MainDocument {
    id: top

    Component {
        id: statusLine
        Status { text: "12345 client requests to delete rule"; icon: "" }
    }

    WindowCase {
        id: testCase
        name: "Status"
        // The cases share one session (session()); a theme of its own makes a fresh one.

        function test_statusPanelAndHeaderFollowTheCounters() {
            session(0x11, [])
            verify(Catalogue.exec("UPDATE global_configuration SET value = 'no' WHERE param = 'service_mode'"))
            verify(Catalogue.exec("INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('q1', 'w1'), ('q2', 'w2')"))
            verify(Catalogue.exec("INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('q3', 'w3')"))
            verify(Catalogue.exec("INSERT INTO unauthorised_media_servers (hostname) VALUES ('q3')"))
            verify(Catalogue.exec("INSERT INTO new_rule_requests (client_id, resource_type) VALUES (1, 'File system')"))
            Catalogue.refreshCounters()
            var panel = mainMenu().statusPanel
            var header = win().header
            // The queued signal reaches the panel on the next turn of the event loop.
            tryCompare(panel, "unauthorizedClientNumber", 3)
            compare(panel.unauthorizedMediaNumber, 1)
            compare(panel.clientsRequestsToAdd, 1)
            var texts = []
            for (var i = 0; i < panel.counterLines.count; ++i) {
                var line = panel.counterLines.itemAt(i)
                if (line.visible)
                    texts.push(line.fullText)
            }
            compare(texts, ["3 unauthorized clients", "1 unauthorized media servers", "1 client requests to add rule"])
            compare(panel.isServiceMode, false)
            compare(header.isServiceMode, false)

            verify(Catalogue.exec("UPDATE global_configuration SET value = 'yes' WHERE param = 'service_mode'"))
            Catalogue.refreshCounters()
            tryCompare(panel, "isServiceMode", true)
            tryCompare(header, "isServiceMode", true)
            verify(header.serviceIcon.visible)

            verify(Catalogue.exec("UPDATE global_configuration SET value = 'no' WHERE param = 'service_mode'"))
            verify(Catalogue.exec("DELETE FROM unauthorised_clients"))
            verify(Catalogue.exec("DELETE FROM unauthorised_media_servers"))
            verify(Catalogue.exec("DELETE FROM new_rule_requests"))
            Catalogue.refreshCounters()
            tryCompare(panel, "isServiceMode", false)
            tryCompare(header, "isServiceMode", false)
            tryCompare(panel, "unauthorizedClientNumber", 0)
        }

        // A counter line reads its count in the form the count takes, in English and in Russian's
        // three forms: "1 unauthorized client", "21 неавторизованный клиент".
        function test_counterLinesAgreeWithTheirCounts_data() {
            return [
                { tag: "one, English", lang: "en", count: 1, text: "1 unauthorized client" },
                { tag: "two, English", lang: "en", count: 2, text: "2 unauthorized clients" },
                { tag: "one, Russian", lang: "ru", count: 1, text: "1 неавторизованный клиент" },
                { tag: "three, Russian", lang: "ru", count: 3, text: "3 неавторизованных клиента" },
                { tag: "five, Russian", lang: "ru", count: 5, text: "5 неавторизованных клиентов" },
                { tag: "eleven, Russian", lang: "ru", count: 11, text: "11 неавторизованных клиентов" },
                { tag: "twenty-one, Russian", lang: "ru", count: 21, text: "21 неавторизованный клиент" },
            ]
        }
        function test_counterLinesAgreeWithTheirCounts(d) {
            session(0x11, [])
            verify(Translations.use(d.lang))
            var panel = mainMenu().statusPanel
            try {
                verify(Catalogue.exec("DELETE FROM unauthorised_clients"))
                verify(Catalogue.exec("INSERT INTO unauthorised_clients (hostname, hwid) SELECT 'p' || g, 'h' || g "
                                      + "FROM generate_series(1, " + d.count + ") g"))
                Catalogue.refreshCounters()
                tryCompare(panel, "unauthorizedClientNumber", d.count)
                compare(panel.counterLines.itemAt(0).fullText, d.text)
                compare(User.layoutFaults(panel).filter(function (f) { return f.indexOf("plural:") === 0 }), [])
            } finally {
                Translations.use("")
                verify(Catalogue.exec("DELETE FROM unauthorised_clients"))
                Catalogue.refreshCounters()
            }
        }

        // The menu keeps the theme's width whatever the counters say, shows icons only in a
        // window below 1000 px, and wraps a counter line rather than cutting off its figure.
        function test_menuWidthFromTheTheme_data() {
            return [
                { tag: "wide window", width: 1200, minimal: false },
                { tag: "just wide enough", width: 1000, minimal: false },
                { tag: "just too narrow", width: 999, minimal: true },
                { tag: "small window", width: 800, minimal: true }
            ]
        }
        function test_menuWidthFromTheTheme(data) {
            session(0x11, [])
            var menu = mainMenu()
            var panel = menu.statusPanel
            verify(Catalogue.exec("DELETE FROM unauthorised_clients"))
            verify(Catalogue.exec("DELETE FROM new_rule_requests"))
            Catalogue.refreshCounters()
            tryCompare(panel, "unauthorizedClientNumber", 0)
            top.width = data.width
            var wanted = data.minimal ? GuiConfig.style.menuSmallWidth : GuiConfig.style.menuWidth
            tryCompare(menu, "isMinimal", data.minimal)
            compare(menu.width, wanted)
            verify(!GuiConfig.hideMainMenu(), "a narrow window does not change the stored choice")

            // Counters arrive.
            var rows = []
            for (var i = 0; i < 12345; i += 500)
                rows.push("('w" + i + "', 'hw" + i + "')")
            try {
                verify(Catalogue.exec("INSERT INTO unauthorised_clients (hostname, hwid) VALUES " + rows.join(", ")))
                verify(Catalogue.exec("INSERT INTO new_rule_requests (client_id, resource_type) VALUES (1, 'File system')"))
                Catalogue.refreshCounters()
                tryCompare(panel, "unauthorizedClientNumber", rows.length)
                waitForRendering(menu)
                compare(menu.width, wanted, "the counters leave the width alone")
                for (var k = 0; k < panel.counterLines.count; ++k) {
                    var line = panel.counterLines.itemAt(k)
                    if (!line.visible)
                        continue
                    var content = line.children[0]
                    var right = content.mapToItem(menu, content.width, 0).x
                    verify(right <= menu.width, line.fullText + " stays inside the menu: " + right + " > " + menu.width)
                }
            } finally {
                Catalogue.exec("DELETE FROM unauthorised_clients")
                Catalogue.exec("DELETE FROM new_rule_requests")
                Catalogue.refreshCounters()
                tryCompare(panel, "unauthorizedClientNumber", 0)
            }
        }

        // The rail, its status lines, the header and the user menu read in both themes, with the rail whole or
        // collapsed to icons, and every clickable mark of theirs is a target of 24 px or more.
        function test_railAndStatusReadInBothThemes_data() {
            return [
                { tag: "default, wide", theme: "default_theme", width: 1200 },
                { tag: "default, icons only", theme: "default_theme", width: 800 },
                { tag: "dark, wide", theme: "dark_theme", width: 1200 },
                { tag: "dark, icons only", theme: "dark_theme", width: 800 }
            ]
        }
        function test_railAndStatusReadInBothThemes(data) {
            var theme = GuiConfig.theme()
            try {
                GuiConfig.setTheme(data.theme)
                top.width = data.width
                session(0x11, [])
                verify(Catalogue.exec("UPDATE global_configuration SET value = 'yes' WHERE param = 'service_mode'"))
                verify(Catalogue.exec("INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('q1', 'w1')"))
                verify(Catalogue.exec("INSERT INTO new_rule_requests (client_id, resource_type) VALUES (1, 'File system')"))
                Catalogue.refreshCounters()
                var menu = mainMenu()
                tryCompare(menu.statusPanel, "unauthorizedClientNumber", 1)
                tryCompare(menu.statusPanel, "isServiceMode", true)
                tryCompare(menu, "isMinimal", data.width < 1000)
                waitForRendering(win())
                var faults = User.layoutFaults(menu).concat(User.layoutFaults(win().header))
                // The user menu, as its header button opens it.
                User.click(testCase, User.find(win().header, function (o) { return o.state === "UserHeaderButton" }, true))
                tryCompare(win().userMenu, "opened", true)
                // The popup's own item: its background lies under its rows.
                var popup = win().userMenu.contentItem.parent
                waitForRendering(popup)
                faults = faults.concat(User.layoutFaults(popup))
                win().userMenu.close()
                compare(faults.filter(function (f) { return /^(contrast|hit): /.test(f) }), [])
            } finally {
                Catalogue.exec("UPDATE global_configuration SET value = 'no' WHERE param = 'service_mode'")
                Catalogue.exec("DELETE FROM unauthorised_clients")
                Catalogue.exec("DELETE FROM new_rule_requests")
                Catalogue.refreshCounters()
                GuiConfig.setTheme(theme)
            }
        }

        // A status line narrower than its text wraps it: the count leading it is never cut off.
        function test_statusLineWrapsItsText_data() {
            return [{ tag: "room enough", width: 500, lines: 1 }, { tag: "narrow line", width: 150, lines: 2 }]
        }
        function test_statusLineWrapsItsText(data) {
            var line = createTemporaryObject(statusLine, top, { width: data.width })
            waitForRendering(line)
            var content = line.children[0]
            verify(content.x + content.width <= line.width + 1, (content.x + content.width) + " > " + line.width)
            var label = content.children[1].children[0]
            compare(label.truncated, false)
            compare(label.lineCount >= data.lines, true, "lines: " + label.lineCount)
            verify(line.height >= label.height, "the line grows with its text")
            verify(line.getWidth() > 150, "the line still reports the width its text wants")
        }

        function test_previousLogins() {
            if (!Catalogue.ready)
                skip("no test catalogue")
            var name = "o'brien"
            // An earlier case's login may still have its previous-login dialog on the way (a
            // timer): let it come and close it, or it would swallow the one shown here.
            tryVerify(function () { return !root().needShowPrevLoginDialog }, 5000)
            if (dialog().visible) {
                dialog().close()
                tryCompare(dialog(), "visible", false)
            }
            verify(Catalogue.exec("DELETE FROM ksm_auth_log"))
            GuiConfig.setUsername(name)
            var q = "INSERT INTO ksm_auth_log (data_time, success, username, action) VALUES "
            verify(Catalogue.exec(q + "('2024-03-05 10:07:00', true, 'o''brien', 1), ('2024-03-06 11:00:00', false, 'o''brien', 1), "
                                  + "('2024-03-07 12:30:00', true, 'o''brien', 1), ('2024-03-08 09:00:00', false, 'o''brien', 2)"))
            root().showPrevLogins()
            tryCompare(dialog(), "visible", true)
            compare(dialog().headerText, "Previous login attempts")
            // Year first, whatever the session's date style.
            var text = dialog().mainMessage
            verify(text.indexOf("Last successful authentication: </b>2024.03.05 at 10:07") >= 0, text)
            verify(text.indexOf("Last unsuccessful authentication: </b>2024.03.06 at 11:00") >= 0, text)
            dialog().close()
            tryCompare(dialog(), "visible", false)
            verify(Catalogue.exec("DELETE FROM ksm_auth_log"))
            root().showPrevLogins()
            tryCompare(dialog(), "visible", true)
            text = dialog().mainMessage
            verify(text.indexOf("There were no successful authentication attempts") >= 0, text)
            verify(text.indexOf("There were no unsuccessful authentication attempts") >= 0, text)
        }
    }
}
