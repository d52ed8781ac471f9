import QtQuick 2.15
import QtQuick.Controls 2.15
import "InputLogic.js" as InputLogic

CustomTextField {
    id: root
    property var model: []
    property var shownEntries: model
    property alias entriesPopup: entries

    function refilter() { shownEntries = InputLogic.possibleEntries(model, text) }
    function openIfNeeded() {
        if (activeFocus && shownEntries.length > 0 && !entries.opened)
            entries.open()
        else if (shownEntries.length === 0)
            entries.close()
    }
    onModelChanged: refilter()
    onTextEdited: { refilter(); openIfNeeded() }
    onActiveFocusChanged: activeFocus ? openIfNeeded() : entries.close()
    onPressed: openIfNeeded()
    onPressAndHold: openIfNeeded()

    EntriesPopup {
        id: entries
        y: root.height - GuiConfig.style.itemBorderWidth
        model: root.shownEntries
        rowHeight: GuiConfig.style.itemHeight
        textIndent: GuiConfig.style.itemSpacing
        indicated: root.model.length > 5
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: CustomItemInputBackground {}
        onChosen: { root.setText(entry); entries.close() }
    }
}
