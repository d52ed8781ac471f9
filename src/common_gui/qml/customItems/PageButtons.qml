import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// The page switcher of a paged table: previous, the page number (a list or typed), next.
CustomRowLayout {
    id: root
    // The shown page, from 0.
    property int pageNumber: 0
    // How many pages there are.
    property int pageCount: 1
    // Set by the toolbar like its buttons'; the switcher stays as it is.
    property bool isSmall: false
    property alias pagePopup: popup
    property alias pageField: field
    // The user asked for the previous page, the next one, or one by number (from 0).
    signal prevPageClicked()
    signal nextPageClicked()
    signal pageSet(int page)
    width: implicitWidth
    spacing: GuiConfig.style.itemSpacing

    readonly property bool canPrev: pageNumber > 0
    readonly property bool canNext: pageNumber < pageCount - 1

    // The width the switcher takes in a toolbar.
    function getWidthWithLabel() {
        return prev.width + next.width + textBox.width + 2 * spacing
    }

    CustomIconedButton {
        id: prev
        state: "Prev page"
        enabled: root.canPrev
        iconColor: enabled ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.backgroundColorOfDisabledItem
        onClicked: root.prevPageClicked()
    }
    Rectangle {
        id: textBox
        visible: root.canPrev || root.canNext
        Layout.preferredWidth: pageText.implicitWidth + 2 * GuiConfig.style.itemSpacing
        Layout.preferredHeight: GuiConfig.style.itemHeight
        width: Layout.preferredWidth
        radius: GuiConfig.style.itemRadius
        color: textMouse.pressed ? GuiConfig.style.backgroundColorOfClickedTableButton
             : textMouse.containsMouse ? GuiConfig.style.backgroundColorOfHoverTableButton : "transparent"
        ThemedText {
            id: pageText
            anchors.centerIn: parent
            text: (root.pageNumber + 1) + " / " + root.pageCount
            font.pixelSize: TextRoles.small
            color: GuiConfig.style.textColorOfEnabledItem2
        }
        MouseArea {
            id: textMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.openPopup()
        }
    }
    CustomIconedButton {
        id: next
        state: "Next page"
        enabled: root.canNext
        iconColor: enabled ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.backgroundColorOfDisabledItem
        onClicked: root.nextPageClicked()
    }

    // Opens the list of pages, kept inside the window.
    function openPopup() {
        var gx = root.mapToItem(null, 0, 0).x
        var ww = root.Window.width
        popup.x = (ww > 0 && gx + root.width > ww) ? ww - root.width - gx : 0
        popup.open()
    }
    // Asks for the page whose number was typed.
    function emitTyped() {
        var n = Number(field.text)
        if (field.text !== "" && n - 1 >= 0)
            root.pageSet(n - 1)
    }
    Timer {
        id: typingTimer
        interval: 1000
        onTriggered: root.emitTyped()
    }
    Connections {
        target: root.Window.window
        ignoreUnknownSignals: true
        function onWidthChanged() { popup.close() }
    }
    Popup {
        id: popup
        y: GuiConfig.style.itemHeight
        width: root.width
        height: GuiConfig.style.itemHeight
        padding: 0
        background: Rectangle {
            color: GuiConfig.style.backgroundColorOfItemInput
            border.color: GuiConfig.style.backgroundColorOfDefaultItem
            radius: GuiConfig.style.itemRadius
        }
        onOpened: { field.text = ""; field.forceActiveFocus() }
        onClosed: { field.text = ""; typingTimer.stop() }
        contentItem: TextField {
            id: field
            placeholderText: qsTr("Page")
            font.family: TextRoles.family
            font.pixelSize: TextRoles.body
            color: GuiConfig.style.textColorOfEnabledItem2
            background: Item {}
            function acceptable(t) {
                return /^[0-9]+$/.test(t) && Number(t) >= 1 && Number(t) <= root.pageCount
            }
            onTextEdited: {
                if (text === "")
                    return
                if (!acceptable(text)) {
                    text = ""
                    typingTimer.stop()
                    return
                }
                typingTimer.restart()
            }
            onAccepted: {
                typingTimer.stop()
                if (acceptable(text))
                    root.emitTyped()
                popup.close()
            }
        }
    }
}
