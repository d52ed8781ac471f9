import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "../ShellLogic.js" as ShellLogic
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// The login panel: server, user and password fields, the login type and the button.
Item {
    id: root
    property bool signedInWithMsAd: GuiConfig.isUsedMsAd() && GuiConfig.getUseMsAdAuthByDefault()
    property int textPixelSize: TextRoles.login
    property int fieldHeight: 30
    // The button and an accepted field take the theme's own colour, so the panel reads in either theme.
    readonly property color green: GuiConfig.style.backgroundColorOfDefaultItem
    readonly property color pressedColor: Qt.darker(green, 1.3)
    readonly property color hoveredColor: Qt.lighter(green, 1.2)
    readonly property color labelColor: ThemeLogic.textOn(GuiConfig.style, green)
    property alias ipText: ipField.text
    property alias userText: userField.text
    property alias passText: passField.text
    readonly property alias ipField: ipField
    readonly property alias userField: userField
    readonly property alias passField: passField
    readonly property bool busyRunning: busyLoader.item !== null && busyLoader.item.running
    readonly property alias authTypeBox: authType
    readonly property alias loginButton: loginButton
    signal needStartAuth()

    function startBusyIndicator() {
        busyLoader.active = true
        busyLoader.item.running = true
    }
    function stopBusyIndicator() {
        if (busyLoader.item)
            busyLoader.item.running = false
    }
    function setIpFieldFailed() {
        ipField.borderColor = "Red"
        userField.borderColor = "lightGrey"
        passField.borderColor = "lightGrey"
    }
    function setUserPassFieldsFailed() {
        ipField.borderColor = green
        userField.borderColor = "Red"
        passField.borderColor = "Red"
    }
    function setFieldsGrey() {
        ipField.borderColor = "lightGrey"
        userField.borderColor = "lightGrey"
        passField.borderColor = "lightGrey"
    }
    function setFieldsSuccessed() {
        ipField.borderColor = green
        userField.borderColor = green
        passField.borderColor = green
    }
    function validateUsername() {
        if (ShellLogic.validUsername(signedInWithMsAd, userField.text))
            return true
        Notifier.showWarning(qsTr("Incorrect format of username field: use pattern 'domain\\user'"))
        return false
    }
    function handleNeedAuth() {
        if (!validateUsername())
            return
        startBusyIndicator()
        needStartAuth()
    }
    function getAuthParams() {
        return ShellLogic.authParams(signedInWithMsAd, ipField.text, userField.text, passField.text)
    }
    function clearFocused() {
        var fields = [ipField, userField, passField]
        for (var i = 0; i < fields.length; ++i)
            if (fields[i].input.activeFocus)
                fields[i].clearField()
    }

    anchors.fill: parent

    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: 330
        height: 360 + (GuiConfig.isUsedMsAd() ? authTypeColumn.height + 12 * GuiConfig.style.itemSpacing : 0)
        radius: 2 * GuiConfig.style.itemRadius
        color: GuiConfig.style.backgroundColorOfPageBlock

        ColumnLayout {
            id: column
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.topMargin: 4 * GuiConfig.style.itemSpacing
            anchors.leftMargin: 4 * GuiConfig.style.itemSpacing
            spacing: 4 * GuiConfig.style.itemSpacing

            ThemedText {
                textFormat: Text.StyledText
                text: "<font color=\"" + GuiConfig.style.textColorOfEnabledItem3 + "\">Ke</font>strova Manager"
                color: GuiConfig.style.textColorOfEnabledItem2
                font.bold: true
                font.pixelSize: TextRoles.loginTitle
                font.family: TextRoles.loginFamily
            }
            AuthElement {
                id: ipField
                state: "server name"
                name: qsTr("Kestrova server name")
                fieldValue: GuiConfig.hostname()
                placeholder: qsTr("Enter your server")
                textPixelSize: root.textPixelSize
                fieldHeight: root.fieldHeight
                entries: GuiConfig.showLastHostnames() ? GuiConfig.lastHostnames() : []
                validator: RegularExpressionValidator { regularExpression: /^[A-Za-z0-9\.-]*$/ }
                onNeedAuth: root.handleNeedAuth()
                onEdited: root.setFieldsGrey()
            }
            AuthElement {
                id: userField
                name: qsTr("Username")
                fieldValue: GuiConfig.usernameWithDomain()
                placeholder: root.signedInWithMsAd ? qsTr("Enter domain\\user") : qsTr("Enter your login")
                promt: root.signedInWithMsAd ? qsTr("Enter domain\\user") : ""
                textPixelSize: root.textPixelSize
                fieldHeight: root.fieldHeight
                onNeedAuth: root.handleNeedAuth()
                onEdited: root.setFieldsGrey()
            }
            AuthElement {
                id: passField
                name: qsTr("Password")
                fieldValue: GuiConfig.isDeveloperMode() ? Authorizer.getDevPassword() : ""
                placeholder: qsTr("Enter your password")
                hidden: true
                textPixelSize: root.textPixelSize
                fieldHeight: root.fieldHeight
                onNeedAuth: root.handleNeedAuth()
                onEdited: root.setFieldsGrey()
            }
            ColumnLayout {
                id: authTypeColumn
                visible: GuiConfig.isUsedMsAd()
                spacing: 4
                ThemedText {
                    leftPadding: 5
                    text: qsTr("Authentification type")
                    color: GuiConfig.style.textColorOfEnabledItem4
                    font.family: TextRoles.loginFamily
                    font.pixelSize: TextRoles.login
                }
                CustomComboBox {
                    id: authType
                    Layout.preferredWidth: 290
                    // Its own width too: the combo box's default follows its parent's, short of
                    // the fields' by its spacing.
                    width: 290
                    model: ["Kestrova DB", qsTr("Domain controller")]
                    currentIndex: GuiConfig.getUseMsAdAuthByDefault() ? 1 : 0
                    onCurrentIndexChanged: root.signedInWithMsAd = (currentIndex === 1)
                }
            }
        }
        DefButton {
            id: loginButton
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6 * GuiConfig.style.itemSpacing
            width: parent.width - 12 * GuiConfig.style.itemSpacing
            height: root.fieldHeight + 6
            buttonText: qsTr("Log in")
            labelColor: root.labelColor
            color: mouseArea.pressed ? root.pressedColor : mouseArea.containsMouse ? root.hoveredColor : root.green
            onClicked: root.handleNeedAuth()
        }
    }
    Image {
        x: panel.x + 4 * GuiConfig.style.itemSpacing
        y: panel.y + GuiConfig.style.itemSpacing - height
        z: 1
        height: 105
        fillMode: Image.PreserveAspectFit
        sourceSize.height: 105
        source: (imageSource.isWinterComing()
                 && GuiConfig.style.authImagePath === "qrc:/common_gui/rc/images/logos/PelmarWithoutTail.svg")
                ? imageSource.pelmarWithoutTailNewYearSource : GuiConfig.style.authImagePath
    }
    // Made when a login first starts: the page's first frame does without it.
    Loader {
        id: busyLoader
        anchors.centerIn: parent
        z: 3
        active: false
        source: "qrc:/common_gui/qml/customItems/CustomBusyIndicator.qml"
    }
    Shortcut {
        sequence: "Ctrl+D"
        context: Qt.ApplicationShortcut
        onActivated: root.clearFocused()
    }
    Component.onCompleted: ipField.takeFocus()
    Component.onDestruction: {
        stopBusyIndicator()
        setFieldsGrey()
    }
}
