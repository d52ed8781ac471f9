import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Remote replications"
    title: qsTr("Remote replications")
}
