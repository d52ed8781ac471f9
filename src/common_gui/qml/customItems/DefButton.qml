import QtQuick 2.15
import QtQuick.Layouts 1.15
import "ThemeLogic.js" as ThemeLogic

// The filled text button of forms and dialogs.
Rectangle {
    id: root
    // The caption.
    property string buttonText: "no text"
    property alias mouseArea: mouse
    // Disabled, the label takes the page's text colour, faded towards the grey fill as far as it
    // still reads as text (4.5:1): the light theme's white would stand on the fill unread, and the
    // dark theme's full text colour reads as a live button.
    property color labelColor: enabled ? ThemeLogic.textOn(GuiConfig.style, color)
                                       : ThemeLogic.fadedOn(GuiConfig.style.textColorOfEnabledItem2,
                                                            GuiConfig.style.backgroundColorOfDisabledItem, 4.5)
    // Pressed by the user.
    signal clicked()
    signal doubleClicked()

    width: label.implicitWidth + GuiConfig.style.itemHeight
    height: GuiConfig.style.itemHeight
    // Its caption with half an item height either side, wherever a layout sizes it.
    implicitWidth: label.implicitWidth + GuiConfig.style.itemHeight
    implicitHeight: GuiConfig.style.itemHeight
    radius: GuiConfig.style.itemRadius
    color: !enabled ? GuiConfig.style.backgroundColorOfDisabledItem
         : mouse.pressed ? GuiConfig.style.backgroundColorOfClickedItem
         : mouse.containsMouse ? GuiConfig.style.backgroundColorOfHoverItem : GuiConfig.style.backgroundColorOfDefaultItem

    ThemedText {
        id: label
        anchors.centerIn: parent
        text: root.buttonText
        color: root.labelColor
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }

    // The caption's width, for a column aligning its labels.
    function getLabelLength() { return label.implicitWidth }
    function setLabelWidth(width) {}
    // At least `optimal` wide, wider if the caption needs it.
    function getOptimalWidth(optimal) {
        return label.implicitWidth < optimal ? optimal : label.implicitWidth + GuiConfig.style.itemHeight
    }
}
