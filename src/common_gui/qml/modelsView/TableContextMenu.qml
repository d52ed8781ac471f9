import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import customItems 1.0

// A row context menu of a table or a tree, with one level of submenus: the entries whose
// condition holds, opened at the pointer over the row the user right-clicked (which a table
// selects first). An entry's submenu opens on a click, on the pointer resting on it and on the
// Right key, whichever the user tries first.
QtObject {
    id: context
    // The table or tree the menu belongs to, and the area it stays inside.
    property Item view: null
    // The entries: [text, action or the view's openSubMenuAction, shown, submenu entries or argument].
    property var entries: view && view.contextMenuList !== undefined ? view.contextMenuList : []
    // Whether the menu keeps the pointer from the view while it is open.
    property bool modal: false
    readonly property CustomTableMenu menu: CustomTableMenu {
        modal: context.modal
        // The entries the menu shows, as the page listed them when it opened: a page may list
        // others meanwhile (its row changed), and an entry must do what it says. One the page no
        // longer lists is greyed where it stands and does nothing (a killed task is not paused).
        property var entries: []
        onClicked: {
            if (opensSubmenu)
                context.openSubmenuAt(externalModelIndex, index)
            else
                context.clicked(externalModelIndex, false, false)
        }
        onHoverAppeared: {
            if (opensSubmenu)
                context.openSubmenuAt(externalModelIndex, index)
            else
                context.subMenu.close()
        }
        onClosed: context.subMenu.close()
    }
    readonly property CustomTableMenu subMenu: CustomTableMenu {
        property var entries: []
        // The text of the entry that opened it.
        property string from: ""
        onClicked: context.clicked(externalModelIndex, false, true)
        // Left goes back to the menu, as Escape does.
        onLeft: close()
        onClosed: if (context.menu.opened) context.menu.takeKeys()
    }

    // Opens the menu for a right click on a row, selecting it first; only for users with the right.
    function rightClick(row) {
        if (typeof Authorizer === "undefined" || !Authorizer.checkUserPermission(0x1e))
            return
        if (!view.selection.contains(row)) {
            // The current row first, as a click moves it: the selection's change takes its key.
            view.currentRow = row
            if (view.selectionMode === C1.SelectionMode.SingleSelection)
                view.selection.clear()
            view.selection.select(row, row)
            view.selectedRow = row
            view.leftClicked(row)
        }
        view.rightClicked(row)
        view.updateContextMenu()
        if (menu.listModel.count === 0)
            return
        menu.openAt(view, view.__pointer.x, view.__pointer.y)
    }
    // Lists the shown entries of a menu: [text, action, shown, submenu entries or argument].
    function fill(target, entries) {
        target.entries = entries
        target.listModel.clear()
        for (var i = 0; i < entries.length; ++i) {
            var e = entries[i]
            if (e[2])
                target.listModel.append({ text: String(e[0]), externalModelIndex: i,
                                          opensSubmenu: e[1] === view.openSubMenuAction, on: true })
        }
    }
    // Greys the shown entries of `target` that the page's list `now` no longer shows.
    function follow(target, now) {
        for (var i = 0; i < target.listModel.count; ++i) {
            var text = target.listModel.get(i).text
            target.listModel.setProperty(i, "on", now.some(function (e) { return e[2] && String(e[0]) === text }))
        }
    }
    onEntriesChanged: {
        if (menu.opened)
            follow(menu, entries)
        if (subMenu.opened) {
            var owner = entries.filter(function (e) { return e[2] && String(e[0]) === subMenu.from })[0]
            follow(subMenu, owner ? owner[3] || [] : [])
        }
    }
    // Whether the shown entry for place `entryIndex` of the list of `target` may be run.
    function isOn(target, entryIndex) {
        for (var i = 0; i < target.listModel.count; ++i)
            if (target.listModel.get(i).externalModelIndex === entryIndex)
                return target.listModel.get(i).on !== false
        return false
    }
    // Opens an entry's submenu beside it, on the side with room. With room on neither side the
    // menu moves over so that both fit; in a table narrower than the two the submenu opens below
    // its entry, set in: laid over the menu at the entry it would hide the entries it stands for.
    function openSubmenuAt(entryIndex, shownIndex) {
        var entry = menu.entries[entryIndex]
        if (!entry || !isOn(menu, entryIndex) || subMenu.opened && subMenu.entries === entry[3])
            return
        subMenu.from = String(entry[0])
        subMenu.entries = entry[3] || []
        fill(subMenu, subMenu.entries)
        var line = GuiConfig.style.itemHeightWithSpacings
        var right = menu.x + menu.width
        var x, y = menu.y + menu.padding + shownIndex * line
        if (right + subMenu.width <= view.width) {
            x = right
        } else if (menu.x >= subMenu.width) {
            x = menu.x - subMenu.width
        } else if (menu.width + subMenu.width <= view.width) {
            menu.x = view.width - menu.width - subMenu.width
            x = menu.x + menu.width
        } else {
            x = menu.x + GuiConfig.style.itemHeight
            y += line
        }
        subMenu.openAt(view, x, y, true)
    }
    // Runs a chosen entry's action, with its argument if it has one. A table's entry runs once
    // the table holds its own rows (whenOwnRows), as the page lists it then, if it still does.
    function clicked(entryIndex, opensSubmenu, fromSubmenu) {
        var list = fromSubmenu ? subMenu.entries : menu.entries
        var e = list[entryIndex]
        if (!e || opensSubmenu || !isOn(fromSubmenu ? subMenu : menu, entryIndex))
            return
        var from = fromSubmenu ? subMenu.from : undefined
        menu.close()
        subMenu.close()
        if (typeof view.whenOwnRows !== "function")
            return run(e)
        view.whenOwnRows(function () {
            var now = listedNow(String(e[0]), from)
            if (now)
                run(now)
        })
    }
    function run(e) {
        if (e.length > 3)
            e[1](e[3])
        else
            e[1]()
    }
    // The shown entry the page now lists as `text` (in the submenu of the entry `from`), or null.
    function listedNow(text, from) {
        var list = entries
        if (from !== undefined) {
            var owner = list.filter(function (e) { return e[2] && String(e[0]) === from })[0]
            list = owner ? owner[3] || [] : []
        }
        return list.filter(function (e) { return e[2] && String(e[0]) === text })[0] || null
    }
}
