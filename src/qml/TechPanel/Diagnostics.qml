import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Diagnostics"
    title: qsTr("Diagnostics")
}
