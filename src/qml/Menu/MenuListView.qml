import QtQuick 2.15
import KSDb 1.0
import "../ShellLogic.js" as ShellLogic

// The sectioned main menu; sections and entries the session may not see are left out.
Flickable {
    id: root
    property var menuList: []
    property bool isMinimal: false
    property int currentIndex: -1
    readonly property alias sectionsModel: sectionsModel
    readonly property alias count: sectionsModel.count
    signal urlButtonClicked(string url, var params, string title)

    function buildList() {
        return ShellLogic.menuList({
            perm: function (mask) { return Authorizer.checkUserPermission(mask) },
            table: function (name) { return KSDb.checkUsersPermissions(KSDb.Count, name) },
            experimental: GuiConfig.experimentalLogic(),
            msAd: GuiConfig.isUsedMsAd()
        })
    }
    function fill() {
        menuList = buildList()
        for (var i = 0; i < menuList.length; ++i) {
            var s = menuList[i]
            if (s[2])
                sectionsModel.append({ name: s[0], sectionIcon: s[1], externalModelIndex: i,
                                       openSubMenu: typeof s[3] !== "string" })
        }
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
    function clickSection(i) {
        var item = sectionRepeater.itemAt(i)
        item.sectionButtonClicked(item.isCurrent, item.expandable, item.expanded)
    }

    contentHeight: column.height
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
                onSectionButtonClicked: {
                    var wasExpanded = expanded
                    root.collapseSubmenus()
                    if (!expandable) {
                        root.skipCurrent()
                        setCurrent(true)
                        root.currentIndex = index
                        root.urlButtonClicked(root.pageUrl(source[3]), source.length > 4 ? source[4] : [], name)
                        return
                    }
                    if (isMinimal)
                        return
                    if (!wasExpanded)
                        expandSubmenu()
                }
                onSubButtonClicked: {
                    root.skipCurrent()
                    root.currentIndex = index
                    setCurrent(true)
                    setCurrentSubButton(subIndex, true)
                    setCurrentPopupButton(subIndex, true)
                    var entry = source[3][subButtonExternalIndex]
                    root.urlButtonClicked(root.pageUrl(entry[2]), entry.length > 3 ? entry[3] : [], entry[0])
                }
                onNeedChangedPopupShow: root.hidePopups()
            }
        }
    }
    Component.onCompleted: fill()
}
