import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Maintenance plan: all clients"
    title: qsTr("Maintenance plan: all clients")
}
