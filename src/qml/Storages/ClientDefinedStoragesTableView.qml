import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Client-defined storages"
    title: qsTr("Client-defined storages")
}
