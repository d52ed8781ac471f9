import QtQuick 2.15
import KSDb 1.0
import "../ShellLogic.js" as ShellLogic
import "../LogsPage/LogsLogic.js" as LogsLogic

// The sectioned main menu; sections and entries the session may not see are left out.
Flickable {
    id: root
    property var menuList: []
    property bool isMinimal: false
    property int currentIndex: -1
    // The pages shown, bottom first, as [address, parameters or null]: the loaded section, then
    // the pages of its stack. The mark follows them, so that every route to a page moves it.
    property var shownPages: []
    readonly property alias sectionsModel: sectionsModel
    // Section buttons give up some height rather than let a section slip below the rail: the
    // status lines (service mode, counters) take what a low window has left. Below three
    // quarters of the theme's height they stay there and the rail scrolls.
    readonly property real sectionHeight: {
        var full = GuiConfig.style.menuButtonHeight
        var n = sectionsModel.count
        if (n === 0 || height <= 0 || n * full <= height)
            return full
        return Math.max(Math.floor(0.75 * full), Math.floor(height / n))
    }
    readonly property alias count: sectionsModel.count
    signal urlButtonClicked(string url, var params, string title)

    // Pages opened from a tile or tab of a section rather than from an entry of their own, as
    // [page key, [section key, parameters]]: the section's entry marks them wherever they were
    // opened from. The queues of the hub are the tabs of the Tasks section.
    property var homes: []

    function session() {
        return {
            perm: function (mask) { return Authorizer.checkUserPermission(mask) },
            table: function (name) { return KSDb.checkUsersPermissions(KSDb.Count, name) },
            experimental: GuiConfig.experimentalLogic(),
            msAd: GuiConfig.isUsedMsAd()
        }
    }
    function buildList() { return ShellLogic.menuList(session()) }
    function buildHomes() {
        var out = []
        ShellLogic.hubGroups(session()).forEach(function (group) {
            var home = group.mark === "queues" ? ["tasksPage", []] : ["adminingPage", [group.mark]]
            group.tiles.forEach(function (tile) { out.push([tile.page, home]) })
        })
        LogsLogic.logGroups({ perm: function () { return false } }).forEach(function (group) {
            group.tiles.forEach(function (tile) { out.push([tile.page, ["logsPage", []]]) })
        })
        return out
    }
    function fill() {
        menuList = buildList()
        homes = buildHomes()
        for (var i = 0; i < menuList.length; ++i) {
            var s = menuList[i]
            if (s[2])
                sectionsModel.append({ name: s[0], sectionIcon: s[1], externalModelIndex: i,
                                       openSubMenu: typeof s[3] !== "string" })
        }
        markShown()
    }
    function refresh() {
        sectionsModel.clear()
        refillTimer.start()
    }
    function section(i) { return sectionRepeater.itemAt(i) }
    function skipCurrent() {
        for (var i = 0; i < sectionRepeater.count; ++i)
            sectionRepeater.itemAt(i).skipCurrent()
        currentIndex = -1
    }
    function collapseSubmenus() {
        for (var i = 0; i < sectionRepeater.count; ++i)
            sectionRepeater.itemAt(i).collapseSubmenu()
    }
    function hidePopups() {
        for (var i = 0; i < sectionRepeater.count; ++i)
            sectionRepeater.itemAt(i).hidePopup()
    }
    function setMinimal(value) {
        isMinimal = value
        for (var i = 0; i < sectionRepeater.count; ++i)
            sectionRepeater.itemAt(i).setMinimal(value)
    }
    function getWidth() {
        var w = 0
        for (var i = 0; i < sectionRepeater.count; ++i)
            w = Math.max(w, sectionRepeater.itemAt(i).getWidth())
        return w
    }
    function setWidth(width) {
        for (var i = 0; i < sectionRepeater.count; ++i)
            sectionRepeater.itemAt(i).setWidth(width)
    }
    function pageUrl(key) { return pageSources[key] }
    function follow(pages) {
        shownPages = pages
        markShown()
    }
    function sameParams(a, b) { return JSON.stringify(a || []) === JSON.stringify(b || []) }
    // The shown section that opens `url` as [section, entry or -1], or null; a section loaded
    // with parameters is the entry with the same ones (the hub shows other groups for each). An
    // entry hidden from this session leaves the page to its section: a supervisor's secret
    // storages are still Security's.
    function entryOf(url, params) {
        var hidden = null
        for (var i = 0; i < sectionsModel.count; ++i) {
            var source = menuList[sectionsModel.get(i).externalModelIndex]
            var item = sectionRepeater.itemAt(i)
            var candidates = typeof source[3] === "string"
                    ? [[source[3], source.length > 4 ? source[4] : [], -1]]
                    : source[3].map(function (entry, e) { return [entry[2], entry.length > 3 ? entry[3] : [], shownEntry(item, e)] })
            for (var k = 0; k < candidates.length; ++k) {
                var c = candidates[k]
                if (pageUrl(c[0]) !== url || (params !== null && !sameParams(params, c[1])))
                    continue
                if (c[2] !== null)
                    return [i, c[2]]
                if (hidden === null)
                    hidden = [i, -1]
            }
        }
        return hidden
    }
    // The place in the submenu of a section's entry `external`, or null while it is hidden.
    function shownEntry(item, external) {
        for (var j = 0; item && j < item.entriesModel.count; ++j)
            if (item.entriesModel.get(j).externalModelIndex === external)
                return j
        return null
    }
    function keyOf(url) {
        for (var key in ShellLogic.pageOwners)
            if (pageUrl(key) === url)
                return key
        return ""
    }
    // [page key, parameters] of the section page whose tile or tab opens `url`, or null.
    function homeOf(url) {
        for (var i = 0; i < homes.length; ++i)
            if (pageUrl(homes[i][0]) === url)
                return homes[i][1]
        return null
    }
    // The shown section a section page without an entry of its own belongs to, or null.
    function sectionOf(url) {
        var name = ShellLogic.sectionPages[pageSources.nameOf(url)]
        for (var i = 0; name !== undefined && i < sectionsModel.count; ++i)
            if (sectionsModel.get(i).name === name)
                return [i, -1]
        return null
    }
    // The entry that stands for the page at `url` (loaded with `params`, or pushed: null),
    // whichever way it was reached: its own entry, else that of the page that owns it, else
    // that of the section page whose tile opens it, else the section it belongs to; null for a
    // page of the header or one no shown section stands for.
    function pageEntryOf(url, params) {
        for (var depth = 0; url !== "" && depth < 10; ++depth) {
            if (ShellLogic.raillessPages.some(function (key) { return pageUrl(key) === url }))
                return null
            var found = entryOf(url, params)
            if (found !== null)
                return found
            var owner = ShellLogic.pageOwners[keyOf(url)]
            var home = owner === undefined ? homeOf(url) : [owner, null]
            if (home === null)
                return sectionOf(url)
            url = pageUrl(home[0])
            params = home[1]
        }
        return null
    }
    // [section text, entry text or ""] of an entry as pageEntryOf gives it; [] for none.
    function entryNames(found) {
        if (found === null)
            return []
        var item = sectionRepeater.itemAt(found[0])
        return [sectionsModel.get(found[0]).name, found[1] >= 0 && item ? item.entriesModel.get(found[1]).subName : ""]
    }
    // The entry marked now, as entryNames gives it.
    function markedEntry() { return currentIndex < 0 ? [] : entryNames([currentIndex, section(currentIndex).currentSubIndex]) }
    // Whether `url`, shown at `at`, is a shared page with one of its openers below it.
    function openedByPageBelow(url, at) {
        for (var key in ShellLogic.sharedPages) {
            if (pageUrl(key) !== url)
                continue
            var openers = ShellLogic.sharedPages[key].map(pageUrl)
            return shownPages.slice(0, at).some(function (p) { return openers.indexOf(p[0]) >= 0 })
        }
        return false
    }
    // The page on top decides the mark; a page no entry stands for leaves it to the page below,
    // and a page of the header leaves the rail unmarked.
    function markShown() {
        var found = null
        for (var i = shownPages.length - 1; i >= 0 && found === null; --i) {
            var url = shownPages[i][0]
            // Pushed as a component: a hub's first page, which its section marks, or above it the
            // header's local configuration, which leaves the rail unmarked as the other header pages do.
            if (url === "" && i >= 2)
                break
            if (url === "")
                continue
            if (ShellLogic.raillessPages.some(function (key) { return pageUrl(key) === url }))
                break
            if (openedByPageBelow(url, i))
                continue
            found = pageEntryOf(url, shownPages[i][1])
        }
        skipCurrent()
        if (found === null)
            return
        var item = sectionRepeater.itemAt(found[0])
        item.setCurrent(true)
        if (found[1] >= 0) {
            item.setCurrentSubButton(found[1], true)
            item.setCurrentPopupButton(found[1], true)
        }
        currentIndex = found[0]
        reveal(item)
    }
    // A rail taller than the window scrolls to the marked section rather than leave it cut off
    // at the bottom.
    function reveal(item) {
        var bottom = item.y + item.sectionButton.height
        if (item.y < contentY)
            contentY = item.y
        else if (bottom > contentY + height)
            contentY = Math.min(bottom - height, Math.max(0, contentHeight - height))
    }
    // A submenu opening near the rail's end scrolls it in, keeping its section's button in sight:
    // at 800×700 below the status lines only its first entry showed. The rail follows the content
    // as it grows, when the sections' places and its height agree (a position ahead of the height
    // would be pulled back into bounds).
    // Folding a section moves the rail under a resting pointer; until the pointer leaves the place
    // it folded from, no button shows hovered: the one that slid under it was not pointed at.
    property point __foldedAt: Qt.point(-1, -1)
    readonly property bool hoverHeld: __foldedAt.x >= 0
    function notePointer(at) {
        if (hoverHeld && Math.abs(at.x - __foldedAt.x) + Math.abs(at.y - __foldedAt.y) > 1)
            __foldedAt = Qt.point(-1, -1)
    }
    property Item __opening: null
    onContentHeightChanged: if (__opening && __opening.expanded) revealWhole(__opening)
    function revealWhole(item) {
        // Sections below it leave the band that says so over the rail's last half button.
        var bottom = item.y + item.height
                + (item.y + item.height < contentHeight - 0.5 ? 0.5 * GuiConfig.style.menuButtonHeight : 0)
        if (bottom > contentY + height)
            contentY = Math.min(item.y, bottom - height)
    }
    // Moves the rail by dy, no further than its ends.
    function scrollBy(dy) { contentY = Math.max(0, Math.min(contentY + dy, contentHeight - height)) }
    function clickSection(i) {
        var item = sectionRepeater.itemAt(i)
        item.sectionButtonClicked(item.isCurrent, item.expandable, item.expanded)
    }

    contentHeight: column.height
    // The status lines arrive after the mark and shorten the rail.
    onHeightChanged: if (currentIndex >= 0 && section(currentIndex)) reveal(section(currentIndex))
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ListModel { id: sectionsModel }
    Timer { id: refillTimer; interval: 10; onTriggered: root.fill() }

    Column {
        id: column
        Repeater {
            id: sectionRepeater
            model: sectionsModel
            SectionMenu {
                id: sectionItem
                readonly property var source: root.menuList[externalModelIndex]
                text: name
                icon: imageSource[sectionIcon]
                expandable: openSubMenu
                entries: openSubMenu ? source[3] : []
                isMinimal: root.isMinimal
                sectionHeight: root.sectionHeight
                hoverHeld: root.hoverHeld
                onPointerMoved: root.notePointer(at)
                onSectionButtonClicked: {
                    var wasExpanded = expanded
                    if (wasExpanded && !isMinimal)
                        root.__foldedAt = sectionButton.pointer
                    root.__opening = null
                    root.collapseSubmenus()
                    if (!expandable) {
                        root.urlButtonClicked(root.pageUrl(source[3]), source.length > 4 ? source[4] : [], name)
                        return
                    }
                    // Collapsed, a click opens the entries beside the icon as hovering does: a
                    // pointer that clicks without hovering first still reaches them.
                    if (isMinimal) {
                        if (!popup.opened) {
                            root.hidePopups()
                            showPopup()
                        }
                        return
                    }
                    if (!wasExpanded) {
                        root.__opening = sectionItem
                        expandSubmenu()
                    }
                }
                onSubButtonClicked: {
                    var entry = source[3][subButtonExternalIndex]
                    root.urlButtonClicked(root.pageUrl(entry[2]), entry.length > 3 ? entry[3] : [], entry[0])
                }
                onNeedChangedPopupShow: root.hidePopups()
            }
        }
    }
    Component.onCompleted: fill()
}
