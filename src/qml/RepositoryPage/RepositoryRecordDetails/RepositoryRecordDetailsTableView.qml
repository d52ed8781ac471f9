import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Backup details"
    title: qsTr("Backup details")
}
