import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Secret storages"
    title: qsTr("Secret storages")
}
