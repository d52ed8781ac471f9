.pragma library
.import "shared/Items.js" as Items
.import "shared/Pages.js" as Pages
// Catches a switch, a number field or an edited record's field greyed with nothing saying why
// (kind "greyed").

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
function lockedFields(found, say) {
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
        if (!editor || editor.editing !== true)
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
function greyedControls(found, say) {
    lockedFields(found, say)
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
