import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Block device properties"
    title: qsTr("Block device properties")
}
