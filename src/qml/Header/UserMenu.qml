import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "qrc:/common_gui/qml/modelsView/TableViewLogic.js" as Cells

// The user menu: who is logged in where, password change and logout.
Popup {
    id: root
    signal passwordClicked()
    readonly property alias passwordButton: passwordButton
    readonly property alias logoutButton: logoutButton
    readonly property alias dataColumn: dataColumn

    function show() { open() }
    function fitWidths() {
        var nameWidth = 0, valueWidth = 0
        for (var i = 0; i < rows.count; ++i) {
            nameWidth = Math.max(nameWidth, rows.itemAt(i).getNameLength())
            valueWidth = Math.max(valueWidth, rows.itemAt(i).getValueLength())
        }
        for (var j = 0; j < rows.count; ++j) {
            if (nameWidth > 0)
                rows.itemAt(j).setNameWidth(nameWidth + GuiConfig.style.itemTextSize + GuiConfig.style.itemSpacing)
            if (valueWidth > 0)
                rows.itemAt(j).setValueWidth(Math.min(valueWidth + GuiConfig.style.itemTextSize,
                                                      0.4 * GuiConfig.style.widthOfPageGridColumn))
        }
        width = Math.max(rows.count > 0 ? rows.itemAt(0).getWidth() : 0, passwordButton.implicitWidth,
                         logoutButton.implicitWidth) + 2 * GuiConfig.style.spacingOfPageBlock + GuiConfig.style.marginsSizeOfPageBlock
    }

    modal: true
    padding: GuiConfig.style.marginsSizeOfPageBlock / 2
    background: Rectangle {
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.textColorOfBlockHeader
        border.width: 1
        radius: GuiConfig.style.itemRadius
    }
    contentItem: ColumnLayout {
        spacing: GuiConfig.style.itemSpacing
        Column {
            id: dataColumn
            Layout.bottomMargin: GuiConfig.style.itemSpacing
            Layout.leftMargin: GuiConfig.style.itemSpacing
            spacing: 2.4 * GuiConfig.style.itemSpacing
            Repeater {
                id: rows
                model: [
                    [qsTr("User:"), imageSource.userSmallSource, Authorizer.getUsernameWithDomain()],
                    [qsTr("Notification group:"), imageSource.userGroupsSmallSource, Cells.builtInName(Authorizer.getUserGroup())],
                    [qsTr("Database:"), imageSource.poolSmallSource, Authorizer.getDataBaseName()],
                    [qsTr("Server:"), imageSource.serverSmallSource, Authorizer.getHostname()],
                    [qsTr("Role:"), imageSource.userRoleSmallSource, Authorizer.getUserRole()]
                ]
                UserData {
                    // A super user has no notification group: no row rather than an empty one.
                    visible: modelData[2] !== ""
                    name: modelData[0]
                    iconSource: modelData[1]
                    value: modelData[2]
                }
            }
            Component.onCompleted: root.fitWidths()
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: GuiConfig.style.backgroundColorOfDisabledItem
        }
        HeaderMenuButton {
            id: passwordButton
            visible: !Authorizer.isSuperUser() && !Authorizer.isMsAdUser()
            Layout.fillWidth: true
            iconSource: imageSource.editUserSource
            buttonText: qsTr("Change current user password")
            onClicked: {
                root.passwordClicked()
                root.close()
            }
        }
        HeaderMenuButton {
            id: logoutButton
            Layout.fillWidth: true
            iconSource: imageSource.logoutSmallSource
            buttonText: qsTr("Log out")
            onClicked: {
                if (GuiConfig.exitWithoutConfirmation())
                    Authorizer.logOut()
                else
                    Notifier.showLogout()
            }
        }
    }
}
