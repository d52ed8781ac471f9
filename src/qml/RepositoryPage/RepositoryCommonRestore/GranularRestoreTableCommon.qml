import "../.."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Granular restore"
    title: qsTr("Granular restore")
}
