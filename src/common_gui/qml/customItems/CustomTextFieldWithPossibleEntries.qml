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

    Popup {
        id: entries
        y: root.height - GuiConfig.style.itemBorderWidth
        width: root.width
        height: Math.min(root.shownEntries.length, 5) * GuiConfig.style.itemHeight + 2 * GuiConfig.style.itemBorderWidth
        padding: GuiConfig.style.itemBorderWidth
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: CustomItemInputBackground {}
        contentItem: ListView {
            clip: true
            model: root.shownEntries
            ScrollIndicator.vertical: CustomScrollIndicator { visible: root.model.length > 5 }
            delegate: Rectangle {
                width: ListView.view.width
                height: GuiConfig.style.itemHeight
                color: entryMouse.containsMouse ? GuiConfig.style.backgroundColorOfDefaultItem : "transparent"
                Text {
                    x: GuiConfig.style.itemSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    font.family: GuiConfig.style.itemTextFont
                    font.pixelSize: GuiConfig.style.itemTextSize
                    color: entryMouse.containsMouse ? GuiConfig.style.textColorOfEnabledItem1 : GuiConfig.style.textColorOfEnabledItem2
                }
                MouseArea {
                    id: entryMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: { root.setText(modelData); entries.close() }
                }
            }
        }
    }
}
