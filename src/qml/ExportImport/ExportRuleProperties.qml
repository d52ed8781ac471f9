import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Export rule properties"
    title: qsTr("Export rule properties")
}
