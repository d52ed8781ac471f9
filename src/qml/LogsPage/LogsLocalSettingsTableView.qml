import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Local log settings"
    title: qsTr("Local log settings")
}
