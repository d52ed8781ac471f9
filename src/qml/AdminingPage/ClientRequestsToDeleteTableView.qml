import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Client requests to delete rule"
    title: qsTr("Client requests to delete rule")
}
