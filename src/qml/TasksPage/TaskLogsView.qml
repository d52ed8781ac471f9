import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Task log"
    title: qsTr("Task log")
}
