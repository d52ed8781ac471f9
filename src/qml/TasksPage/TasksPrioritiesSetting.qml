import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSServ 1.0
import customItems 1.0
import "../AdminingPage"
import "TasksLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic
import ".."

// The order in which the server runs its service tasks: the types move through the fixed priority
// values; Apply sends the new order only when it changed.
AdminPropertyPage {
    id: root
    readonly property ServerRequests requests: ServerRequests {}
    pageName: "Tasks priorities setting"
    title: qsTr("Service tasks priorities setting")
    headerText: qsTr("Service tasks priorities")
    readonly property bool mayChange: Authorizer.checkUserPermission(0x18)
    applyEnabled: mayChange
    readonly property alias chooseLine: chooseLine

    // Read at opening: priority values (highest first) and the types with their descriptions.
    property var priorities: []
    property var initialTypes: []
    property var types: []
    property var descriptions: ({})
    property int current: -1
    property var serverExec: function (command, args) { return requests.ask(command, args) }

    function load() {
        var read = commands.lookUpColumns(
                    "SELECT service_task_type, priority, interruptible, high_load_attribute, description "
                    + "FROM service_task_settings ORDER BY priority DESC", ["service_task_type", "priority", "description"])
        var t = read.service_task_type, p = read.priority, d = read.description
        if (t.length === 0)
            return
        var map = {}
        for (var i = 0; i < t.length; ++i)
            map[String(t[i])] = Logic.TRANSLATED_DESCRIPTIONS.indexOf(String(d[i])) !== -1
                    ? qsTranslate("TasksPrioritiesSetting", String(d[i])) : String(d[i])
        descriptions = map
        priorities = p
        initialTypes = t.map(function (x) { return String(x) })
        types = initialTypes.slice()
    }
    function move(delta) {
        var next = Logic.moved(types, current, delta)
        if (next === types)
            return
        types = next
        current += delta
    }
    function save() {
        if (!Logic.sameOrder(types, initialTypes))
            serverExec(KSServ.MSG_SET_SERVICE_TASKS_PRIORITIES, types)
        root.closed()
    }
    Component.onCompleted: load()

    RowLayout {
        Layout.fillWidth: true
        spacing: GuiConfig.style.itemSpacing
        CustomIconedButton {
            state: "PriorityUp"
            enabled: root.mayChange && root.current > 0
            onClicked: root.move(-1)
            CustomToolTip { text: qsTr("Increase the priority of the chosen task type"); visible: parent.containsMouse }
        }
        CustomIconedButton {
            state: "PriorityDown"
            enabled: root.mayChange && root.current >= 0 && root.current < root.types.length - 1
            onClicked: root.move(1)
            CustomToolTip { text: qsTr("Lower the priority of the chosen task type"); visible: parent.containsMouse }
        }
        // The arrows are greyed until a row is chosen: the line says so.
        EmptyStateText {
            id: chooseLine
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            visible: root.mayChange && root.current < 0 && root.types.length > 1
            text: qsTr("Choose a task type to move it")
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        rowSpacing: 0
        columnSpacing: 0
        Repeater {
            model: [qsTr("Priority"), qsTr("Description")]
            delegate: Rectangle {
                Layout.fillWidth: index === 1
                Layout.preferredWidth: index === 0 ? 4 * GuiConfig.style.itemHeight : -1
                Layout.preferredHeight: GuiConfig.style.tableViewRowHeight
                color: GuiConfig.style.tableViewHeaderColor
                PageText {
                    anchors.verticalCenter: parent.verticalCenter
                    // The priority is a figure: its title sits over the right edge, as its values.
                    x: index === 0 ? parent.width - width - GuiConfig.style.itemSpacing : GuiConfig.style.itemSpacing
                    text: modelData
                    color: ThemeLogic.headerText(GuiConfig.style)
                }
                // As the lists' headers: "Priority" on the right beside "Description" read as one.
                EdgeLine { lineColor: ThemeLogic.headerText(GuiConfig.style); visible: index === 0 }
            }
        }
    }
    Repeater {
        id: rows
        model: root.types
        delegate: Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: GuiConfig.style.tableViewRowHeight
            color: index === root.current ? GuiConfig.style.tableViewSelectedRowColor : GuiConfig.style.tableViewRowColor
            // Drawn as the rows of every table: no box, a line in the page colour below.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: GuiConfig.style.backgroundColorOfPage
            }
            RowLayout {
                anchors.fill: parent
                spacing: 0
                PageText {
                    objectName: "priority"
                    Layout.preferredWidth: 4 * GuiConfig.style.itemHeight
                    rightPadding: GuiConfig.style.itemSpacing
                    horizontalAlignment: Text.AlignRight
                    text: String(root.priorities[index])
                }
                PageText {
                    Layout.fillWidth: true
                    leftPadding: GuiConfig.style.itemSpacing
                    elide: Text.ElideRight
                    text: root.descriptions[modelData] || ""
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.current = index
            }
        }
    }
}
