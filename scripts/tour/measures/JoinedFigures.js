.pragma library
.import "shared/Items.js" as Items
// Catches two figures in one text parted by blanks alone, a count and its share read as one
// number: "9  100.00 %", "384 Gb  18.75 %" (kind "joined").

// A figure, with a unit word after it or not, then blanks and a share.
var joined = /[0-9](\s*[A-Za-zА-Яа-яЁё]+)?\s+[0-9][0-9.,]*\s*%/
function joinedFigures(found, say) {
    found.texts.forEach(function (t) {
        var text = Items.shownText(t.item)
        if (joined.test(text))
            say(t.item, "two figures parted by blanks alone: \"" + Items.brief(text) + "\"")
    })
}
