import QtQuick 2.15
import QtQuick.Controls 2.15

TabButton {
    id: root
    height: GuiConfig.style.itemHeight
    width: visible ? buttonText.implicitWidth + 5 * GuiConfig.style.itemSpacing : 0
    contentItem: CustomTabButtonText {
        id: buttonText
        text: root.text
        checked: root.checked
    }
    background: CustomTabButtonBackground {
        checked: root.checked
    }
}
