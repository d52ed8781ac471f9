import QtQuick 2.15
import "../UserActions.js" as User

// The header menu: the service mode switch and the settings pages it opens, in each theme and
// language.
MainDocument {
    id: top

    WindowCase {
        id: testCase
        name: "HeaderMenu"
        // The cases share one session of each role and theme (session()).

        function test_aboutPageFromSettingsMenu() {
            session(0x11, [])
            win().headerMenu.click(3)
            var stack = win().loaderItem
            tryVerify(function () { return stack.topPage && stack.topPage.versionText !== undefined })
            compare(stack.topPage.versionText, "Version: " + Utils.getVersion())
            compare(stack.topPage.buildText, "Build: " + Utils.getBuild())
            compare(stack.titleText, "About Kestrova")
        }

        function test_serviceSwitchDoubleClickShowsWhatWasWritten() {
            session(0x02, [])
            Catalogue.setRoleFlags(0x02)
            var menu = win().headerMenu
            menu.show()
            tryCompare(menu, "opened", true)
            var sw = menu.serviceSwitch
            var before = sw.checked
            mouseClick(sw)
            compare(sw.checked, !before)
            compare(Catalogue.serviceMode(), before ? "no" : "yes")
            // The toolkit delivers a double click as click, double click and, on some
            // versions, a second click; every order ends with the switch showing what was written.
            var orders = [["click", "click", "double"], ["click", "double", "click"], ["click", "double"]]
            for (var i = 0; i < orders.length; ++i) {
                for (var j = 0; j < orders[i].length; ++j) {
                    if (orders[i][j] === "click") {
                        sw.toggle()
                        sw.clicked()
                    } else {
                        sw.doubleClicked()
                    }
                }
                compare(Catalogue.serviceMode(), sw.checked ? "yes" : "no", orders[i].join(","))
                compare(DataWatcher.isServiceMode(), sw.checked)
            }
            menu.close()
            Catalogue.setRoleFlags(0)
        }

        function test_localSettingsWrittenBack() {
            session(0x11, [])
            win().headerMenu.click(1)
            var stack = win().loaderItem
            tryVerify(function () { return stack.topPage && stack.topPage.recordsBox !== undefined })
            var page = stack.topPage
            var depth = stack.depth
            page.recordsBox.setValue(77)
            page.periodBox.setValue(9)
            page.logsBox.setCurrentIndex(5)
            page.exitSwitch.checked = true
            page.hintsSwitch.checked = !GuiConfig.infoHints()
            page.sslBox.setCurrentText("require")
            page.apply()
            compare(GuiConfig.recordsPerPage(), 77)
            compare(GuiConfig.updateTablePeriod(), 9)
            compare(GuiConfig.getLogsLevel(), 5)
            compare(GuiConfig.getSSLMode(), "require")
            verify(GuiConfig.exitWithoutConfirmation())
            var text = Catalogue.readFile(settingsFile)
            verify(text.indexOf("77") >= 0, "records per page in the settings file")
            verify(text.indexOf("require") >= 0, "SSL mode in the settings file")
        }

        // Settings pages go on the dashboard's stack above its first page: title bar, back
        // button and, on Local configuration, an Apply button inside that bar.
        function test_settingsPagesOpenWithTitleBar_data() {
            return [
                { tag: "local configuration", entry: "Local configuration", title: "Local configuration", apply: true },
                { tag: "about", entry: "About Kestrova...", title: "About Kestrova", apply: false },
                { tag: "global configuration", entry: "Global configuration...", title: "Global configuration", apply: false }
            ]
        }
        function test_settingsPagesOpenWithTitleBar(data) {
            session(0x11, [], true)
            // The settings button of the header opens the menu; the entry is pressed in it.
            User.click(testCase, win().header.button(2))
            var menu = win().headerMenu
            tryCompare(menu, "opened", true)
            var item = null
            tryVerify(function () {
                item = findShown(menu.contentItem, function (it) { return it.buttonText === data.entry })
                return item !== null && item.width > 0
            })
            User.click(testCase, item)
            var stack = win().loaderItem
            tryCompare(stack, "depth", 2, 15000)
            compare(stack.titleText, data.title)
            // No section stands for a header page: the rail is left unmarked.
            tryVerify(function () { return menuView().markedEntry().length === 0 }, 5000,
                      "marked: " + JSON.stringify(menuView().markedEntry()))
            var page = stack.topPage
            compare(page.applyButton !== null, data.apply)
            if (data.apply) {
                waitForRendering(stack)
                var at = page.applyButton.mapToItem(stack, 0, 0)
                verify(at.y >= 0, "Apply is not cut off above the stack: " + at.y)
                verify(at.y + page.applyButton.height <= page.mapToItem(stack, 0, 0).y,
                       "Apply sits in the title bar, above the page")
                verify(page.applyButton.visible)
            }
            stack.pop()
            compare(stack.depth, 1)
            compare(stack.topPage.pageName, "Dashboard")
            tryVerify(function () { return JSON.stringify(menuView().markedEntry()) === JSON.stringify(["Dashboard", ""]) })
        }

        // The header's pages go on the dashboard, which throws the shown stack away: an editor the
        // user typed in is thrown away only once the user says so, and Cancel leaves it as typed.
        // An editor left as it opened asks nothing.
        function test_headerPagesAskBeforeDiscardingATypedEditor_data() {
            return [
                { tag: "user", section: 6, key: "userProperties", context: "UserProperties",
                  fields: [["User name:", "keptuser"], ["E-mail:", "kept@example.org"]] },
                { tag: "cloud storage", section: 9, key: "cloudsProperties", context: "CloudsProperties",
                  fields: [["Cloud name: ", "kept-cloud"], ["Region: ", "kept-region"]],
                  switchLabel: "Automatic bucket creation: " }
            ]
        }
        function test_headerPagesAskBeforeDiscardingATypedEditor(data) {
            session(0x11, [])
            var editor = openEditor(data)
            chooseInHeaderMenu(2, "Local configuration")
            verify(!win().discardQuestion || !win().discardQuestion.visible, "an untouched editor asks nothing")
            tryVerify(function () { return win().loaderItem.topPage.pageName === "Local configuration" })
            win().loaderItem.pop()

            editor = openEditor(data)
            var stack = win().loaderItem
            data.fields.forEach(function (f) { User.retype(testCase, fieldOf(editor, data.context, f[0]), f[1]) })
            var sw = null
            if (data.switchLabel) {
                sw = findShown(editor, function (it) { return it.label === qsTranslate(data.context, data.switchLabel) && it.knobX !== undefined })
                User.click(testCase, sw, sw.knobX + 10, sw.height / 2)
            }
            var switched = sw ? sw.checked : null
            // Both the settings menu and the user menu's password entry ask; Cancel keeps the editor.
            ;[[2, "Local configuration"], [1, "Change current user password"]].forEach(function (entry) {
                chooseInHeaderMenu(entry[0], entry[1])
                tryVerify(function () { return win().discardQuestion && win().discardQuestion.opened }, 5000,
                          entry[1] + ": asked before the editor goes")
                var question = win().discardQuestion
                User.click(testCase, question.thirdButton)
                tryCompare(question, "visible", false)
                verify(win().loaderItem === stack, entry[1] + ": the editor's stack is kept")
                verify(stack.topPage === editor, entry[1] + ": the editor is still on top")
                data.fields.forEach(function (f) { compare(fieldOf(editor, data.context, f[0]).text, f[1], entry[1]) })
                if (sw)
                    compare(sw.checked, switched, entry[1])
            })
            // Yes opens the page on the dashboard, as without an editor.
            chooseInHeaderMenu(2, "Local configuration")
            tryVerify(function () { return win().discardQuestion.opened })
            User.click(testCase, win().discardQuestion.firstButton)
            tryCompare(win().discardQuestion, "visible", false)
            tryVerify(function () { return win().loaderItem.topPage.pageName === "Local configuration" })
            win().loaderItem.pop()
            compare(win().loaderItem.topPage.pageName, "Dashboard")
        }
        // An add editor, pushed as its section's tile or list opens it.
        function openEditor(data) {
            win().openSection(data.section)
            var stack = win().loaderItem
            var editor = stack.push(findPageSources()[data.key], "", ["add"])
            verify(editor, data.key)
            waitForRendering(editor)
            return editor
        }
        function fieldOf(form, context, label) {
            var shown = qsTranslate(context, label)
            var f = findShown(form, function (it) { return it.label === shown && it.textField !== undefined })
            verify(f, "no field " + shown)
            return f.textField
        }
        // Opens a header menu with its button (1 the user menu, 2 the settings menu) and presses
        // the entry.
        function chooseInHeaderMenu(button, text) {
            User.click(testCase, win().header.button(button))
            var menu = button === 1 ? win().userMenu : win().headerMenu
            tryCompare(menu, "opened", true)
            var item = null
            tryVerify(function () {
                item = findShown(menu.contentItem, function (it) { return it.buttonText === text })
                return item !== null && item.width > 0
            })
            User.click(testCase, item)
            tryCompare(menu, "visible", false)
        }

        // A language change reloads the current view into its first state; a reload of the same
        // language's texts leaves it as it is.
        function test_retranslatedReloadsOnlyForANewLanguage() {
            session(0x11, [])
            win().headerMenu.click(3)
            tryCompare(win().loaderItem, "depth", 2, 15000)
            var before = win()
            GuiConfig.retranslated(false)
            verify(win() === before)
            compare(win().loaderItem.depth, 2)
            GuiConfig.retranslated(true)
            tryVerify(function () { return win() !== null && win() !== before && win().header !== undefined })
            tryVerify(function () { return menuView().count > 0 })
            tryVerify(function () { return win().loaderItem !== null && win().loaderItem.depth === 1 },
                      5000, "the settings page is gone after the reload")
        }

        // A settings page taller than a small window scrolls: the scroll view ends inside the
        // window and shows its vertical bar.
        function test_localSettingsScrollsInASmallWindow() {
            top.width = 800
            top.height = 700
            session(0x11, [])
            win().headerMenu.click(1)
            var stack = win().loaderItem
            tryVerify(function () { return stack.topPage && stack.topPage.scrollView !== undefined })
            var scroll = stack.topPage.scrollView
            waitForRendering(stack)
            verify(scroll.mapToItem(top, 0, scroll.height).y <= top.height, "the scroll view ends inside the window")
            tryVerify(function () { return scroll.flickableItem.contentHeight > scroll.viewport.height },
                      5000, "the page is taller than the window")
            tryCompare(scroll.__verticalScrollBar, "visible", true)
            // The bar narrows the view, and the page follows on the next layout pass.
            tryCompare(scroll.__horizontalScrollBar, "visible", false, 5000, "never sideways")
        }

        // A theme change restyles the open pages where they stand: the stack keeps its pages, and
        // the colours bound to the theme, on the page and around it, follow the new theme.
        function test_themeChangeRestylesOpenPages() {
            var previous = GuiConfig.theme()
            GuiConfig.setTheme("default_theme")
            session(0x11, [])
            win().headerMenu.click(1)
            var stack = win().loaderItem
            tryCompare(stack, "depth", 2, 15000)
            var page = stack.topPage
            tryCompare(page, "pageName", "Local configuration")
            waitForRendering(page)
            compare(String(page.background.color), "#f2f2f2")
            compare(String(mainMenu().color), "#00757a")

            GuiConfig.setTheme("dark_theme")
            verify(win().loaderItem === stack, "the section's stack is kept")
            compare(stack.depth, 2)
            verify(stack.topPage === page, "the open page is kept")
            compare(String(page.background.color), "#303030")
            compare(String(mainMenu().color), "#272727")

            GuiConfig.setTheme(previous)
            compare(String(page.background.color), previous === "dark_theme" ? "#303030" : "#f2f2f2")
        }

        // The header's hint button shows for a page whose hint has a title and a text, and not
        // while hints are off; a click opens the pane with the hint and the button goes until the
        // pane is closed; every hint of the installed file reads back with a body.
        function test_pageHints() {
            var previous = GuiConfig.infoHints()
            GuiConfig.setInfoHints(true)
            session(0x11, [])
            win().headerMenu.click(1)
            var stack = win().loaderItem
            var button = win().header.hintButton
            tryCompare(stack, "depth", 2, 15000)
            verify(button.visible, "Local configuration has a hint")
            GuiConfig.setInfoHints(false)
            verify(!button.visible, "hidden while hints are off")
            GuiConfig.setInfoHints(true)
            verify(button.visible)
            User.click(testCase, button)
            verify(stack.infoHelp.visible, "the click opens the pane")
            compare(stack.infoHelp.hintTitle, qsTranslate("PageHints", GuiConfig.getPageInfo("Local configuration")[0]))
            verify(!button.visible, "the open pane needs no button")
            User.click(testCase, findShown(stack.infoHelp, function (it) { return it.state === "DeleteButton" }))
            verify(!stack.infoHelp.visible)
            verify(button.visible)
            stack.pop()
            // The dashboard placeholder carries the hint key of the dashboard.
            verify(button.visible, "the dashboard has a hint")
            ;["Local configuration", "Dashboard", "Tasks", "Pools"].forEach(function (name) {
                var info = GuiConfig.getPageInfo(name)
                compare(info.length, 2, name)
                verify(typeof info[1] === "string" && info[1].length > 20, name + " body: " + info[1])
            })
            compare(GuiConfig.getPageInfo("No such page").length, 0)
            GuiConfig.setInfoHints(previous)
        }
    }
}
