import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Maintenance plan properties"
    title: qsTr("Maintenance plan properties")
}
