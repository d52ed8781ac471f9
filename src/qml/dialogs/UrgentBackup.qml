import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Urgent backup"
    title: qsTr("Urgent backup")
}
