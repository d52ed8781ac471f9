import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "General log settings"
    title: qsTr("General log settings")
}
