import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Export/import tasks"
    title: qsTr("Export/import tasks")
}
