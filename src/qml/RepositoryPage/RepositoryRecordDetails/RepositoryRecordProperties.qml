import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Backup properties"
    title: qsTr("Backup properties")
}
