pragma Singleton
import QtQuick 2.15
import customItems 1.0
import "TableViewLogic.js" as Logic

// The widths of cell texts in the cells' font (ThemedText's), measured once per text for every
// table: a screen of cells asks for each text it shows, and a column repeats its texts.
FontMetrics {
    font.family: TextRoles.family
    font.pixelSize: TextRoles.body
    // Per text: its width as a Text lays it out, and its advance; forgotten when the font
    // changes, or once it holds more texts than screens of cells show.
    property var __widths: new Map()
    onFontChanged: __widths = new Map()

    function __of(text) {
        text = String(text)
        var widths = __widths
        var w = widths.get(text)
        if (w !== undefined)
            return w
        if (widths.size >= 8192)
            widths.clear()
        var advance = advanceWidth(text)
        w = { laidOut: Logic.laidOutWidth(advance, boundingRect(text)), advance: advance }
        widths.set(text, w)
        return w
    }
    // A text's width as a Text lays it out (TableViewLogic.js, laidOutWidth), and its advance alone.
    function laidOut(text) { return font ? __of(text).laidOut : 0 }
    function advance(text) { return font ? __of(text).advance : 0 }
}
