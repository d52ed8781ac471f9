import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Local log settings properties"
    title: qsTr("Local log settings properties")
}
