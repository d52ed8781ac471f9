import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Block devices"
    title: qsTr("Block devices")
}
