import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Log purge"
    title: qsTr("Log purge")
}
