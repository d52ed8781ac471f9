import QtQuick 2.15

// Placeholder until the page is built.
Item {
    readonly property string pageName: "RoutMaintPlanResourceTypesTableView"
    function set(args) {}
    Text {
        anchors.centerIn: parent
        text: parent.pageName
    }
}
