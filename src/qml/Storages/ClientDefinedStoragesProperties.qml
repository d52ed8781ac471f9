import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Client-defined storage properties"
    title: qsTr("Client-defined storage properties")
}
