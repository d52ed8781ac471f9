import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Import rule properties"
    title: qsTr("Import rule properties")
}
