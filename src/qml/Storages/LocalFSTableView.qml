import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "File system storages"
    title: qsTr("File system storages")
}
