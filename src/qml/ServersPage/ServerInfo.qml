import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Server information"
    title: qsTr("Server information")
}
