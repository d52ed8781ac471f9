import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4

C1.ScrollView {
    id: root
    anchors.fill: parent
    anchors.margins: GuiConfig.style.spacingOfPageBlock
    clip: true
    // Scroll bars only when the content does not fit: a page that fits shows none.
    horizontalScrollBarPolicy: Qt.ScrollBarAsNeeded
    verticalScrollBarPolicy: Qt.ScrollBarAsNeeded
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
