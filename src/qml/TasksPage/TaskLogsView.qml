import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."
import "TasksLogic.js" as Logic

// A task's log, 1000 lines a page, with a search that keeps the matching lines; error and warning
// lines are coloured from their marker on.
CustomPageInStackView {
    id: root
    pageName: "Task log"
    title: qsTr("Task log")

    property var allLines: []
    property var lines: []
    property int page: 0
    readonly property int pageCount: Logic.pageCount(lines.length)
    readonly property alias searchField: search
    readonly property alias textItem: text
    readonly property alias searchTimer: timer
    readonly property alias emptyState: empty
    readonly property ScrollBar verticalBar: logScroll.ScrollBar.vertical

    // [log text]
    function set(args) {
        allLines = Logic.splitLines(args && args.length > 0 ? args[0] : "")
        applySearch()
    }
    function applySearch() {
        lines = Logic.filterLines(allLines, search.text)
        page = 0
    }
    function shownLines() { return Logic.pageLines(lines, page) }

    ColumnLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: GuiConfig.style.itemSpacing
            CustomTextField {
                id: search
                Layout.fillWidth: true
                Layout.maximumWidth: 16 * GuiConfig.style.itemHeight
                placeholderText: qsTr("Search")
                onTextChanged: timer.restart()
            }
            Item { Layout.fillWidth: true }
            RowLayout {
                visible: root.pageCount > 1
                spacing: GuiConfig.style.itemSpacing
                PageText {
                    text: qsTr("Page")
                }
                CustomComboBox {
                    id: pages
                    Layout.preferredWidth: 3 * GuiConfig.style.itemHeight
                    model: root.pageCount
                    displayText: String(root.page + 1)
                    delegate: ItemDelegate {
                        width: pages.width
                        text: String(index + 1)
                    }
                    currentIndex: root.page
                    onActivated: root.page = index
                }
                PageText {
                    text: qsTr("of ") + root.pageCount
                }
            }
        }
        ThemedScrollView {
            id: logScroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.lines.length > 0
            clip: true
            // Drawn while the lines run past the view: a bar that shows only when hovered gives no
            // sign of the lines below.
            ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            ScrollBar.horizontal.policy: contentWidth > availableWidth ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            TextArea {
                id: text
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.NoWrap
                font.family: TextRoles.monoFamily
                font.pixelSize: TextRoles.body
                // The figure colours read on the block in both themes; the pills' border amber does not.
                text: Logic.pageHtml(root.shownLines(), GuiConfig.style.textColorOfErrorFigure,
                                     GuiConfig.style.textColorOfWarningFigure, GuiConfig.style.textColorOfEnabledItem2)
                background: Rectangle { color: GuiConfig.style.backgroundColorOfPageBlock }
            }
        }
        EmptyStateText {
            id: empty
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            visible: root.lines.length === 0
            text: root.allLines.length === 0 ? qsTr("The task has written no log lines")
                                             : qsTr("No log lines match the search")
        }
    }
    Timer {
        id: timer
        interval: 1000
        onTriggered: root.applySearch()
    }
}
