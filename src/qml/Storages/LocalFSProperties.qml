import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "File system storage properties"
    title: qsTr("File system storage properties")
}
