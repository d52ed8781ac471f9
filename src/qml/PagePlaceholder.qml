import QtQuick 2.15

// Stands in for a page that is not built yet: its name, in the theme's text colour.
Item {
    id: root
    property string pageName: ""
    function set(args) {}
    Text {
        anchors.centerIn: parent
        text: root.pageName
        font.family: GuiConfig.itemTextFont()
        font.pixelSize: GuiConfig.itemTextSize()
        color: GuiConfig.textColorOfEnabledItem2()
    }
}
