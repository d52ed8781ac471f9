import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Notification queue"
    title: qsTr("Notification queue")
}
