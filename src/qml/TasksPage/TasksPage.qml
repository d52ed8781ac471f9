import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."

// The "Tasks" section: the task table alone with the old menu, otherwise the tabbed queues (tasks,
// tape libraries, clouds, export/import, notifications), each tab shown to its roles.
CustomStackView {
    id: root
    readonly property string title: qsTr("Tasks")

    PageSources { id: registry }

    Component {
        id: taskTables
        CustomPageInStackView {
            id: tabs
            pageName: "Tasks"
            // [title, page, role mask]
            readonly property var tabList: [
                [qsTr("Tasks"), registry.tasksTableView, 0x3c],
                [qsTr("Tape libraries"), registry.tLTasksQueue, 0x3a],
                [qsTr("Clouds"), registry.cloudTasksQueue, 0x3a],
                [qsTr("Export/Import"), registry.eiTaskTableView, 0x38],
                [qsTr("Notifications"), registry.notificationsQueue, 0x37]
            ]
            readonly property var shown: tabList.filter(function (t) { return Authorizer.checkUserPermission(t[2]) })
            readonly property alias bar: bar
            readonly property alias loader: loader

            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                CustomTabBar {
                    id: bar
                    Layout.fillWidth: true
                    // In line with the tab's table and its buttons, clear of the menu's edge.
                    Layout.leftMargin: GuiConfig.style.itemSpacing
                    Layout.rightMargin: GuiConfig.style.itemSpacing
                    Repeater {
                        model: tabs.shown
                        delegate: CustomTabButton { text: modelData[0] }
                    }
                }
                Loader {
                    id: loader
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // A tab opens its table unfiltered.
                    source: bar.currentIndex >= 0 && bar.currentIndex < tabs.shown.length ? tabs.shown[bar.currentIndex][1] : ""
                    onLoaded: {
                        if (typeof item.set === "function")
                            item.set([])
                    }
                }
                Connections {
                    target: loader.item
                    ignoreUnknownSignals: true
                    function onSeted(page, title, args) { tabs.seted(page, title, args) }
                }
            }
        }
    }

    Component.onCompleted: {
        if (GuiConfig.oldMenu())
            push(registry.tasksTableView, title, [])
        else
            push(taskTables, title, [])
    }
}
