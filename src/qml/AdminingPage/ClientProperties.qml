import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Client properties"
    title: qsTr("Client properties")
}
