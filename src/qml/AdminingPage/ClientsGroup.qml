import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Client groups"
    title: qsTr("Client groups")
}
