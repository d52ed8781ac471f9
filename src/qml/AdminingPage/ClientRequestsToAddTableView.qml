import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Client requests to add rule"
    title: qsTr("Client requests to add rule")
}
