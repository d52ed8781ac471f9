import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Export/import system properties"
    title: qsTr("Export/import system properties")
}
