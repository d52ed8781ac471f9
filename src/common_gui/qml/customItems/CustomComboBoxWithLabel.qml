import QtQuick 2.15
import QtQuick.Controls 2.15
import "InputLogic.js" as InputLogic
import "../modelsView/TableViewLogic.js" as Cells
import "ThemeLogic.js" as ThemeLogic

// A labelled drop-down list the user can also filter by typing.
LabelledField {
    id: root
    // The entries as shown (translated).
    property var model: []
    // The values behind the entries, in the same order; currentText is one of them.
    property var untranslatedModel: model
    // The entries the filter leaves, as the popup lists them.
    property var sortedModel: model
    // The value of the chosen entry.
    property string currentText: ""
    // A model that is not a list (a command that answered nothing) holds no valid text.
    property bool isValidInputedText: field.text === "" || (!!sortedModel && typeof sortedModel.indexOf === "function"
                                                            && sortedModel.indexOf(field.text) !== -1)
    // Reorders the filtered entries by where the filter matches, for the module and type lists.
    property bool specialModuleSorting: false
    // The text typed to narrow the list.
    property string filter: ""
    property alias field: field
    property alias popup: entries
    property alias filterTimer: timer
    property alias emptyFilterTooltip: emptyTip
    readonly property alias shownText: shownText
    // What an unfocused empty box says instead of the filter prompt, which reads as a broken field.
    property string noChoiceText: qsTr("Nothing chosen")
    // What an empty box says when it has no entries at all.
    property string emptyListText: qsTr("The list is empty")
    readonly property bool listEmpty: !model || !(model.length > 0)
    // A "⋮" inside the box, at its end past the arrow, for settings of the chosen entry: the box
    // keeps the width of the other fields of its form.
    property bool hasMenu: false
    property alias menuEnabled: menu.enabled
    readonly property alias menuButton: menu
    // Whether an entry may be chosen: a box whose entry is fixed keeps its "⋮" usable.
    property bool choosable: true
    // The user chose an entry (shown text).
    signal selected(string text)
    // The "⋮" was pressed.
    signal menuClicked()
    // A box whose entry is fixed reads as locked, its label as its disabled neighbours' do.
    itemLabel.enabled: choosable

    // Lists all entries again.
    function clearFilter() {
        filter = ""
        sortedModel = model
    }
    // Shows the entry at an index of the full model.
    function showIndex(fullIndex) {
        field.text = String(model[fullIndex])
        currentText = String(untranslatedModel[fullIndex])
    }
    // Replaces the entries (and their values) and chooses the first.
    function setModel(m, uModel) {
        if (m === undefined || m === null || m.length === 0) {
            model = []
            untranslatedModel = []
            sortedModel = []
            currentText = ""
            field.text = ""
            filter = ""
            return
        }
        if (uModel !== undefined && uModel !== null && uModel.length > 0) {
            QmlAsserts.withInterrupt(m.length === uModel.length,
                                     "lengths of model and untranslatedModel have to coincide", new Error().stack)
            model = m
            untranslatedModel = uModel
        } else {
            model = m
            untranslatedModel = m
        }
        clearFilter()
        showIndex(0)
    }
    // Replaces the entries with the names of catalogue rows (groups, pools): a built-in row's name
    // shows in the user's language, the value stays the stored name.
    function setNames(names) {
        var stored = names && typeof names.length === "number" ? Array.prototype.map.call(names, String) : []
        setModel(stored.map(Cells.builtInName), stored)
    }
    // Chooses the entry with this value; inFullModel false searches the filtered list.
    function setCurrentText(text, inFullModel) {
        if (inFullModel === undefined)
            inFullModel = true
        var idx = untranslatedModel ? untranslatedModel.indexOf(text) : -1
        if (idx === -1) {
            if (inFullModel && filter !== "")
                clearFilter()
            return
        }
        setCurrentIndex(idx, inFullModel)
    }
    // Chooses the entry at an index of the full or the filtered list.
    function setCurrentIndex(index, inFullModel) {
        if (inFullModel === undefined)
            inFullModel = true
        var list = inFullModel ? model : sortedModel
        if (!list || index < 0 || index >= list.length)
            return
        var full = inFullModel ? index : model.indexOf(list[index])
        if (inFullModel && filter !== "")
            clearFilter()
        showIndex(full)
    }
    // The shown entry's index in the full model, -1 when none.
    function getCurrentIndex() {
        return !!model && typeof model.indexOf === "function" ? model.indexOf(field.text) : -1
    }

    // The timer's end: the filtered list, then an automatic choice or the popup.
    function applyFilter() {
        sortedModel = InputLogic.filterEntries(model, filter, specialModuleSorting)
        if (sortedModel.length === 0) {
            emptyTip.showTooltip()
            return
        }
        if (sortedModel.length === 1) {
            var full = model.indexOf(sortedModel[0])
            if (String(untranslatedModel[full]) !== currentText) {
                showIndex(full)
                selected(currentText)
                return
            }
        }
        if (filter !== "" && !entries.opened)
            entries.open()
    }
    // The user's choice from the popup.
    function choose(shown) {
        var full = model.indexOf(shown)
        field.text = shown
        currentText = String(untranslatedModel[full])
        selected(shown)
        entries.close()
    }

    onModelChanged: if (filter === "") sortedModel = model

    Component.onCompleted: {
        if (model && model.length > 0)
            setCurrentText(currentText !== "" ? currentText : String(untranslatedModel[0]))
    }

    Timer {
        id: timer
        interval: 1000
        onTriggered: root.applyFilter()
    }
    Clipboard { id: clipboard }
    CustomToolTip {
        id: emptyTip
        text: qsTr("Enter another filter to show variants")
        y: root.height
        visible: false
    }
    CustomToolTip {
        id: copied
        text: qsTr("Copied")
        y: root.height
        visible: false
    }
    Item {
        id: box
        x: root.shownLabelWidth
        width: root.width - root.shownLabelWidth
        height: GuiConfig.style.itemHeight
        y: (itemLabel.rowHeight - height) / 2
        CustomTextField {
            id: field
            anchors.fill: parent
            enabled: root.choosable
            needClearAll: false
            placeholderText: activeFocus ? qsTr("Enter filter to search") : root.listEmpty ? root.emptyListText : root.noChoiceText
            rightPadding: GuiConfig.style.itemHeight + GuiConfig.style.itemSpacing
                          + (root.hasMenu ? menu.width + GuiConfig.style.itemHeight / 3 + 2 * GuiConfig.style.itemSpacing + 1 : 0)
            background: CustomItemInputBackground {
                border.color: !root.isValidInputedText ? GuiConfig.style.menuWarningColor
                            : field.activeFocus ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.frameColorOfItem
            }
            // Unfocused, the chosen entry is drawn by shownText: elided at its end, where the
            // field itself would scroll a long text and cut it at the start.
            color: shownText.visible ? "transparent"
                 : enabled ? GuiConfig.style.textColorOfEnabledItem2 : ThemeLogic.disabledText(GuiConfig.style.textColorOfEnabledItem2)
            onTextEdited: {
                root.filter = text
                timer.restart()
            }
            onActiveFocusChanged: {
                if (activeFocus || entries.opened)
                    return
                if (!root.isValidInputedText || text === "") {
                    var full = root.untranslatedModel ? root.untranslatedModel.indexOf(root.currentText) : -1
                    text = full === -1 ? "" : String(root.model[full])
                    root.filter = text
                    timer.restart()
                }
            }
            onPressed: { entries.opened ? entries.close() : entries.open() }
            onPressAndHold: {
                clipboard.copyText(root.currentText)
                copied.showTooltip()
            }
        }
        Text {
            id: shownText
            visible: !field.activeFocus && field.text !== ""
            x: field.leftPadding
            width: Math.max(0, field.width - field.leftPadding - field.rightPadding)
            anchors.verticalCenter: parent.verticalCenter
            text: field.text
            elide: Text.ElideRight
            font: field.font
            // The field's text: a fixed entry is the locked field's, drawn faded as disabled text.
            enabled: field.enabled
            color: field.enabled ? GuiConfig.style.textColorOfEnabledItem2 : ThemeLogic.disabledText(GuiConfig.style.textColorOfEnabledItem2)
            HoverHandler { id: shownHover }
            CustomToolTip {
                text: shownText.text
                visible: shownHover.hovered && shownText.truncated && !entries.opened
                toolTipOpacityTimer: false
                y: box.height
            }
        }
        ClickableImage {
            id: clearMark
            visible: field.text !== "" && field.activeFocus
            anchors.right: indicator.left
            anchors.rightMargin: GuiConfig.style.itemSpacing
            anchors.verticalCenter: parent.verticalCenter
            height: GuiConfig.style.itemHeight / 3
            width: height
            source: imageSource.closeSource
            onClicked: {
                field.clear()
                root.filter = ""
                timer.restart()
            }
        }
        // The "⋮" stands at the box's end, where a path field has its own, set apart from the
        // arrow by a line: beside the arrow the two read as two marks of one list.
        ThreeDotButton {
            id: menu
            visible: root.hasMenu
            // Over a path field's "⋮" in the row below.
            anchors.right: parent.right
            anchors.rightMargin: GuiConfig.style.itemHeight / 3
            anchors.verticalCenter: parent.verticalCenter
            width: GuiConfig.style.itemHeight / 3
            height: 0.7 * parent.height
            onClicked: root.menuClicked()
        }
        Rectangle {
            id: menuLine
            visible: root.hasMenu
            anchors.right: menu.left
            anchors.rightMargin: GuiConfig.style.itemSpacing
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 0.6 * parent.height
            color: GuiConfig.style.frameColorOfItem
            opacity: root.enabled ? 1 : 0.35
        }
        ClickableImage {
            id: indicator
            anchors.right: root.hasMenu ? menuLine.left : parent.right
            // Apart from the line by the reach of both click areas.
            anchors.rightMargin: root.hasMenu ? 2 * GuiConfig.style.itemSpacing : GuiConfig.style.itemSpacing
            anchors.verticalCenter: parent.verticalCenter
            width: GuiConfig.style.itemHeight / 2
            height: GuiConfig.style.itemHeight / 4
            fillMode: Image.Stretch
            source: imageSource.comboBoxIndicatorSource
            enabled: root.choosable
            reach: GuiConfig.style.itemSpacing
            onClicked: {
                field.forceActiveFocus()
                entries.opened ? entries.close() : entries.open()
            }
        }
        EntriesPopup {
            id: entries
            box: box
            model: root.sortedModel
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
            onChosen: root.choose(entry)
        }
    }
}
