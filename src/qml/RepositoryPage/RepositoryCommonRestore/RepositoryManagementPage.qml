import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Restore"
    title: qsTr("Restore")
}
