import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Maintenance plan: clients"
    title: qsTr("Maintenance plan: clients")
}
