import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// The settings menu: service mode, configuration pages, support and the about page.
Popup {
    id: root
    signal clicked(int index)
    signal changedServiceMode(bool isServiceMode)
    readonly property alias serviceSwitch: serviceSwitch
    readonly property alias serviceRow: serviceRow
    readonly property alias globalButton: globalButton
    property string supportAddress: "https://kestrova.example/support"

    function show() {
        open()
        serviceSwitch.checked = serviceModeNow()
    }
    function click(index) {
        close()
        clicked(index)
    }
    function callSupport() {
        if (!Qt.openUrlExternally(supportAddress))
            Notifier.showWarning(qsTr("We couldn`t open the support page in an external application.\nPlease visit\n")
                                 + supportAddress + qsTr("\nto get the support"))
    }
    function serviceModeNow() {
        return DataWatcher.isServiceMode()
    }
    function sendServiceMode(value) {
        DataWatcher.sendServiceMode(value)
    }

    modal: true
    width: 10 * GuiConfig.style.itemHeight
    padding: 0
    background: Rectangle {
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.textColorOfBlockHeader
        border.width: 1
        radius: GuiConfig.style.itemRadius
    }
    contentItem: CustomColumnLayout {
        spacing: 0
        RowLayout {
            id: serviceRow
            visible: Authorizer.checkUserPermission(0x1a)
            Layout.fillWidth: true
            Layout.margins: GuiConfig.style.spacingOfPageBlock
            Layout.bottomMargin: 0
            CustomImage {
                Layout.preferredHeight: 0.7 * GuiConfig.style.itemHeight
                Layout.preferredWidth: Layout.preferredHeight
                Layout.leftMargin: GuiConfig.style.itemSpacing
                source: imageSource.serviceSource
                color: GuiConfig.style.textColorOfBlockHeader
            }
            CustomSwitchWithLabel {
                id: serviceSwitch
                Layout.fillWidth: true
                label: qsTr("Service mode")
                promt: "#service_mode"
                // A click writes what the switch now shows. The second click of a double click
                // has already flipped the switch back and written that state, so the switch and
                // the catalogue agree; the double click itself changes nothing more.
                property bool lastSent: false
                onClicked: {
                    lastSent = checked
                    root.sendServiceMode(checked)
                }
                onDoubleClicked: checked = lastSent
            }
        }
        Rectangle {
            visible: serviceRow.visible
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.topMargin: GuiConfig.style.spacingOfPageBlock
            Layout.bottomMargin: GuiConfig.style.spacingOfPageBlock
            Layout.leftMargin: GuiConfig.style.spacingOfPageBlock
            Layout.rightMargin: GuiConfig.style.spacingOfPageBlock
            color: GuiConfig.style.backgroundColorOfDisabledItem
        }
        HeaderMenuButton {
            id: globalButton
            visible: Authorizer.isSuperUser()
            Layout.fillWidth: true
            Layout.leftMargin: GuiConfig.style.spacingOfPageBlock
            Layout.rightMargin: GuiConfig.style.spacingOfPageBlock
            Layout.topMargin: serviceRow.visible ? 0 : GuiConfig.style.spacingOfPageBlock
            iconSource: imageSource.globalConfigSource
            buttonText: qsTr("Global configuration...")
            onClicked: root.click(0)
        }
        HeaderMenuButton {
            Layout.fillWidth: true
            Layout.leftMargin: GuiConfig.style.spacingOfPageBlock
            Layout.rightMargin: GuiConfig.style.spacingOfPageBlock
            Layout.topMargin: serviceRow.visible || globalButton.visible ? 0 : GuiConfig.style.spacingOfPageBlock
            iconSource: imageSource.interfaceSource
            buttonText: qsTr("Local configuration")
            onClicked: root.click(1)
        }
        HeaderMenuButton {
            Layout.fillWidth: true
            Layout.leftMargin: GuiConfig.style.spacingOfPageBlock
            Layout.rightMargin: GuiConfig.style.spacingOfPageBlock
            iconSource: imageSource.supportSource
            buttonText: qsTr("Support...")
            onClicked: root.callSupport()
        }
        HeaderMenuButton {
            Layout.fillWidth: true
            Layout.leftMargin: GuiConfig.style.spacingOfPageBlock
            Layout.rightMargin: GuiConfig.style.spacingOfPageBlock
            Layout.bottomMargin: GuiConfig.style.spacingOfPageBlock
            iconSource: imageSource.aboutSource
            buttonText: qsTr("About Kestrova...")
            onClicked: root.click(3)
        }
    }
    Connections {
        target: DataWatcher
        function onServiceModeChanged(isServiceMode) { serviceSwitch.checked = isServiceMode }
    }
}
