import QtQuick 2.15
import QtTest 1.15
import "../PageTest.js" as Pages

// The root of a document that drives the program's root document: a 1400×900 window holding the
// shell as `shell`, whose cases start once the window shows (see Shell). `server()` skips a case
// without the substitute peers, `one` reads one row, and each case ends with the notification
// dialog closed and the program in English again; a document that tidies more calls `endCase()`.
TestCase {
    id: tc
    width: 1400
    height: 900
    when: false
    // A test case hides itself; this one holds what the window shows.
    visible: true

    readonly property alias shell: shellItem

    Shell { id: shellItem; tc: tc }

    function server() {
        if (!Catalogue.peersUp)
            skip("no substitute server or catalogue")
    }
    function one(statement) { return Pages.one(tc, Catalogue, statement) }
    // False without the peers, where there is nothing to tidy.
    function endCase() {
        if (!Catalogue.peersUp)
            return false
        shellItem.closeDialog()
        if (GuiConfig.lang() !== "En")
            GuiConfig.setLang("En")
        return true
    }
    function cleanup() { endCase() }
}
