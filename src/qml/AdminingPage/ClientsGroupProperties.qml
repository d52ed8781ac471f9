import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Client group properties"
    title: qsTr("Client group properties")
}
