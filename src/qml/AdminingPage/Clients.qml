import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Clients"
    title: qsTr("Clients")
}
