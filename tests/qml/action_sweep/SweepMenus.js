// The sweep of a page's menus: its toolbar menus, the row menus of its tables and the menus of its
// trees, each entry chosen and judged by the sweep `sw` (SweepCase).
.import "../UserActions.js" as User

function sweepMenus(sw, key, page, faults) {
    var count = sw.toolbarMenus(page).length
    for (var m = 0; m < count; ++m) {
        page = sw.back(key, page)
        if (!page)
            return null
        // Judged with the first row chosen, as its entries are: a menu of what is done to the
        // chosen rows is off until one is, and a page that reloads its table chooses none.
        sw.chooseFirstTableRow(page)
        var menu = sw.toolbarMenus(page)[m]
        if (menu && !menu.enabled && sw.share.index === 0)
            sw.greyedAction(key, "menu " + menu.state, menu.refusal, faults)
        if (!menu || !menu.enabled || !menu.contextMenuList || menu.contextMenuList.length === 0)
            continue
        var name = "menu " + menu.state
        // An entry is tried once more when the row chosen for it went with a refresh meanwhile.
        var retried = -1
        for (var e = 0; e < menu.contextMenuList.length; ++e) {
            if (retried !== e && !sw.ownsNextEntry())
                continue
            var at = backWithFirstRow(sw, key, page)
            if (!at)
                return null
            page = at.page
            var table = at.table, keys = at.keys
            // Found after the row is chosen: a toolbar may make its buttons anew for the choice.
            menu = sw.toolbarMenus(page)[m]
            if (!menu || !menu.enabled)
                break
            sw.mouseClick(menu)
            if (!menu.popup.opened) {
                sw.fault(faults, key + ": " + name + " opens no menu")
                break
            }
            var entry = Array.prototype.filter.call(menu.popup.contentItem.children,
                                                    function (c) { return c.action !== undefined })[e]
            if (!entry || !entry.on) {
                if (entry)
                    sw.greyedAction(key, name + " > " + entry.action[0], entry.refusal, faults)
                menu.popup.close()
                continue
            }
            var text = String(entry.action[0])
            var what = name + " > " + text
            console.log("SWEEP " + key + ": " + what)
            entry = sw.readyEntry(menu, text)
            if (!entry && retried !== e && table && table.selectionCount === 0) {
                // An earlier entry's refresh took the chosen row away (a task deleted): the
                // entries for a chosen row go with it, as they should.
                console.log("SWEEP NOTE " + key + ": " + what + " went with the chosen row; chosen again")
                menu.popup.close()
                retried = e--
                continue
            }
            if (!entry) {
                sw.fault(faults, key + ": " + what + " is no longer offered once the menu is laid out")
                menu.popup.close()
                continue
            }
            var b = sw.before(page)
            // The menu closes as the entry is chosen.
            b.popups -= 1
            sw.mouseClick(entry)
            sw.judge(key, what, b, keys, faults)
        }
    }
    return page
}

// Back on `page` for the next entry or button, with the first row of its first table chosen: the
// page, that table and the keys of the row chosen; null when the page is not reached again.
function backWithFirstRow(sw, key, page) {
    page = sw.back(key, page)
    if (!page)
        return null
    var table = sw.chooseFirstTableRow(page)
    return { page: page, table: table, keys: table && table.selectionCount > 0 ? sw.rowKeys(table) : sw.chosenRow() }
}
// The plain buttons of `page` shown (labelled buttons; a drop-down's own button, a form's Apply,
// which saves what the form's own tests fill in, and switches, which flip a value of their form
// or rows and whose reasons their pages' tests and the tour check, aside), in the page's order.
function plainButtons(sw, page) {
    return sw.shell.findAll(page, function (i) {
        return typeof i.refusal === "string" && i.hoveredWhileDisabled !== undefined && i.contextMenuList === undefined
                && i.checkable !== true
                && !(i.parent && i.parent.contextMenuList !== undefined) && i.state !== "Apply" && sw.shown(i)
    })
}
// The name a button goes by: its preset, with its own label where it shows another than the
// preset's (two buttons of one picture).
function buttonName(b) {
    if (!b.state)
        return String(b.label || b.buttonText || b)
    var preset = b.preset ? qsTranslate("ButtonPresets", b.preset.label) : ""
    return String(b.state) + (b.label && b.label !== preset ? " \"" + b.label + "\"" : "")
}
// A greyed button of `page`: one greyed for its role says why, and says it while the pointer
// rests on it; one on a page whose lists hold no row has nothing to act on (noted); any other
// greyed without a word is a fault unless listed (SweepCase.greyedAction).
function greyedButton(sw, key, page, what, button, faults) {
    if (button.refusal === "" && sw.tables(page).every(function (t) { return t.rowCount === 0 })) {
        console.log("SWEEP GREYED " + key + ": " + what + ": the page lists no row to act on")
        return
    }
    sw.greyedAction(key, what, button.refusal, faults)
    if (button.refusal === "" || sw.share.index !== 0)
        return
    sw.shell.reveal(button)
    sw.mouseMove(button, Math.min(10, button.width / 2), button.height / 2)
    if (!sw.waitUntil(function () { return button.refusalShown === true }, 3000))
        sw.fault(faults, key + ": " + what + " does not say why it is greyed when the pointer rests on it")
    sw.mouseMove(page, 1, 1)
}
// The item that cuts `item` off at (`x`, `y`): an item around it that clips its children and
// does not hold the point; null when the point is in sight.
function clippedBy(item, x, y) {
    for (var i = item.parent; i; i = i.parent) {
        if (!i.clip)
            continue
        var p = item.mapToItem(i, x, y)
        if (p.x < 0 || p.y < 0 || p.x >= i.width || p.y >= i.height)
            return i
    }
    return null
}
// Each plain button of the page pressed as the toolbar menus' entries are chosen: with the first
// row of the first table chosen, a question answered Yes, and what it did judged. A greyed one
// says why as a greyed entry does (SweepCase.greyedAction).
function sweepButtons(sw, key, page, faults) {
    if (!page)
        return null
    sw.chooseFirstTableRow(page)
    var names = plainButtons(sw, page).map(buttonName)
    // A button is tried once more when the row chosen for it went with a refresh meanwhile.
    var retried = -1
    for (var n = 0; n < names.length; ++n) {
        if (retried !== n && !sw.ownsNextEntry())
            continue
        var at = backWithFirstRow(sw, key, page)
        if (!at)
            return null
        page = at.page
        var table = at.table, keys = at.keys
        // Found anew once the row is chosen, by its name and place among its namesakes.
        var place = names.slice(0, n).filter(function (x) { return x === names[n] }).length
        var find = function () {
            return plainButtons(sw, page).filter(function (b) { return buttonName(b) === names[n] })[place] || null
        }
        var button = find()
        var what = "button " + names[n]
        if (!button) {
            console.log("SWEEP NOTE " + key + ": " + what + " is no longer shown once the first row is chosen again")
            continue
        }
        if (!button.enabled) {
            greyedButton(sw, key, page, what, button, faults)
            continue
        }
        sw.shell.reveal(button)
        var x = Math.min(10, button.width / 2)
        // Found anew right before the press: a refresh may grey it, with the row it chose.
        if (!sw.waitUntil(function () {
            button = find()
            if (button === null || !button.enabled)
                return button !== null
            // Scrolled to until it is in sight: where the page's view cuts it off, a press
            // reaches nothing. The wheel turns in the window's middle, as a user's does.
            var clipper = clippedBy(button, x, button.height / 2)
            if (clipper !== null) {
                var w = sw.win()
                var below = button.mapToItem(clipper, 0, button.height / 2).y >= clipper.height
                sw.mouseWheel(w, w.width / 2, w.height / 2, 0, below ? -120 : 120)
                return false
            }
            // The pointer comes to the button first, as a user's does: a tooltip that lay over it
            // goes.
            if (User.unpressable(sw, button, x, button.height / 2) === "")
                return true
            if (User.unclickable(sw, button) === "")
                sw.mouseMove(button, x, button.height / 2)
            return false
        }, 5000) || !button.enabled) {
            if (retried !== n && table && table.selectionCount === 0) {
                console.log("SWEEP NOTE " + key + ": " + what + " went with the chosen row; chosen again")
                retried = n--
            } else if (button && !button.enabled) {
                greyedButton(sw, key, page, what, button, faults)
            } else {
                sw.fault(faults, key + ": " + what + " cannot be pressed: "
                         + (button ? User.unpressable(sw, button, x, button.height / 2) : "it is gone"))
            }
            continue
        }
        console.log("SWEEP " + key + ": " + what)
        var b = sw.before(page)
        sw.mouseClick(button, x, button.height / 2)
        sw.judge(key, what, b, keys, faults)
    }
    return page
}

function sweepTables(sw, key, page, faults) {
    var count = sw.tables(page).length
    for (var t = 0; t < count; ++t) {
        page = sw.back(key, page)
        if (!page)
            return
        var table = sw.tables(page)[t]
        if (!table || table.rowCount === 0)
            continue
        sw.chooseFirstRow(key, table, faults)
        var entries = openRowMenu(sw, table)
        // An entry greyed as it was pressed is tried once more, once the refresh has come.
        var retried = -1
        for (var e = 0; e < entries.length; ++e) {
            page = sw.back(key, page)
            table = page ? sw.tables(page)[t] : null
            if (!table || table.rowCount === 0)
                break
            if (!entries[e].opensSubmenu && retried !== e && !sw.ownsNextEntry())
                continue
            var shownEntries = openRowMenu(sw, table)
            var entry = shownEntries[e]
            if (!entry || entry.text !== entries[e].text) {
                table.contextMenu.close()
                continue
            }
            var keys = sw.rowKeys(table)
            var what = (table.name || "table") + " row menu > " + entry.text
            if (!entry.opensSubmenu) {
                console.log("SWEEP " + key + ": " + what)
                var b = sw.before(page)
                b.popups -= 1
                sw.mouseClick(table.contextMenu.contentItem, 10, (e + 0.5) * GuiConfig.style.itemHeightWithSpacings)
                if (!pressedGreyed(sw, table.contextMenu, e, key, what))
                    sw.judge(key, what, b, keys, faults)
                else if (retried !== e)
                    retried = e--
                continue
            }
            // A submenu opens when the pointer rests on its entry, and when it is clicked.
            var subEntries = null, readAt = 0
            ;(sw.share.index === 0 ? [false, true] : [false]).forEach(function (click) {
                // An entry answered Yes may have removed the last row.
                if (table.rowCount === 0)
                    return
                var subMenu = openSubmenu(sw, table, e, click)
                if (!subMenu && greyed(table.contextMenu, e))
                    console.log("SWEEP NOTE " + key + ": " + what + " is greyed: its row changed under the open menu")
                else if (!subMenu)
                    sw.fault(faults, key + ": " + what + " opens no submenu when " + (click ? "clicked" : "the pointer rests on it"))
                else if (covers(subMenu, table.contextMenu, e))
                    sw.fault(faults, key + ": " + what + " opens its submenu over the entry")
                else if (subEntries === null)
                    subEntries = listed(subMenu)
                readAt = sw.lastChange()
                sw.closePopups()
                openRowMenu(sw, table)
            })
            sw.closePopups()
            for (var s = 0; subEntries !== null && s < subEntries.length; ++s) {
                if (!sw.ownsNextEntry())
                    continue
                page = sw.back(key, page)
                table = page ? sw.tables(page)[t] : null
                if (!table)
                    return
                if (openRowMenu(sw, table).length === 0) {
                    console.log("SWEEP NOTE " + key + ": " + what + ": no row menu opens the next time, the table shows "
                                + table.rowCount + " rows")
                    sw.closePopups()
                    break
                }
                var subMenu = openSubmenu(sw, table, e, false) || openSubmenu(sw, table, e, true)
                if (!subMenu || JSON.stringify(listed(subMenu)) !== JSON.stringify(subEntries)) {
                    // An entry answered Yes may have changed the row (a policy moved to another
                    // state), and its submenu with it.
                    if (sw.lastChange() > readAt)
                        console.log("SWEEP NOTE " + key + ": " + what + " shows another submenu once the row changed")
                    else
                        sw.fault(faults, key + ": " + what + " shows another submenu the next time")
                    sw.closePopups()
                    break
                }
                var subWhat = what + " > " + subEntries[s]
                console.log("SWEEP " + key + ": " + subWhat)
                b = sw.before(page)
                b.popups -= 2
                sw.waitForRendering(subMenu.contentItem)
                sw.mouseClick(subMenu.contentItem, 10, (s + 0.5) * GuiConfig.style.itemHeightWithSpacings)
                if (!pressedGreyed(sw, subMenu, s, key, subWhat))
                    sw.judge(key, subWhat, b, keys, faults)
            }
        }
        // The row menu the entries were read from stays open when the last ones are another
        // share's.
        sw.closePopups()
    }
}
// Whether entry `index` of `menu` was greyed when pressed, and the menu stays open: its row
// changed under the open menu, and the entry no longer does anything. Noted, no fault.
function pressedGreyed(sw, menu, index, key, what) {
    if (!greyed(menu, index))
        return false
    console.log("SWEEP NOTE " + key + ": " + what + " is greyed: its row changed under the open menu")
    sw.closePopups()
    return true
}
// Whether entry `index` of the open `menu` is greyed.
function greyed(menu, index) {
    return menu.opened && index < menu.listModel.count && menu.listModel.get(index).on === false
}
// Whether the submenu lies over entry `index` of its menu, hiding what the user pointed at.
function covers(subMenu, menu, index) {
    var line = GuiConfig.style.itemHeightWithSpacings
    var top = menu.y + index * line
    return subMenu.x < menu.x + menu.width && subMenu.x + subMenu.width > menu.x
            && subMenu.y < top + line && subMenu.y + subMenu.height > top
}
function listed(menu) {
    var out = []
    for (var i = 0; i < menu.listModel.count; ++i)
        out.push(menu.listModel.get(i).text)
    return out
}
// Chooses the table's first row, opens its row menu with a right click and returns the
// entries it shows ({text, opensSubmenu}); none when it opens no menu.
function openRowMenu(sw, table) {
    sw.closePopups()
    if (!(table.selectionCount === 1 && table.selection.contains(0))) {
        table.selection.clear()
        sw.clickRow(table, 0, Qt.LeftButton)
    }
    sw.clickRow(table, 0, Qt.RightButton)
    var out = []
    if (!table.contextMenu.opened && !table.contextMenu.visible)
        return out
    for (var i = 0; i < table.contextMenu.listModel.count; ++i) {
        var e = table.contextMenu.listModel.get(i)
        out.push({ text: e.text, opensSubmenu: e.opensSubmenu })
    }
    sw.waitForRendering(table.contextMenu.contentItem)
    return out
}
// Points at (or clicks) entry `index` of the open row menu; the submenu it opened, or null.
function openSubmenu(sw, table, index, click) {
    var menu = table.contextMenu
    if (!menu.visible && openRowMenu(sw, table).length === 0)
        return null
    var y = (index + 0.5) * GuiConfig.style.itemHeightWithSpacings
    if (click) {
        sw.mouseClick(menu.contentItem, 10, y)
    } else {
        sw.mouseMove(menu.contentItem, 5, y)
        sw.mouseMove(menu.contentItem, 10, y)
    }
    return sw.waitUntil(function () { return table.contextSubmenu.visible }, 1000) ? table.contextSubmenu : null
}

// The trees of `page` shown, with their row menus.
function trees(sw, page) {
    return sw.shell.findAll(page, function (i) {
        return i.contextMenuZeroLevelList !== undefined && i.contextMenu !== undefined && i.__listView !== undefined
    })
}
// Each tree's first node and the first node under it, as the tables' first rows: every
// entry of their menus and submenus is chosen.
function sweepTrees(sw, key, page, faults) {
    var count = trees(sw, page).length
    for (var t = 0; t < count; ++t) {
        for (var row = 0; row < 2; ++row) {
            page = sw.back(key, page)
            if (!page)
                return
            var entries = openTreeMenu(sw, trees(sw, page)[t], row)
            // The node the row's menu was read for: a press on it that opens no menu is lost.
            var rowNode = JSON.stringify(trees(sw, page)[t].args)
            for (var e = 0; e < entries.length; ++e) {
                if (!entries[e].opensSubmenu && !sw.ownsNextEntry())
                    continue
                page = sw.back(key, page)
                if (!page)
                    return
                var tree = trees(sw, page)[t]
                var shownEntries = openTreeMenu(sw, tree, row)
                if (shownEntries.length === 0 && JSON.stringify(tree.args) === rowNode) {
                    sw.fault(faults, key + ": tree row " + row + " opens no menu the next time, for " + entries[e].text)
                    sw.closePopups()
                    continue
                }
                if (!shownEntries[e] || shownEntries[e].text !== entries[e].text) {
                    sw.closePopups()
                    continue
                }
                var keys = sw.chosenRow("", (tree.args || []).slice(1).map(String))
                var what = "tree row " + row + " menu > " + entries[e].text
                var line = (tree.contextMenu.height - 2 * tree.contextMenu.padding) / tree.contextMenu.listModel.count
                if (!entries[e].opensSubmenu) {
                    console.log("SWEEP " + key + ": " + what)
                    var b = sw.before(page)
                    b.popups -= 1
                    sw.mouseMove(tree.contextMenu.contentItem, 10, (e + 0.5) * line)
                    sw.mouseClick(tree.contextMenu.contentItem, 10, (e + 0.5) * line)
                    if (!pressedGreyed(sw, tree.contextMenu, e, key, what))
                        sw.judge(key, what, b, keys, faults)
                    continue
                }
                sw.mouseMove(tree.contextMenu.contentItem, 10, (e + 0.5) * line)
                if (!sw.waitUntil(function () { return tree.subMenu.visible }, 1000)) {
                    if (greyed(tree.contextMenu, e))
                        console.log("SWEEP NOTE " + key + ": " + what + " is greyed: its row changed under the open menu")
                    else
                        sw.fault(faults, key + ": " + what + " opens no submenu when the pointer rests on it")
                    sw.closePopups()
                    continue
                }
                var subEntries = listed(tree.subMenu)
                var node = JSON.stringify(tree.args)
                sw.closePopups()
                for (var s = 0; s < subEntries.length; ++s) {
                    if (!sw.ownsNextEntry())
                        continue
                    page = sw.back(key, page)
                    if (!page)
                        return
                    tree = trees(sw, page)[t]
                    var opened = openTreeMenu(sw, tree, row).length > 0
                    // An entry may reload the tree, which then shows another node on this row
                    // (a client that went off line): its menu is another node's, no fault.
                    if (JSON.stringify(tree.args) !== node) {
                        console.log("SWEEP NOTE " + key + ": tree row " + row + " shows another node after " + what)
                        sw.closePopups()
                        break
                    }
                    if (!opened) {
                        sw.fault(faults, key + ": tree row " + row + " opens no menu the next time, for " + what
                                 + " > " + subEntries[s])
                        sw.closePopups()
                        break
                    }
                    sw.mouseMove(tree.contextMenu.contentItem, 10, (e + 0.5) * line)
                    // It opened before: a loaded machine may take more than a moment now.
                    if (!sw.waitUntil(function () { return tree.subMenu.visible }, 5000)
                            || JSON.stringify(listed(tree.subMenu)) !== JSON.stringify(subEntries)) {
                        sw.fault(faults, key + ": " + what + (tree.subMenu.visible ? " shows another submenu"
                                                                                 : " opens no submenu") + " the next time")
                        sw.closePopups()
                        break
                    }
                    var subWhat = what + " > " + subEntries[s]
                    console.log("SWEEP " + key + ": " + subWhat)
                    sw.waitForRendering(tree.subMenu.contentItem)
                    b = sw.before(page)
                    b.popups -= 2
                    sw.mouseMove(tree.subMenu.contentItem, 10, (s + 0.5) * line)
                    sw.mouseClick(tree.subMenu.contentItem, 10, (s + 0.5) * line)
                    if (!pressedGreyed(sw, tree.subMenu, s, key, subWhat))
                        sw.judge(key, subWhat, b, keys, faults)
                }
            }
        }
    }
}
// Opens the menu of row `row` of `tree` (the first node under the first one opened first)
// with a right click, and returns its entries; none when the row or its menu is missing.
function openTreeMenu(sw, tree, row) {
    sw.closePopups()
    if (row > 0 && tree.model && tree.model.rowCount() > 0)
        tree.expand(tree.model.index(0, 0))
    var item = null
    var laidOut = function () { item = tree.__listView.itemAtIndex(row); return item !== null && item.height > 0 }
    if (!sw.waitUntil(laidOut, 5000))
        return []
    User.waitLaidOut(sw, item)
    // An expanded node lays its rows out anew, which may replace the row's item.
    if (!laidOut())
        return []
    // Pressed where the row lies, on the tree: a reload that makes the rows anew meanwhile takes
    // the row's item out of the window, and the press goes to what lies there, as a user's does.
    var at = item.mapToItem(tree, Math.min(item.width, tree.width) / 3, item.height / 2)
    sw.mouseMove(tree, at.x, at.y)
    sw.mouseClick(tree, at.x, at.y, Qt.RightButton)
    if (!sw.waitUntil(function () { return tree.contextMenu.visible }, 1000))
        return []
    sw.waitForRendering(tree.contextMenu.contentItem)
    var out = []
    for (var i = 0; i < tree.contextMenu.listModel.count; ++i) {
        var e = tree.contextMenu.listModel.get(i)
        out.push({ text: e.text, opensSubmenu: e.opensSubmenu })
    }
    return out
}


// The header's settings menu ("menu-settings") or user menu ("menu-user"), opened with its header
// button as a user opens it, and each of its entries chosen; the service mode switch is turned and
// turned back. Logging out is left to the end of the sweep of the user menu, which logs in again.
function headerMenu(sw, key) { return key === "menu-user" ? sw.win().userMenu : sw.win().headerMenu }
function openHeaderMenu(sw, key) {
    sw.closePopups()
    sw.stack().showInitialItem()
    var state = key === "menu-user" ? "UserHeaderButton" : "SettingsButton"
    User.click(sw, sw.shell.find(sw.win().header, function (i) { return i.state === state && i.clicked !== undefined }))
    var menu = headerMenu(sw, key)
    sw.tryCompare(menu, "opened", true)
    sw.waitForRendering(menu.contentItem)
    return menu
}
// The entries of an open header menu: its rows (by their texts) and the service mode switch.
function headerEntries(sw, menu) {
    return sw.shell.findAll(menu.contentItem, function (i) {
        return i.buttonText !== undefined && i.iconSource !== undefined && typeof i.getLabelLength === "function"
                || i.knobX !== undefined && i.checked !== undefined
    }).map(function (i) { return i.buttonText !== undefined ? String(i.buttonText) : String(i.label) })
}
function sweepHeaderMenu(sw, key, faults) {
    var texts = headerEntries(sw, openHeaderMenu(sw, key))
    var logout = texts.indexOf(qsTranslate("UserMenu", "Log out"))
    if (logout >= 0)
        texts.push(texts.splice(logout, 1)[0])
    texts.forEach(function (text) {
        if (!sw.ownsNextEntry())
            return
        // The switch twice, so service mode is as it was.
        for (var turn = 0; turn < (text === qsTranslate("HeaderMenu", "Service mode") ? 2 : 1); ++turn) {
            var menu = openHeaderMenu(sw, key)
            var entry = sw.shell.find(menu.contentItem, function (i) {
                return (i.buttonText !== undefined && i.iconSource !== undefined ? String(i.buttonText) : String(i.label)) === text
                        && (i.clicked !== undefined)
            })
            var what = key + " > " + text
            console.log("SWEEP " + what)
            var b = sw.before(sw.stack().topPage)
            b.popups -= 1
            var isSwitch = entry.knobX !== undefined
            User.click(sw, entry, isSwitch ? entry.knobX + 10 : 10, entry.height / 2)
            if (text === qsTranslate("UserMenu", "Log out"))
                return loggedOut(sw, what, faults)
            sw.judge(key, what, b, isSwitch ? sw.chosenRow("public.global_configuration", ["service_mode"], ["param"]) : sw.chosenRow(), faults)
        }
    })
    sw.closePopups()
    if (sw.stack().depth > 1)
        sw.stack().pop()
}
// Log out asks first; its answer shows the login page, where the sweep logs in again.
function loggedOut(sw, what, faults) {
    var dialog = sw.shell.dialog()
    if (!sw.waitUntil(function () { return dialog.opened }, 5000)) {
        sw.fault(faults, what + " asks nothing")
        return
    }
    User.click(sw, sw.shell.find(dialog.footer, function (i) { return i.buttonText === qsTranslate("CustomSmallDialog", "Log out") }))
    if (!sw.waitUntil(function () { return sw.shell.onLoginPage() }, 10000)) {
        sw.fault(faults, what + " does not show the login page")
        return
    }
    sw.logIn()
}
