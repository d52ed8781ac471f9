import QtQuick 2.15
import QtQuick.Controls 2.15
import "ThemeLogic.js" as ThemeLogic

// A labelled check box.
LabelledField {
    id: root
    property alias checkBoxChecked: box.checked

    CheckBox {
        id: box
        x: root.shownLabelWidth
        anchors.verticalCenter: parent.verticalCenter
        indicator: Rectangle {
            implicitWidth: 0.6 * GuiConfig.style.itemHeight
            implicitHeight: implicitWidth
            y: (box.height - height) / 2
            radius: GuiConfig.style.itemRadius / 2
            color: box.checked ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.backgroundColorOfItemInput
            border.color: GuiConfig.style.frameColorOfItem
            CustomImage {
                anchors.fill: parent
                anchors.margins: 2
                visible: box.checked
                source: imageSource.applyButtonSource
                color: ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem)
            }
        }
    }
}
