import QtQuick 2.15
import QtTest 1.15
import ImageSources 1.0
import "qrc:/qml/"
import "qrc:/common_gui/qml/customItems/ButtonPresets.js" as Presets

// Every image of the image sources and every document of the page registry loads.
Item {
    id: testRoot
    width: 400
    height: 400

    ImageSources { id: imageSource }
    PageSources { id: pageSources }

    Component {
        id: stackComponent
        CustomStackView { width: testRoot.width; height: testRoot.height }
    }
    Component {
        id: titledPage
        CustomPageInStackView { title: "Own title" }
    }
    Component {
        id: imageComponent
        Image { asynchronous: false }
    }

    function urlsOf(object, prefix) {
        var rows = []
        for (var key in object) {
            var value = object[key]
            if (typeof value === "string" && value.indexOf(prefix) === 0)
                rows.push({ tag: key, url: value })
        }
        return rows
    }

    function imageRows() { return urlsOf(imageSource, "qrc:/common_gui/rc/images/") }
    function pageRows() { return urlsOf(pageSources, "qrc:/qml/") }

    TestCase {
        name: "ImageSources"

        function test_count() {
            compare(imageRows().length, 189)
            var names = imageRows().map(function (r) { return r.tag })
            names.forEach(function (n) {
                verify(n === "pagePlaceholder" || /Source$/.test(n), n)
            })
        }

        function test_image_data() { return imageRows() }
        function test_image(row) {
            var image = createTemporaryObject(imageComponent, testRoot, { source: row.url })
            verify(image !== null)
            compare(image.status, Image.Ready, row.url)
            verify(image.implicitWidth > 0 && image.implicitHeight > 0, row.url)
        }

        // The presets name icons by property; each must exist here.
        function test_presetIcon_data() {
            var rows = []
            Presets.iconedNames().forEach(function (n) {
                rows.push({ tag: "iconed " + n, icon: Presets.iconedPreset(n).icon })
            })
            Presets.labelledNames().forEach(function (n) {
                rows.push({ tag: "labelled " + n, icon: Presets.labelledPreset(n).icon })
            })
            return rows
        }
        function test_presetIcon(row) {
            compare(typeof imageSource[row.icon], "string", row.icon)
            verify(imageSource[row.icon].indexOf("qrc:/common_gui/rc/images/") === 0, row.icon)
        }

        // What the control library's own tests assume of the icon names.
        function test_controlIcons_data() {
            return [
                { tag: "closeSource", path: "Close.svg" },
                { tag: "groupButtonIndicatorSource", path: "comboBoxIndicator.svg" },
                { tag: "comboBoxIndicatorSource", path: "comboBoxIndicator.svg" },
                { tag: "arrowUpSource", path: "Level up.svg" },
                { tag: "logoutNotifierSource", path: "Icon Logout.svg" },
                { tag: "cancelAllSource", path: "tableIcons/Reset all.svg" },
                { tag: "downloadSource", path: "tableIcons/download.svg" },
                { tag: "tasksPrioritiesMenuSource", path: "Tasks_priorities.svg" },
                { tag: "pagePlaceholder", path: "logos/PagePlaceholder.svg" },
                { tag: "logoBlackSource", path: "logos/black_logo.png" },
            ]
        }
        function test_controlIcons(row) {
            compare(imageSource[row.tag], "qrc:/common_gui/rc/images/" + row.path)
        }

        function test_winter_data() {
            return [
                { tag: "31 December", date: new Date(2025, 11, 31), winter: true },
                { tag: "1 December", date: new Date(2025, 11, 1), winter: true },
                { tag: "1 January", date: new Date(2026, 0, 1), winter: true },
                { tag: "10 January", date: new Date(2026, 0, 10), winter: true },
                { tag: "11 January", date: new Date(2026, 0, 11), winter: false },
                { tag: "30 November", date: new Date(2025, 10, 30), winter: false },
                { tag: "1 July", date: new Date(2025, 6, 1), winter: false },
            ]
        }
        function test_winter(row) {
            compare(imageSource.isWinterComing(row.date), row.winter)
        }
        function test_winterToday() {
            compare(typeof imageSource.isWinterComing(), "boolean")
        }
    }

    TestCase {
        name: "ThemeImages"

        function test_paths_data() {
            return [
                { tag: "light", dark: false },
                { tag: "dark", dark: true },
            ]
        }
        function test_paths(row) {
            GuiConfig.setTheme("default_theme")
            if (row.dark)
                GuiConfig.applyDarkTheme()
            var paths = [GuiConfig.style.headerImagePath, GuiConfig.style.headerSmallImagePath,
                         GuiConfig.style.aboutKestrovaImagePath, GuiConfig.style.pagePlaceholderPath,
                         GuiConfig.style.serviceImagePath, GuiConfig.style.authImagePath]
            paths.forEach(function (url) {
                var image = createTemporaryObject(imageComponent, testRoot, { source: url })
                compare(image.status, Image.Ready, url)
            })
            GuiConfig.setTheme("default_theme")
        }

        // The members the control library reads, each a callable slot with a value.
        function test_member_data() {
            return ["backgroundColorOfClickedItem", "backgroundColorOfClickedTableButton",
                    "backgroundColorOfDefaultItem", "backgroundColorOfDisabledItem",
                    "backgroundColorOfHoverItem", "backgroundColorOfHoverTableButton",
                    "backgroundColorOfItemInput", "backgroundColorOfItemLabel",
                    "backgroundColorOfPage", "backgroundColorOfPageBlock",
                    "backgroundColorOfScrollbarArrow", "backgroundColorOfScrollbarHandle",
                    "backgroundColorOfScrollbarTrack", "blockRadius",
                    "defaultBackgroundColorOfDefaultItem", "defaultFrameColorOfItem",
                    "defaultTextColorOfDisabledItem2", "defaultTextColorOfEnabledItem2",
                    "frameColorOfItem", "frameColorOfScrollbar", "headerHeight", "infoHints",
                    "isUseShader", "itemBorderWidth", "itemHeight", "itemHeightWithSpacings",
                    "itemRadius", "itemSpacing", "itemTextFont", "itemTextSize",
                    "marginsSizeOfPageBlock", "menuButtonDefaultColor", "menuButtonPressColor",
                    "menuButtonUnderMouseColor", "menuButtonHeight", "menuWarningColor", "menuWidth",
                    "scrollWidth", "spacingOfPageBlock", "tableViewRowBorderColor",
                    "textColorOfBlockHeader", "textColorOfDisabledItem1", "textColorOfDisabledItem2",
                    "textColorOfEnabledItem1", "textColorOfEnabledItem2", "textColorOfEnabledItem4",
                    "widthOfPageGridColumn"].map(function (n) { return { tag: n } })
        }
        function test_member(row) {
            compare(typeof GuiConfig[row.tag], "function", row.tag)
            var value = GuiConfig[row.tag]()
            verify(value !== undefined && value !== null, row.tag)
        }
        function test_signalsAndColumns() {
            compare(typeof GuiConfig.infoHintsChanged.connect, "function")
            compare(typeof GuiConfig.busyIndicatorPercentChanged.connect, "function")
            GuiConfig.saveColumnsViewParameters("RegistryTable", [true, false])
            compare(GuiConfig.loadColumnsViewParameters("RegistryTable"), [true, false])
        }
    }

    TestCase {
        name: "PageSources"

        function test_count() {
            compare(pageRows().length, 151)
        }

        function test_keys_data() {
            return [
                { tag: "strategiesPage", url: "qrc:/qml/StrategiesPage/PolicyPage.qml" },
                { tag: "diagnosticsPage", url: "qrc:/qml/TechPanel/Diagnostics.qml" },
                { tag: "auditors", url: "qrc:/qml/AdminingPage/AuditorsTableView.qml" },
                { tag: "eiSystemTableView", url: "qrc:/qml/ExportImport/EISystemTableView.qml" },
                { tag: "msAdGroupAssociation", url: "qrc:/qml/MsAd/MsAdGroupAssociationTableView.qml" },
                { tag: "poolTableView", url: "qrc:/qml/Storages/PoolTableView.qml" },
                { tag: "menuStackView", url: "qrc:/qml/Menu/MenuStackView.qml" },
                { tag: "emailSelectionPage", url: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/EmailSelectionPage.qml" },
                { tag: "messageSelectionPage", url: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/MessageSelectionPage.qml" },
            ]
        }
        function test_keys(row) {
            compare(pageSources[row.tag], row.url)
        }
        // The shell names its sections by path; the two ways meet on the registry's URLs.
        function test_names() {
            compare(pageSources.url("TasksPage/TasksPage.qml"), pageSources.tasksPage)
            compare(pageSources.nameOf(pageSources.logsPage), "LogsPage/LogsPage.qml")
            compare(pageSources.url(pageSources.nameOf(pageSources.diagnosticsPage)), pageSources.diagnosticsPage)
        }
        // A page opens another through the registry, never by a URL of its own spelling: one
        // spelt out is missed when the page moves, and the rail cannot mark it.
        function test_noSpeltUrl_data() { return pageRows() }
        function test_noSpeltUrl(row) {
            var xhr = new XMLHttpRequest()
            xhr.open("GET", row.url, false)
            xhr.send()
            verify(xhr.responseText.length > 0, row.url)
            compare(xhr.responseText.match(/"qrc:\/qml\/[^"]*\.qml"/g), null, row.tag)
        }

        // The catalogue is read and written from QML through Commands alone: a resource made by
        // hand elsewhere is a second way, whose failures and clean-up the page handles its own way.
        function test_catalogueThroughCommands_data() {
            return appDocuments.map(function (url) {
                return { tag: url.replace("qrc:/qml/", ""), url: url, seam: /\/Commands\.qml$/.test(url) }
            })
        }
        function test_catalogueThroughCommands(row) {
            var xhr = new XMLHttpRequest()
            xhr.open("GET", row.url, false)
            xhr.send()
            verify(xhr.responseText.length > 0, row.url)
            compare(/\bcreateSqlQueryResource\b/.test(xhr.responseText), row.seam, row.tag)
        }
        function test_everyDocumentListed() {
            verify(appDocuments.indexOf("qrc:/qml/Commands.qml") !== -1)
            verify(appDocuments.indexOf("qrc:/qml/CatalogueNames.js") !== -1)
        }

        // A page's texts take their fonts from the theme's text roles: a family or a size spelt
        // out on a page stays behind when the theme changes its text.
        function test_fontsFromTheTheme_data() { return pageRows() }
        function test_fontsFromTheTheme(row) {
            var xhr = new XMLHttpRequest()
            xhr.open("GET", row.url, false)
            xhr.send()
            verify(xhr.responseText.length > 0, row.url)
            compare(xhr.responseText.match(/\b[Ff]ont\.(family|pixelSize): *(["0-9]|GuiConfig\.style\.item)[^\n]*/g), null, row.tag)
        }

        function test_page_data() { return pageRows() }
        function test_page(row) {
            var component = Qt.createComponent(row.url)
            compare(component.status, Component.Ready, row.url + " " + component.errorString())
        }

        // Every page but a section's first names itself, so that one opened without a title (a
        // status line, a tile, the tour) still says what it is.
        function test_title_data() {
            return pageRows().filter(function (r) {
                return !/\/(\w+Page|PolicyPage|MenuStackView)\.qml$/.test(r.url) || r.tag === "repositoryManagementPage"
            })
        }
        function test_title(row) {
            var xhr = new XMLHttpRequest()
            xhr.open("GET", row.url, false)
            xhr.send()
            verify(xhr.responseText.length > 0, row.url)
            verify(/^    title: \S/m.test(xhr.responseText), row.tag + " names no title of its own")
        }
        function test_stackShowsThePagesOwnTitle() {
            var stack = createTemporaryObject(stackComponent, testRoot)
            stack.push(titledPage, "", [])
            compare(stack.titleText, "Own title")
            stack.push(titledPage, "Given title", [])
            compare(stack.titleText, "Given title")
        }
    }
}
