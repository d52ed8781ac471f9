import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Storage information"
    title: qsTr("Storage information")
}
