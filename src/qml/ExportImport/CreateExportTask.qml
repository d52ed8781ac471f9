import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "New export task"
    title: qsTr("New export task")
}
