import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Import rules"
    title: qsTr("Import rules")
}
