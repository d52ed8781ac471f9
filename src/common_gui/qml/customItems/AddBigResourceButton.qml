import QtQuick 2.15
import QtQuick.Layouts 1.15

// A large outlined button with a plus mark, for adding an item (a resource, a rule) in a form.
Rectangle {
    id: root
    // The button's caption.
    property string buttonText: qsTr("Add rule to template")
    // Pressed by the user.
    signal clicked()
    // As tall as the fields it stands among.
    height: GuiConfig.style.itemHeight
    Layout.preferredHeight: height
    Layout.preferredWidth: icon.width + label.implicitWidth + 3 * GuiConfig.style.itemSpacing
    implicitWidth: Layout.preferredWidth
    radius: GuiConfig.style.itemRadius
    border.color: GuiConfig.style.backgroundColorOfDefaultItem
    border.width: GuiConfig.style.itemBorderWidth
    color: mouse.pressed ? GuiConfig.style.backgroundColorOfClickedTableButton
         : mouse.containsMouse ? GuiConfig.style.backgroundColorOfHoverTableButton : "transparent"
    Row {
        anchors.centerIn: parent
        spacing: GuiConfig.style.itemSpacing
        CustomImage {
            id: icon
            width: 0.6 * GuiConfig.style.itemHeight
            height: width
            anchors.verticalCenter: parent.verticalCenter
            source: imageSource.addResourceSource
            color: GuiConfig.style.backgroundColorOfDefaultItem
        }
        ThemedText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: root.buttonText
            // The theme's accent text: the accent fill itself is too faint for text on a dark group.
            color: GuiConfig.style.textColorOfEnabledItem3
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
    // Takes no part in its column's label alignment.
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
