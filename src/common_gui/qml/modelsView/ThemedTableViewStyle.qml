import QtQuick 2.15
import QtQuick.Controls.Styles 1.4
import customItems 1.0

// A table's scroll bars in the theme's colours, as the scroll views draw them: the platform's bar
// was a near-white strip in the dark theme.
TableViewStyle {
    transientScrollBars: false
    scrollToClickedPosition: true
    handleOverlap: 0
    scrollBarBackground: ScrollBarPart { part: "track" }
    handle: ScrollBarPart { part: "handle"; horizontal: styleData.horizontal }
    incrementControl: ScrollBarPart { part: "step"; horizontal: styleData.horizontal }
    decrementControl: ScrollBarPart { part: "step"; horizontal: styleData.horizontal; forward: false }
    corner: ScrollBarPart { part: "corner" }
}
