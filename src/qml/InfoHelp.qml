import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0

// The pane beside a page stack that shows the page hint of the page on top.
Rectangle {
    id: root
    property var hintButtonPtr: null
    property string linkTo: qsTr("To official document page.")
    property string documentationAddress: "https://kestrova.example/docs"
    readonly property alias hintTitle: titleLabel.text
    readonly property alias hintText: textArea.text
    readonly property alias linkLabel: linkText

    // The hints file is written in English; its texts are translated like the program's own.
    function prepareHint(titleText, text) {
        titleLabel.text = qsTranslate("PageHints", titleText)
        textArea.text = qsTranslate("PageHints", text)
        visible = true
    }

    color: GuiConfig.style.backgroundColorOfPageBlock

    Item {
        id: headerRow
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1.5 * GuiConfig.style.itemHeightWithSpacings
        ThemedText {
            anchors.left: parent.left
            anchors.leftMargin: GuiConfig.style.spacingOfPageBlock
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Information")
            color: GuiConfig.style.textColorOfEnabledItem3
            font.pixelSize: TextRoles.panelTitle
        }
        CustomIconedButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: GuiConfig.style.itemSpacing
            state: "DeleteButton"
            onClicked: {
                root.visible = false
                if (root.hintButtonPtr)
                    root.hintButtonPtr.visible = true
            }
        }
    }
    ThemedText {
        id: titleLabel
        anchors.top: headerRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: GuiConfig.style.itemSpacing
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        color: GuiConfig.style.textColorOfEnabledItem2
    }
    ThemedScrollView {
        anchors.top: titleLabel.bottom
        anchors.bottom: linkRow.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: GuiConfig.style.itemSpacing
        clip: true
        TextArea {
            id: textArea
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.WordWrap
            color: GuiConfig.style.textColorOfEnabledItem2
            font.family: TextRoles.family
            font.pixelSize: TextRoles.body
            background: null
        }
    }
    Row {
        id: linkRow
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: GuiConfig.style.itemSpacing
        spacing: GuiConfig.style.itemSpacing
        height: GuiConfig.style.itemHeight
        Image {
            id: linkIcon
            height: parent.height
            width: height
            fillMode: Image.PreserveAspectFit
            source: GuiConfig.style.headerSmallImagePath
        }
        ThemedText {
            id: linkText
            anchors.verticalCenter: parent.verticalCenter
            width: linkRow.width - linkIcon.width - linkRow.spacing
            elide: Text.ElideRight
            text: root.linkTo
            color: GuiConfig.style.backgroundColorOfDefaultItem
            font.underline: true
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (!Qt.openUrlExternally(root.documentationAddress))
                        Notifier.showWarning(qsTr("We couldn`t open the official document page in an external application.\nPlease visit\n")
                                             + root.documentationAddress + qsTr("\nto check out our official documentation"))
                }
            }
        }
    }
}
