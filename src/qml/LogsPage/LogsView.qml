import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Log view"
    title: qsTr("Log view")
}
