.pragma library
.import "shared/Items.js" as Items
.import "shared/Pages.js" as Pages
// Catches a switch, a number field, a form's field or button, a toolbar's Add or an edited
// record's field greyed with nothing saying why, an empty choice that says nothing of what to do,
// a table's toolbar control whose why shows only under the pointer, a list the role may not
// change with nothing over its rows saying so, and a notice of fixed fields on an editor that
// holds none (kind "greyed").

// A greyed toolbar switch reads as a state the user cannot change: it says why while the pointer
// rests on it (its refusal or reason). A number greyed at "Unlimited" (a setting elsewhere lifts
// the limit) says why under it, unless the page says the role may not save. Buttons greyed for
// what is chosen are judged by their own rule.
var controls = ["CustomSwitchWithLabel", "CustomSpinBoxWithLabel"]
// A record's choices and texts greyed on its editor (what it was added with) say why in a notice
// of the page, unless the page says the role may not save.
function isLabelledField(item) {
    return item.itemLabel !== undefined && (item.choosable !== undefined || item.isReadOnly !== undefined)
}
function editorOf(item) {
    for (var p = item.parent; p; p = p.parent)
        if (p.editorState !== undefined && p.editing !== undefined)
            return p
    return null
}
// A value greyed by a switch (on its own row, or one its editor names) keeps nothing the record
// was added with: its switch says why.
function switchedOff(field, editor) {
    if (editor && editor.switchedFields && Array.prototype.indexOf.call(editor.switchedFields, field) !== -1)
        return true
    for (var p = field.parent; p && p !== editor; p = p.parent)
        if (p.switchItem !== undefined && p.checked === false)
            return true
    return false
}
// Whether a labelled field shown under item is greyed for what its record was added with.
function holdsFixedField(item, editor) {
    if (!item || !item.visible || switchedOff(item, editor))
        return false
    if (isLabelledField(item) && (!item.enabled || item.choosable === false))
        return true
    for (var i = 0; i < item.children.length; ++i)
        if (holdsFixedField(item.children[i], editor))
            return true
    return false
}
// The notice an editor shows over its groups while fields keep what the record was added with.
var fixedNoticeText = "Greyed fields keep the values the record was added with and cannot be changed."
// An editor's notice that greyed fields keep what the record was added with, where the only
// greyed fields are ones their switch greys: it speaks of fields the user cannot find.
function fixedNotices(found, say) {
    var text = qsTranslate("EditorPage", fixedNoticeText)
    found.texts.forEach(function (t) {
        if (Items.shownText(t.item) !== text || !Pages.inNotice(t.item))
            return
        var editor = editorOf(t.item)
        if (editor && !holdsFixedField(editor, editor))
            say(t.item, "a notice of fields fixed since the record was added, with no such field on the page")
    })
}
function lockedFields(found, say) {
    fixedNotices(found, say)
    if (found.refusals.length > 0)
        return
    var seen = []
    found.texts.forEach(function (t) {
        var c = null
        for (var p = t.item.parent, n = 0; p && n < 4 && !c; p = p.parent, ++n)
            if (isLabelledField(p))
                c = p
        if (!c || seen.indexOf(c) !== -1 || (c.enabled && c.choosable !== false))
            return
        seen.push(c)
        var editor = editorOf(c)
        if (!editor || editor.editing !== true || switchedOff(c, editor))
            return
        var said = found.texts.some(function (n) { return Items.isAncestor(editor, n.item) && Pages.inNotice(n.item) })
        if (!said)
            say(c, "an edited record's field greyed with nothing saying why")
    })
}
function controlOf(item) {
    for (var p = item.parent, n = 0; p && n < 4; p = p.parent, ++n)
        if (controls.indexOf(Items.typeOf(p)) !== -1)
            return p
    return null
}
// Whether a field, switch or button says why it is greyed in its own quiet line ("fieldReason").
function saysWhy(item) {
    if (String(item.reason || "") !== "" || String(item.greyedWhy || "") !== "")
        return true
    for (var i = 0; i < item.children.length; ++i)
        if (item.children[i].objectName === "fieldReason" && Items.shows(item.children[i]) && Items.shownText(item.children[i]) !== "")
            return true
    return false
}
// The items of a type shown under root, each once.
function shownOfType(root, types) {
    var out = []
    var walk = function (item) {
        if (!Items.shows(item))
            return
        if (types.indexOf(Items.typeOf(item)) !== -1)
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    return out
}
var formFields = ["CustomComboBoxWithLabel", "CustomTextFieldWithLabel"]
// A form's own switch, a field greyed among live ones of its form, a form's button greyed, a
// choice with nothing to choose (that says no more than that its list is empty), and a toolbar's
// Add greyed: each says why, unless the page says the role may not save or a notice of the page
// says what holds there (an edited record's fields are judged by their own rule).
function formControls(found, say) {
    if (!found.root || found.refusals.length > 0)
        return
    // A page with a notice of its state (service mode off) says why its form is locked there.
    var pageOf = function (item) {
        for (var p = item.parent; p; p = p.parent)
            if (p.seted !== undefined)
                return p
        return found.root
    }
    var noticed = []
    found.texts.forEach(function (t) {
        if (Pages.inNotice(t.item))
            noticed.push(pageOf(t.item))
    })
    var silent = function (c) { return !saysWhy(c) && noticed.indexOf(pageOf(c)) === -1 }
    shownOfType(found.root, ["CustomSwitchWithLabel"]).forEach(function (c) {
        if (!c.enabled && c.inTableHeader !== true && silent(c))
            say(c, "a form's switch greyed with nothing saying why")
    })
    shownOfType(found.root, formFields).forEach(function (c) {
        var editor = editorOf(c)
        if (editor && editor.editing === true)
            return
        if (!c.enabled && c.parent && silent(c)) {
            var live = Array.prototype.some.call(c.parent.children, function (n) {
                return n !== c && Items.shows(n) && n.enabled && formFields.indexOf(Items.typeOf(n)) !== -1
            })
            if (live)
                say(c, "a field greyed among live ones with nothing saying why")
        } else if (c.enabled && c.listEmpty === true && c.choosable !== false && silent(c)
                   && String(c.emptyListText) === qsTranslate("CustomComboBoxWithLabel", "The list is empty")) {
            say(c, "a choice with nothing to choose and nothing saying what to do")
        }
    })
    shownOfType(found.root, ["FormButton"]).forEach(function (c) {
        if (!c.enabled && silent(c))
            say(c, "a form's button greyed with nothing saying why")
    })
    shownOfType(found.root, ["CustomIconedButtonWithLabel", "CustomIconedGroupButtonWithLabel"]).forEach(function (c) {
        var inner = c.button !== undefined && c.button !== null ? c.button : c
        if (!c.enabled && isAdd(inner) && inner.isApply !== true
                && String(inner.refusal || "") === "" && String(inner.reason || "") === "")
            say(c, "a toolbar's Add greyed with nothing saying why")
    })
}
// An Add by its name or by its picture (Approve of a request adds a rule).
function isAdd(button) {
    return String(button.state).indexOf("Add") === 0 || (!!button.preset && button.preset.icon === "addButtonSource")
}
// The table whose toolbar holds the item; null off a table's toolbar.
function toolbarTableOf(item) {
    for (var p = item.parent, n = 0; p && n < 3; p = p.parent, ++n)
        if (p.table !== undefined && p.table !== null && p.table.rowCount !== undefined)
            return p.table
    return null
}
// Blanks of any kind as one: a notice runs its lines on, and role names keep no-break spaces.
function shownOnPage(found, why) {
    var plain = function (text) { return String(text).replace(/\s+/g, " ") }
    return found.texts.some(function (t) { return plain(Items.shownText(t.item)).indexOf(plain(why)) !== -1 })
}
// A greyed switch, Add or Approve of a table's toolbar, and any of its buttons greyed for what to
// choose or make first (its `reason`), says why on the page, over the rows or in the empty
// table's line: a tooltip shows only under the pointer, and the shot reads as a dead control.
// Over no rows, a control for chosen rows needs no word. A button other than Add greyed for the
// role alone says it under the pointer, as the convention has it.
function toolbarWhys(found, say) {
    if (!found.root)
        return
    var choose = [qsTranslate("LayoutLogic", "Choose one or more rows first."), qsTranslate("LayoutLogic", "Choose one row first.")]
    shownOfType(found.root, ["CustomSwitchWithLabel", "CustomIconedButtonWithLabel", "CustomIconedGroupButtonWithLabel"])
            .forEach(function (c) {
        if (c.enabled || (c.parent && c.parent.button === c))
            return
        var table = toolbarTableOf(c)
        var isSwitch = Items.typeOf(c) === "CustomSwitchWithLabel"
        if (!table || (isSwitch && c.inTableHeader !== true))
            return
        var inner = c.button !== undefined && c.button !== null ? c.button : c
        var refusal = String(c.refusal || ""), reason = String(c.reason || "")
        var why = refusal !== "" ? refusal : reason
        // The role's refusal of an Add (or Approve) is said over the rows; of others, under the pointer.
        if (why === "" || (!isSwitch && refusal !== "" && !isAdd(inner)) || shownOnPage(found, why))
            return
        if (table.modelIsLoaded === true && table.rowCount === 0 && (isSwitch || choose.indexOf(why) !== -1))
            return
        say(c, isSwitch ? "a toolbar's switch greyed with its why only in a tooltip"
                        : isAdd(inner) ? "a toolbar's Add greyed with its why only in a tooltip"
                        : "a toolbar's button greyed with its why only in a tooltip")
    })
}
// A list whose toolbar refuses the role changes says so over its rows (or in its empty state).
function refusedLists(found, say) {
    found.tables.forEach(function (t) {
        if (t.changeRefusalShown !== true)
            return
        var told = found.texts.some(function (n) {
            for (var p = n.item.parent; p; p = p.parent)
                if (p.table === t && p.notice !== undefined && p.noticeSeverity !== undefined)
                    return true
            return false
        })
        if (!told)
            say(t, "a list the role may not change with nothing over its rows saying so")
    })
}
function greyedControls(found, say) {
    lockedFields(found, say)
    formControls(found, say)
    toolbarWhys(found, say)
    refusedLists(found, say)
    var seen = []
    found.texts.forEach(function (t) {
        var c = controlOf(t.item)
        if (!c || c.enabled || seen.indexOf(c) !== -1)
            return
        seen.push(c)
        if (Items.typeOf(c) === "CustomSwitchWithLabel") {
            if (c.inTableHeader === true && String(c.greyedWhy || "") === "")
                say(c, "a toolbar's switch greyed with nothing saying why")
        } else if (c.isUnlim === true && found.refusals.length === 0 && String(c.reason || "") === "") {
            say(c, "a number greyed at \"Unlimited\" with nothing saying why")
        }
    })
}
