import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Export/import systems"
    title: qsTr("Export/import systems")
}
