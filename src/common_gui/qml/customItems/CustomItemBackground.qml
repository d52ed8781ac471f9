import QtQuick 2.15
import QtQuick.Layouts 1.15

Rectangle {
    Layout.preferredHeight: GuiConfig.itemHeight()
    Layout.preferredWidth: parent ? parent.width : 0
    implicitHeight: GuiConfig.itemHeight()
    color: GuiConfig.backgroundColorOfItemLabel()
    radius: GuiConfig.itemRadius()
}
