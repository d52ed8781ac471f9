import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Client bandwidth properties"
    title: qsTr("Client bandwidth properties")
}
