import QtQuick 2.15
import Menu 1.0
import "../ShellLogic.js" as ShellLogic

// The older flat menu of section buttons.
Column {
    id: root
    property bool isMinimal: false
    property real buttonWidth: 150
    readonly property var buttons: ShellLogic.oldMenuList({
        perm: function (mask) { return Authorizer.checkUserPermission(mask) },
        table: function () { return false },
        experimental: experimental,
        msAd: false
    })
    property bool experimental: GuiConfig.experimentalLogic()
    signal changedCurrent(int index)

    function buttonClicked(id) {
        for (var i = 0; i < repeater.count; ++i) {
            var b = repeater.itemAt(i)
            b.isCurrent = b.sectionIndex === id
        }
        changedCurrent(id)
    }
    function updateIsMinimal(value) { isMinimal = value }
    function setInitPage() { buttonClicked(0) }
    function getWidth() {
        var w = 0
        for (var i = 0; i < repeater.count; ++i)
            if (repeater.itemAt(i).visible)
                w = Math.max(w, repeater.itemAt(i).getWidth())
        return w
    }
    function setWidth(width) { buttonWidth = width }
    function button(i) { return repeater.itemAt(i) }

    Repeater {
        id: repeater
        model: root.buttons
        MenuButton {
            readonly property int sectionIndex: modelData[2]
            width: root.buttonWidth
            buttonText: qsTranslate("ShellLogic", modelData[0])
            icon: imageSource[modelData[1]]
            visible: modelData[3]
            isMinimal: root.isMinimal
            isCurrent: index === 0
            onClicked: root.buttonClicked(sectionIndex)
        }
    }
    Item { width: 1; height: GuiConfig.style.menuButtonHeight / 2 }
    Connections {
        target: GuiConfig
        ignoreUnknownSignals: true
        function onExperimentalLogicChanged(value) { root.experimental = value }
    }
}
