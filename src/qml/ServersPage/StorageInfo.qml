import QtQuick 2.15

// Registered as a page; the servers page does not open it.
NodeInfoPage {
    pageName: "Storage information"
    title: qsTr("Storage information")
    prefix: qsTr("Storage Info ")
    emptyText: qsTr("No storage chosen. Choose a storage in the tree under Infrastructure → Servers.")
}
