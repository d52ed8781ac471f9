import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Cloud task queue"
    title: qsTr("Cloud task queue")
}
