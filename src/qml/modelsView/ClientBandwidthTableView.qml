import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Client bandwidth"
    title: qsTr("Client bandwidth")
}
