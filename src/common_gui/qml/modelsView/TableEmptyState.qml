import QtQuick 2.15
import customItems 1.0

// What a table says in place of its rows: the picture and the line of a loaded table without
// rows, and why the catalogue could not give it rows.
Item {
    id: root
    // The table it stands in, filled.
    property Item view: null
    readonly property alias picture: emptyPicture
    readonly property alias line: emptyLine
    readonly property alias errorLine: queryErrorLine
    anchors.fill: parent

    // Only over a loaded table without rows: behind rows it would show through them. The line
    // stands below the picture, the two centred together under the header, never one drawn over
    // the other; a table too low for both shows the line alone, never over what lies below it.
    Column {
        id: emptyState
        readonly property bool shown: root.view.modelIsLoaded && root.view.rowCount === 0
        readonly property real headerHeight: root.view.__listView.headerItem ? root.view.__listView.headerItem.height : 0
        anchors.centerIn: parent
        anchors.verticalCenterOffset: headerHeight / 2
        spacing: GuiConfig.style.itemSpacing
        Image {
            id: emptyPicture
            anchors.horizontalCenter: parent.horizontalCenter
            visible: emptyState.shown && root.view.height - emptyState.headerHeight
                     >= implicitHeight + (emptyLine.visible ? emptyState.spacing + emptyLine.height : 0)
            source: GuiConfig.style.pagePlaceholderPath
            opacity: 0.05
        }
        EmptyStateText {
            id: emptyLine
            objectName: "emptyText"
            width: root.view.width - 2 * GuiConfig.style.itemSpacing
            visible: emptyState.shown && text !== "" && root.view.queryError === ""
            text: [root.view.emptyText,
                   root.view.addRefusal === "" ? "" : qsTranslate("CustomTableView", "You may not add here.") + " " + root.view.addRefusal,
                   root.view.waitReasons].filter(function (line) { return line !== "" }).join("\n")
        }
    }
    // Over the rows of an earlier read too, so it stands on a block of its own.
    Rectangle {
        visible: root.view.queryError !== ""
        anchors.centerIn: parent
        width: Math.min(root.view.width - 2 * GuiConfig.style.itemSpacing,
                        queryErrorLine.implicitWidth + 2 * GuiConfig.style.itemSpacing)
        height: queryErrorLine.height + 2 * GuiConfig.style.itemSpacing
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.frameColorOfItem
        radius: GuiConfig.style.itemRadius
        z: 1
        EmptyStateText {
            id: queryErrorLine
            objectName: "queryError"
            anchors.centerIn: parent
            width: parent.width - 2 * GuiConfig.style.itemSpacing
            text: qsTranslate("CustomTableView", "The table could not be read from the catalogue.") + "\n" + root.view.queryError.split("\n")[0]
        }
    }
}
