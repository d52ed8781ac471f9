import QtQuick 2.15
import QtQuick.Window 2.15

// One section of the main menu: its button and, when it has entries, the submenu below it.
Column {
    id: root
    property string text: ""
    property string icon: ""
    property var entries: []
    property bool expandable: false
    property bool isMinimal: false
    property bool expanded: false
    property int currentSubIndex: -1
    property bool isCurrent: false
    property real buttonWidth: 150
    property real sectionHeight: GuiConfig.style.menuButtonHeight
    readonly property alias sectionButton: sectionButton
    readonly property alias popup: popup
    readonly property alias entriesModel: entriesModel
    signal sectionButtonClicked(bool current, bool expandable, bool expanded)
    signal subButtonClicked(int subIndex, int subButtonExternalIndex)
    signal needChangedPopupShow()
    // See BasicMenuButton.
    property bool hoverHeld: false
    signal pointerMoved(point at)

    function fillEntries() {
        entriesModel.clear()
        for (var i = 0; i < entries.length; ++i)
            if (entries[i][1])
                entriesModel.append({ subName: entries[i][0], externalModelIndex: i })
    }
    function expandSubmenu() { expanded = true; updateMarks() }
    function collapseSubmenu() { expanded = false; updateMarks() }
    function setCurrent(current) { isCurrent = current; updateMarks() }
    function setCurrentSubButton(index, current) { currentSubIndex = current ? index : -1; updateMarks() }
    function setCurrentPopupButton(index, current) { popup.currentSubIndex = current ? index : -1 }
    function setMinimal(value) {
        isMinimal = value
        if (value)
            collapseSubmenu()
        updateMarks()
    }
    function skipCurrent() { isCurrent = false; currentSubIndex = -1; popup.currentSubIndex = -1; updateMarks() }
    function showPopup() {
        var p = sectionButton.mapToItem(null, 0, 0)
        var winHeight = sectionButton.Window.height
        popup.x = 1.1 * GuiConfig.style.menuButtonHeight
        popup.y = (winHeight - p.y > popup.height) ? 0 : 1.1 * GuiConfig.style.menuButtonHeight - popup.height
        popup.open()
    }
    function hidePopup() { popup.close() }
    // The section's button is marked while the submenu holding the current entry is closed.
    function updateMarks() {
        sectionButton.isCurrent = isCurrent && (!expandable || isMinimal || !expanded || currentSubIndex < 0)
    }
    function getWidth() {
        var w = sectionButton.getWidth()
        for (var i = 0; i < subRepeater.count; ++i)
            w = Math.max(w, subRepeater.itemAt(i).getWidth())
        return w
    }
    function setWidth(width) { buttonWidth = width }

    width: buttonWidth

    SectionMenuButton {
        id: sectionButton
        width: root.buttonWidth
        height: root.sectionHeight
        text: root.text
        icon: root.icon
        expandable: root.expandable
        expanded: root.expanded
        isMinimal: root.isMinimal
        hoverHeld: root.hoverHeld
        onPointerMoved: root.pointerMoved(at)
        onClicked: root.sectionButtonClicked(root.isCurrent, root.expandable, root.expanded)
        onHoveredChanged: {
            if (hovered && root.isMinimal && root.expandable) {
                root.needChangedPopupShow()
                root.showPopup()
            }
            closeCheck.restart()
        }
    }
    Item {
        id: subArea
        width: root.buttonWidth
        height: root.expanded && !root.isMinimal ? entriesModel.count * GuiConfig.style.menuButtonHeight : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }
        Column {
            Repeater {
                id: subRepeater
                model: ListModel { id: entriesModel }
                SubMenuButton {
                    width: root.buttonWidth
                    text: subName
                    isMinimal: root.isMinimal
                    isCurrent: index === root.currentSubIndex
                    hoverHeld: root.hoverHeld
                    onPointerMoved: root.pointerMoved(at)
                    onClicked: root.subButtonClicked(index, externalModelIndex)
                }
            }
        }
    }
    SectionMenuPopup {
        id: popup
        title: root.text
        entriesModel: entriesModel
        onEntryClicked: {
            root.subButtonClicked(subIndex, externalIndex)
            close()
        }
        onHoveredChanged: closeCheck.restart()
    }
    Timer {
        id: closeCheck
        interval: 10
        onTriggered: if (!popup.hovered && !sectionButton.hovered) popup.close()
    }
    onIsCurrentChanged: updateMarks()
    onCurrentSubIndexChanged: updateMarks()
    Component.onCompleted: fillEntries()
}
