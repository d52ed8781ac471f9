import QtQuick 2.15

// Registered as a page; the servers page does not open it.
NodeInfoPage {
    pageName: "Pool information"
    title: qsTr("Pool information")
    prefix: qsTr("Pool Info ")
    emptyText: qsTr("No pool chosen. Choose a pool in the tree under Infrastructure → Servers.")
}
