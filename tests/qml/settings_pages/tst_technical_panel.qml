import QtQuick 2.15
import "qrc:/qml/TechPanel/TechPanelLogic.js" as Tech
import "../UserActions.js" as User

// The technical panel: its reports, in each language, and the tables it compares.
Item {
    id: top
    width: 1200
    height: 800

    SettingsCase {
        id: tc
        name: "TechnicalPanel"

        function report(page, dbName) {
            return page.test(function (query, column) { return Catalogue.columnIn(dbName, query, column) }).join("\n")
        }
        function test_technicalPanelReports() {
            server()
            var missing = Catalogue.fixtureDatabase(["DROP TABLE postgresql_repository_extentions CASCADE",
                                                     "DROP TABLE mailion_task_extentions CASCADE"])
            var differing = Catalogue.fixtureDatabase(["ALTER TABLE openstack_strategy_extentions ADD COLUMN extra_param integer"])
            verify(missing !== "" && differing !== "")
            var exists = open(pageSources.checkExtensionsExists, [])
            var compareTables = open(pageSources.compareExtensionsTables, [])
            tryVerify(function () { return exists.done && compareTables.done }, 15000)
            // The test catalogue itself is whole.
            verify(exists.reportText.endsWith("Все таблицы тонких настроек модулей в наличии!"), exists.reportText)
            verify(compareTables.reportText.endsWith("Все параметры таблиц тонких настроек модулей идентичны!"), compareTables.reportText)
            // Each line of a report stands in a notice of its own, none a bare paragraph (the page
            // opened last is the one shown).
            waitForRendering(compareTables)
            var notices = User.findAll(compareTables, function (o) { return o.noticeSeverity !== undefined && o.visible })
            compare(notices.map(function (n) { return n.text.replace(/\s+/g, " ") }),
                    compareTables.lines.map(function (l) { return l.replace(/\s+/g, " ") }))
            compare(User.layoutFaults(compareTables).filter(function (f) { return f.indexOf("notice:") === 0 }), [])

            compare(report(exists, missing),
                    "Данный тест проверяет наличие таблиц параметров тонких настроек по всем возможным модулям \n"
                    + "\n\n[Ошибка] Для модуля PostgreSQL universal отсутствуют некоторые таблицы \nСледующие таблицы отсутствуют: \n"
                    + "таблица параметров записей репозитория\n"
                    + "\n\n[Ошибка] Для модуля Mailion отсутствуют некоторые таблицы \nСледующие таблицы отсутствуют: \n"
                    + "таблица параметров заданий")
            var head = Tech.compareReport([], [], null)[0]
            // Tables by what they hold, words apart: the catalogue's table names are for the look-ups.
            verify(!/_extentions|тонкихнастроек/.test(head), head)
            // A missing extension table has no parameters, so it differs from its siblings.
            compare(report(compareTables, missing), head + "\n[Ошибка] В таблицах модуля Mailion имеются различия в параметрах.\n")
            compare(report(compareTables, differing), head + "\n[Ошибка] В таблицах модуля OPENSTACK имеются различия в параметрах.\n")
            compare(exists.severityOf("[Ошибка] В таблицах модуля OPENSTACK имеются различия в параметрах."), 2)
            compare(exists.severityOf(exists.lines[0]), 0)
            // A fault's notice shows its error icon in place of the report's mark.
            var realTest = exists.test
            exists.test = function () { return realTest(function (q, c) { return Catalogue.columnIn(missing, q, c) }) }
            exists.runTest()
            exists.visible = true
            compareTables.visible = false
            waitForRendering(exists)
            var faults = User.findAll(exists, function (o) { return o.noticeSeverity === 2 && o.visible })
            compare(faults.map(function (n) { return n.text.split("\n")[0].trim() }),
                    ["Для модуля PostgreSQL universal отсутствуют некоторые таблицы", "Для модуля Mailion отсутствуют некоторые таблицы"])
        }
        // In the English interface the reports read in English, the lines of a fault included.
        function test_technicalPanelReportsInEnglish_data() {
            return [{ tag: "presence", key: "checkExtensionsExists", fixture: ["DROP TABLE postgresql_repository_extentions CASCADE"] },
                    { tag: "comparison", key: "compareExtensionsTables",
                      fixture: ["ALTER TABLE openstack_strategy_extentions ADD COLUMN extra_param integer"] }]
        }
        function test_technicalPanelReportsInEnglish(data) {
            server()
            var broken = Catalogue.fixtureDatabase(data.fixture)
            verify(broken !== "")
            verify(Translations.use("en"))
            try {
                var page = open(pageSources[data.key], [])
                tryVerify(function () { return page.done }, 15000)
                var faulty = report(page, broken)
                verify(faulty.indexOf("[Error]") >= 0, faulty)
                var cyrillic = /[\u0400-\u04FF]/
                verify(!cyrillic.test(page.reportText), page.reportText)
                verify(!cyrillic.test(faulty), faulty)
                verify(!/_extentions/.test(page.reportText + faulty), faulty)
            } finally {
                Translations.use("")
            }
        }
        function test_techPanelTablesByReplication() {
            compare(Tech.familyTables("m", "false"), ["m_client_list", "m_repository_extentions", "m_rule_extentions",
                                                     "m_strategy_extentions", "m_task_extentions"])
            compare(Tech.comparedTables("m", "true").length, 4)
        }
    }
}
