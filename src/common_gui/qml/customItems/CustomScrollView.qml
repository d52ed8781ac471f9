import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4

// The scrolled area of a page, filling the page: the stack's frame keeps the page's margins.
C1.ScrollView {
    id: root
    anchors.fill: parent
    clip: true
    // Scroll bars only when the content does not fit: a page that fits shows none.
    horizontalScrollBarPolicy: Qt.ScrollBarAsNeeded
    verticalScrollBarPolicy: Qt.ScrollBarAsNeeded
    // The width content may take: the viewport's, less a gap beside a shown scroll bar, so that
    // cards and fields stand clear of it as they do of the page's other edges.
    readonly property real roomWidth: viewport.width - (viewport.width < width - 1 ? GuiConfig.style.spacingOfPageBlock : 0)
    style: ScrollViewStyle {
        transientScrollBars: false
        scrollToClickedPosition: true
        handleOverlap: 0
        scrollBarBackground: ScrollBarPart { part: "track" }
        handle: ScrollBarPart { part: "handle"; horizontal: styleData.horizontal }
        incrementControl: ScrollBarPart { part: "step"; horizontal: styleData.horizontal }
        decrementControl: ScrollBarPart { part: "step"; horizontal: styleData.horizontal; forward: false }
        corner: ScrollBarPart { part: "corner" }
    }
}
