import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Tasks"
    title: qsTr("Tasks")
}
