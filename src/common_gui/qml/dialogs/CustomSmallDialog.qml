import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0
import "DialogLogic.js" as Logic
import "../customItems/ThemeLogic.js" as ThemeLogic

// The notice: a question, information, warning, error, exit or logout request or assertion, with optional details.
Dialog {
    id: root
    enum Type { Ques = 0, Info = 1, Warn = 2, Crit = 3, Exit = 4, Logout = 5, Assert = 6 }

    // What kind of notice shows; a request of a higher kind replaces a lower one.
    property int type: CustomSmallDialog.Type.Ques
    // The message.
    property string mainMessage: ""
    // The details, shown when the user expands them.
    property string description: ""
    // The heading; the type's title unless an information notice names its own.
    property string headerText: ""
    // The type's icon and its colour.
    property color backgroundIconColor: GuiConfig.style.backgroundColorOfDefaultItem
    property string backgroundIconSource: ""
    property alias mainMessageAlignment: message.horizontalAlignment
    // The action a confirmation runs, -1 for none.
    property int action: -1
    // The action's arguments.
    property var actionArgs: []
    // The action runs once for each of `params`.
    property bool isMultiAction: false
    property var params: []
    // The dialog's height with and without the details, for the expanding animation.
    property real heightWithDescription: 0
    property real heightWithoutDescription: 0
    // Sizes of the type's icon and of the buttons.
    readonly property int iconHeight: 85
    readonly property int iconWidth: 85
    readonly property int buttonWidth: 85
    // The details are expanded.
    property bool detailsShown: false
    // The details text was put in its box (done on first expanding).
    property bool detailsFilled: false
    property alias footerArea: footerArea
    property alias expander: expander
    property alias detailsBox: details
    property alias okButton: okButton
    property alias acceptButton: acceptButton
    // The type's icon sits in a tile inside the header's corner.
    readonly property real tileSize: Math.min(iconHeight, 2 * GuiConfig.style.itemHeight - GuiConfig.style.itemSpacing)
    // Exit and logout requests have no message, only their heading.
    readonly property bool withContent: Logic.hasContent(type)
    // The user confirmed logging out, or dismissed an assertion.
    signal needLogout()
    // The user confirmed leaving the program.
    signal needExit()

    // Per type: its title, icon and icon colour.
    readonly property var parameters: [
        { title: qsTr("Confirmation"), icon: imageSource.infoNotifierSource, color: GuiConfig.style.backgroundColorOfDefaultItem },
        { title: qsTr("Information"), icon: imageSource.infoNotifierSource, color: GuiConfig.style.backgroundColorOfDefaultItem },
        { title: qsTr("Warning"), icon: imageSource.warningNotifierSource, color: "orange" },
        { title: qsTr("Error"), icon: imageSource.criticalNotifierSource, color: "red" },
        { title: qsTr("Do you want to exit?"), icon: imageSource.logoutNotifierSource, color: GuiConfig.style.backgroundColorOfDefaultItem },
        { title: qsTr("Do you want to logout?"), icon: imageSource.logoutNotifierSource, color: GuiConfig.style.backgroundColorOfDefaultItem },
        { title: qsTr("Assert"), icon: imageSource.criticalNotifierSource, color: "red" }
    ]

    modal: true
    width: 500
    // Centred in the window, wherever the page declares or loads it: in a bare loader the
    // popup's parent would be a point at the page's corner.
    parent: Overlay.overlay
    anchors.centerIn: parent
    padding: GuiConfig.style.itemSpacing
    closePolicy: (type === CustomSmallDialog.Type.Crit || type === CustomSmallDialog.Type.Assert)
                 ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)

    // Shows a notice unless one of the same or a higher kind is showing.
    function show(t, msg, det, context) {
        if (!Logic.canShow(visible, type, t))
            return
        privateShow(t, msg, det, context === undefined ? [] : context)
    }
    // Shows a notice whatever shows.
    function privateShow(t, msg, det, context) {
        heightAnimation.stop()
        type = t
        mainMessage = Logic.shownText(msg)
        description = Logic.shownText(det)
        var titles = parameters.map(function (p) { return p.title })
        headerText = Logic.headerFor(t, titles, context)
        backgroundIconSource = parameters[t].icon
        backgroundIconColor = parameters[t].color
        // The height follows what is shown: header, message (its paddings included) and footer.
        heightWithoutDescription = topPadding + bottomPadding + header.height + footer.height + 2 * spacing
                                   + (withContent ? message.implicitHeight : 0)
        heightWithDescription = heightWithoutDescription + details.boxHeight
        if (!opened)
            open()
        heightAnimation.to = heightWithoutDescription
        heightAnimation.start()
        if (footer === footerArea)
            (withContent ? okButton : acceptButton).forceActiveFocus()
    }
    // OK, Enter and the close mark: an assertion leaves the session as well.
    function dismiss() {
        var wasAssert = root.type === CustomSmallDialog.Type.Assert
        root.reject()
        root.close()
        if (wasAssert)
            root.needLogout()
    }
    // The accept button: a logout or exit request then asks for it.
    function acceptRequest() {
        var t = root.type
        root.accept()
        if (t === CustomSmallDialog.Type.Logout)
            root.needLogout()
        else if (t === CustomSmallDialog.Type.Exit)
            root.needExit()
        root.close()
    }
    // Expands or collapses the details.
    function toggleDetails() {
        if (height === heightWithDescription) {
            detailsShown = false
            heightAnimation.to = heightWithoutDescription
        } else {
            heightAnimation.to = heightWithDescription
        }
        heightAnimation.start()
    }
    // Clears what the closed notice showed.
    function resetState() {
        height = heightWithoutDescription
        arrow.rotation = 0
        type = CustomSmallDialog.Type.Ques
        mainMessage = ""
        description = ""
        detailsShown = false
        detailsFilled = false
        detailsText.text = ""
    }
    onClosed: resetState()

    NumberAnimation {
        id: heightAnimation
        target: root
        property: "height"
        duration: 250
        onFinished: {
            if (!root.detailsFilled) {
                detailsText.text = root.description
                root.detailsFilled = true
            }
            root.detailsShown = root.height === root.heightWithDescription
        }
    }

    background: Rectangle {
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.backgroundColorOfDefaultItem
        radius: GuiConfig.style.itemRadius
    }
    header: Item {
        id: header
        height: 2 * GuiConfig.style.itemHeight
        Rectangle {
            id: iconTile
            x: GuiConfig.style.itemSpacing
            anchors.verticalCenter: parent.verticalCenter
            width: root.tileSize
            height: root.tileSize
            radius: GuiConfig.style.itemRadius
            color: root.backgroundIconColor
            CustomImage {
                anchors.centerIn: parent
                width: parent.width * 0.6
                height: width
                source: root.backgroundIconSource
                color: ThemeLogic.textOn(GuiConfig.style, iconTile.color)
            }
        }
        ThemedText {
            x: root.tileSize + 3 * GuiConfig.style.itemSpacing
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * x
            text: root.headerText
            wrapMode: Text.WordWrap
            horizontalAlignment: root.withContent ? Text.AlignHCenter : Text.AlignLeft
            font.pixelSize: TextRoles.dialogTitle
            color: GuiConfig.style.textColorOfEnabledItem2
        }
        ClickableImage {
            visible: root.withContent
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 3 * GuiConfig.style.itemSpacing
            height: GuiConfig.style.itemHeight / 2
            width: height
            source: imageSource.closeSource
            onClicked: root.dismiss()
        }
    }
    contentItem: Column {
        visible: root.withContent
        clip: true
        TextEdit {
            id: message
            width: parent.width
            topPadding: GuiConfig.style.itemHeight / 4
            bottomPadding: GuiConfig.style.itemHeight / 2
            readOnly: true
            selectByMouse: true
            textFormat: Text.AutoText
            // A path or a name without blanks breaks where it must: centred, it ran out of the
            // dialog at both edges.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignHCenter
            text: root.mainMessage
            font.family: TextRoles.family
            font.pixelSize: TextRoles.body
            color: GuiConfig.style.textColorOfEnabledItem2
        }
        Flickable {
            id: details
            readonly property real boxHeight: Math.min(detailsMeasure.implicitHeight, 4 * GuiConfig.style.itemHeight)
            visible: root.detailsShown
            width: parent.width
            height: boxHeight
            contentHeight: detailsText.implicitHeight
            clip: true
            ScrollBar.vertical: ThemedScrollBar {}
            TextEdit {
                id: detailsText
                width: details.width - details.ScrollBar.vertical.room
                readOnly: true
                selectByMouse: true
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                font.family: TextRoles.family
                font.pixelSize: TextRoles.body
                color: GuiConfig.style.textColorOfEnabledItem2
            }
            Text {
                id: detailsMeasure
                visible: false
                width: details.width
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: root.description
                font: detailsText.font
            }
        }
    }
    footer: Item {
        id: footerArea
        height: 1.5 * GuiConfig.style.itemHeight
        Rectangle {
            id: expander
            visible: root.withContent && root.description !== "" && !heightAnimation.running
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: okButton.left
            anchors.rightMargin: GuiConfig.style.itemHeight / 2
            opacity: 0.7
            border.width: 1
            border.color: GuiConfig.style.backgroundColorOfDefaultItem
            color: expanderArea.pressed ? GuiConfig.style.backgroundColorOfClickedTableButton
                 : expanderArea.containsMouse ? GuiConfig.style.backgroundColorOfHoverTableButton : "transparent"
            CustomImage {
                id: arrow
                anchors.centerIn: parent
                height: GuiConfig.style.itemHeight / 2
                width: height
                source: imageSource.openSource
                color: GuiConfig.style.textColorOfEnabledItem2
            }
            MouseArea {
                id: expanderArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    arrow.rotation = arrow.rotation === 0 ? 180 : 0
                    root.toggleDetails()
                }
            }
        }
        DefButton {
            id: okButton
            visible: root.withContent
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.rightMargin: GuiConfig.style.itemHeight / 2
            buttonText: qsTr("OK")
            width: getOptimalWidth(root.buttonWidth)
            onClicked: root.dismiss()
            Keys.onReturnPressed: root.dismiss()
            Keys.onEnterPressed: root.dismiss()
        }
        Row {
            visible: !root.withContent
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: GuiConfig.style.itemHeight / 2
            spacing: GuiConfig.style.itemHeight / 2
            DefButton {
                id: acceptButton
                buttonText: root.type === CustomSmallDialog.Type.Exit ? qsTr("Exit")
                          : root.type === CustomSmallDialog.Type.Logout ? qsTr("Log out") : qsTr("OK")
                width: getOptimalWidth(root.buttonWidth)
                onClicked: root.acceptRequest()
                Keys.onReturnPressed: root.acceptRequest()
                Keys.onEnterPressed: root.acceptRequest()
            }
            DefButton {
                buttonText: qsTr("Cancel")
                width: root.buttonWidth
                onClicked: { root.reject(); root.close() }
            }
        }
    }
}
