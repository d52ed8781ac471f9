.pragma library
.import "shared/Items.js" as Items
// Catches a switch or a number field greyed with nothing saying why (kind "greyed").

// A greyed toolbar switch reads as a state the user cannot change: it says why while the pointer
// rests on it (its refusal or reason). A number greyed at "Unlimited" (a setting elsewhere lifts
// the limit) says why under it, unless the page says the role may not save. Buttons greyed for
// what is chosen are judged by their own rule.
var controls = ["CustomSwitchWithLabel", "CustomSpinBoxWithLabel"]
function controlOf(item) {
    for (var p = item.parent, n = 0; p && n < 4; p = p.parent, ++n)
        if (controls.indexOf(Items.typeOf(p)) !== -1)
            return p
    return null
}
function greyedControls(found, say) {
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
