import QtQuick 2.15
import QtQuick.Controls 2.15
import "InputLogic.js" as InputLogic

// A text field that offers the entries of `model` containing what was typed; any other text is allowed too.
CustomTextField {
    id: root
    // The entries to offer.
    property var model: []
    // The entries the text leaves; all of them while it is empty or matches none.
    property var shownEntries: model
    // Made when the list first opens: a field that never offers its entries does without it.
    readonly property Popup entriesPopup: entriesLoader.item

    // Recomputes the offered entries from the text.
    function refilter() { shownEntries = InputLogic.possibleEntries(model, text) }
    // Opens the list while the field has focus and entries to offer.
    function openIfNeeded() {
        if (activeFocus && shownEntries.length > 0) {
            entriesLoader.active = true
            if (!entriesPopup.opened)
                entriesPopup.open()
        } else if (shownEntries.length === 0) {
            closeEntries()
        }
    }
    function closeEntries() {
        if (entriesPopup)
            entriesPopup.close()
    }
    onModelChanged: refilter()
    // The list opens when the user asks for it (a press, typing, the Down key), not with the
    // focus alone: a page that starts in the field would lay the list over the fields below.
    onTextEdited: { refilter(); openIfNeeded() }
    onActiveFocusChanged: {
        if (!activeFocus)
            closeEntries()
        else if (focusReason === Qt.MouseFocusReason)
            openIfNeeded()
    }
    onPressed: openIfNeeded()
    onPressAndHold: openIfNeeded()
    Keys.onDownPressed: openIfNeeded()

    Loader {
        id: entriesLoader
        active: false
        sourceComponent: EntriesPopup {
            id: entries
            parent: root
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
}
