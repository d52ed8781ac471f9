import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Task priorities"
    title: qsTr("Task priorities")
}
