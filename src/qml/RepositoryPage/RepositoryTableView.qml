import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Backups"
    title: qsTr("Backups")
}
